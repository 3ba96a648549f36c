/*
 * Brings one drawn laying area into the project's room component. The component is looked up by
 * its CAD key; if the key is unknown, a free component of the room is reused or a new one is
 * appended, and the key is stored with it. The system key then decides whether anything else
 * changes: if it differs from the component's own key, the build-up, insulation, opposite
 * temperatures, covering and area are taken over in that order. Values are written only where they
 * differ, so existing settings survive an exchange that brings nothing new.
 */
#include "exchange/sync/VerlegeflaechenUebernahme.h"

#include "exchange/sync/GebaeudeUebernahme.h"
#include "exchange/sync/SystemKeyWert.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "frame/StrLeaf.h"
#include "halvesta/SystemKey.h"
#include "koravel/CadKeys.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VarTabelle.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/GemerkteAuswahl.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "pendrix/Format.h"
#include "pendrix/Node.h"

#include <limits>

namespace {

/// The covering of a system key: "0.10", or with the name of a project variable "Fliese 2= 0.05".
struct Belag
{
    CString name;
    double widerstand = 0;
};

Belag leseBelag(const CString& text)
{
    // Replacing the comma by a point keeps the length, so positions found in one text also hold in
    // the other.
    const CString mitPunkt = CString(text).replace(u',', u'.');
    // Searching from the end keeps digits in the name out of the number: "Fliese 2= 0.05" gives 9,
    // so the number is read from " 0.05" and the name from "Fliese 2=". Without an equals sign
    // this is 0, and the name is whatever stands before the number.
    const qsizetype hinterNamen = text.lastIndexOf(u'=') + 1;
    const CString zahl = tavStrUtil::removeAllNonNumeric(mitPunkt.mid(hinterNamen));
    CString name = text.left(hinterNamen > 0 ? hinterNamen : std::max<qsizetype>(mitPunkt.indexOf(zahl), 0));
    return {name.remove(u'=').remove(u':').trimmed(), toDouble(zahl)};
}

/// The entry with the covering's name and value, else the first free one, which is filled; 0 when the table is full.
int findeOderBelegeVariable(CVarTabelle& tabelle, const Belag& belag)
{
    // Index 0 stands for "none", which is why the search starts at 1.
    int frei = 0;
    for (int index = 1; index < CVarTabelle::kAnzahl; ++index) {
        const CString name = tabelle.getVarName(index);
        // Name and value must both match. A known name with another value goes to a free entry, so
        // the entry that other surfaces may refer to keeps its value.
        if (name == belag.name && isNearlyZero(tabelle.getVarValue(index) - belag.widerstand))
            return index;
        if (name.isEmpty() && frei == 0)
            frei = index;
    }
    tabelle.setVarName(frei, belag.name);
    tabelle.setVarValue(frei, belag.widerstand);
    return frei;
}

void setzeBelag(CElexFKHRaumbauteil& flaeche, const Belag& belag)
{
    const CString zahl = Format("%.2f", belag.widerstand);
    // A covering without a name is a plain number and needs no project variable.
    if (belag.name.isEmpty()) {
        if (!isNearlyZero(flaeche.getBelagWiderstand() - belag.widerstand))
            flaeche.setBelagWiderstandText(zahl);
        return;
    }
    // The key rounds to two decimals, so the surface's own setting may come back with another value.
    if (belag.name == flaeche.getBelagWiderstandVariable() && zahl == Format("%.2f", flaeche.getBelagWiderstand()))
        return;
    if (CVarTabelle* tabelle = getAktProjekt()->getVarTabelle(u'R')) {
        const int index = findeOderBelegeVariable(*tabelle, belag);
        // With a full table the surface gets the bare number, so the resistance is kept and only
        // the name is lost.
        flaeche.setBelagWiderstandText(index > 0 ? tabelle->getVerweis(index) : zahl);
    }
}

void setzeGegenseite(CElexFKHRaumbauteil& flaeche, double temperatur, bool kuehlung)
{
    // The setter takes text, so it is called only for a real difference; otherwise the existing
    // entry would be replaced by a newly formatted one.
    if (std::abs(flaeche.getTemperaturGegenseite(kuehlung) - temperatur) > kEqualTolerance)
        flaeche.setTemperaturGegenseite(Format("%1g", temperatur), kuehlung);
}

void setzeSystem(CElexFKHRaumbauteil& flaeche, const CBauteilElementFHK& bauteil, const CString& key)
{
    flaeche.setBauteilElementId(bauteil.getId());
    FhkSystem system;
    // Case and option travel as one number, case times kDaemmCodeJeFall plus option, and are split
    // again below by division and remainder. The temperatures start with the surface's current
    // values, so those the key leaves untouched compare as equal and are not written.
    FhkVerlegeflaeche werte{
        .daemmCode = flaeche.daemmFall * kDaemmCodeJeFall + flaeche.daemmOption,
        .belag = "0.10",
        .temperaturHeizen = flaeche.getTemperaturGegenseite(false),
        .temperaturKuehlen = flaeche.getTemperaturGegenseite(true),
    };
    if (tavFhkQdsSysUtil::setFromFhkSystemKeyForVerlegeflaeche(key, system, werte)) {
        flaeche.setDaemmung(werte.daemmCode / kDaemmCodeJeFall, werte.daemmCode % kDaemmCodeJeFall);
        setzeGegenseite(flaeche, werte.temperaturHeizen, false);
        setzeGegenseite(flaeche, werte.temperaturKuehlen, true);
        setzeBelag(flaeche, leseBelag(werte.belag));
    } else if (int fall = 0, option = 0; getGemerkteAuswahl(&bauteil, fall, option)) {
        flaeche.setDaemmung(fall, option);
    }
}

void cadVerlegeflaecheSystemSetzen(RaumBauteil& element, const CNode& node, QStringList& meldungen)
{
    CElexFKHRaumbauteil& flaeche = *CElexFKHRaumbauteil::von(&element);
    const CString key = getStrLeaf(node, "systemKey");
    // An equal key ends the transfer here, before the area is compared and before the component is
    // marked as modified.
    if (key == flaeche.getSystemKey()) {
        flaeche.systemKeyCad = key;
        return;
    }

    if (const CBauteilElementFHK* bauteil = setSystemFromSystemKey(key, true))
        setzeSystem(flaeche, *bauteil, key);
    else
        meldungen << FormatText("The desired system (1!%s) does not exist", key);
    // Stores the key that the surface yields after the transfer, which need not be the drawn one,
    // for instance when the system was not found.
    flaeche.systemKeyCad = flaeche.getSystemKey();

    const double gezeichnet = node.GetDblLeafValue("area");
    if (std::abs(gezeichnet - flaeche.getFlaeche()) > kEqualTolerance)
        flaeche.setFlaeche(gezeichnet);
    element.setModified(Modul::Heizen);
}

/// Of the components that are neither drawn nor laid out, the smallest that holds the area, or one without an area.
RaumBauteil* findeFreiesRaumbauteil(const Raum& raum, int bauteilArt, double flaeche)
{
    RaumBauteil* bestes = nullptr;
    double kleinsterRest = std::numeric_limits<double>::max();
    for (RaumBauteil* kandidat : raum.children<RaumBauteil>()) {
        // A component that is already drawn or has circuit zones belongs to another laying area
        // and must not be taken over.
        if (hatCADElement(kandidat) || !passtZuBauteilArt(*kandidat, bauteilArt) ||
            kandidat->findNextElement(ElementTyp::KreisZone))
            continue;
        // For a drawn area of 12, components of 10, 20 and 15 leave -2, 8 and 3: the first is too
        // small, and 15 wins over 20. A component without an area would always be too small, so it
        // is handled separately.
        const double rest = kandidat->getFlaeche() - flaeche;
        if (kandidat->getFlaeche() == 0) {
            bestes = kandidat;
        } else if (rest >= 0 && rest < kleinsterRest) {
            bestes = kandidat;
            kleinsterRest = rest;
        }
    }
    return bestes;
}

RaumBauteil* cadVerlegeflaecheAnlegen(const CNode& node)
{
    Raum* raum = cadRaumDerVerlegeflaeche(node);
    if (!raum)
        return nullptr;
    const int bauteilArt = node.GetIntLeafValue("systemKey", SystemKeyWert::BauteilArt);
    const double flaeche = node.GetDblLeafValue("area");
    RaumBauteil* element = findeFreiesRaumbauteil(*raum, bauteilArt, flaeche);
    if (!element)
        element = neuesRaumbauteilFuer(*raum, bauteilArt);
    if (!element)
        return nullptr;

    // With the key stored, the next transfer finds this component directly instead of looking for
    // a free one again.
    saveElementCADKey(element, getStrLeaf(node, "elementId"));
    // Only a floor can stand in for a missing room area; an area that the room already has is
    // kept.
    if (bauteilArt == BauteilArt::Boden && raum->getFlaeche() == 0)
        raum->flaeche = flaeche;
    return element;
}

} // namespace

bool passtZuBauteilArt(const RaumBauteil& raumbauteil, int bauteilArt)
{
    return (bauteilArt == BauteilArt::Boden && raumbauteil.art == RaumbauteilArt::Fussboden) ||
           (bauteilArt == BauteilArt::Decke && RaumbauteilArt::istDecke(raumbauteil.art)) ||
           (bauteilArt == BauteilArt::Wand && RaumbauteilArt::istWand(raumbauteil.art));
}

RaumBauteil* neuesRaumbauteilFuer(Raum& raum, int bauteilArt)
{
    CElexFKHRaum& daten = *CElexFKHRaum::von(&raum);
    switch (bauteilArt) {
    case BauteilArt::Boden:
        return daten.neuesRaumbauteil(RaumbauteilArt::Fussboden);
    case BauteilArt::Decke:
        return daten.neuesRaumbauteil(RaumbauteilArt::Decke);
    case BauteilArt::Wand:
        return daten.neueWand(false);
    default:
        return nullptr;
    }
}

RaumBauteil* cadVerlegeflaecheUebernehmen(const CNode& node, QStringList& meldungen)
{
    CProElement* bekannt = findElementByCADKey(getStrLeaf(node, "elementId"));
    // A key that belongs to another kind of element gives null and creates nothing, so no second
    // element gets the same key.
    RaumBauteil* element = bekannt ? elementCast<RaumBauteil>(bekannt) : cadVerlegeflaecheAnlegen(node);
    if (element)
        cadVerlegeflaecheSystemSetzen(*element, node, meldungen);
    return element;
}
