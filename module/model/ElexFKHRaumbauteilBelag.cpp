/*
 * Keeps the thermal resistance of a surface's covering as text and turns it into a number or a
 * variable name on request. The automatic marker is resolved late, from the kind of surface and
 * the last entry made for that kind, which components share. A build-up that has its own layers
 * overrides the text for both the number and the variable. Changing the build-up first adapts
 * spacings and insulation option, then stores the new id.
 */
#include "model/ElexFKHRaumbauteil.h"

#include "circuits/zones/KreisZone.h"
#include "frame/Numeric.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VarTabelle.h"
#include "model/buildup/BauteilElementFHK.h"

#include <algorithm>

namespace {

/// The covering that EN 1264-3 assumes for living rooms, in m²K/W.
constexpr double kDinBelagWiderstand = 0.1;
constexpr QChar kBelagVariablen = u'R';

/// The setting entered last for a kind of surface.
CString& vorgabeFuer(int art)
{
    // Function statics last as long as the process, so an entry made on one component becomes the
    // preset for others of its kind. They are handed out by reference because
    // setBelagWiderstandText writes through them.
    static CString boden = CElexFKHRaumbauteil::kBelagDin;
    static CString decke = CElexFKHRaumbauteil::kOhneBelag;
    static CString wand = CElexFKHRaumbauteil::kOhneBelag;
    if (art == RaumbauteilArt::Fussboden)
        return boden;
    return RaumbauteilArt::istDecke(art) ? decke : wand;
}

bool istDin(const CString& text)
{
    return text.compare(QLatin1String(CElexFKHRaumbauteil::kBelagDin), Qt::CaseInsensitive) == 0;
}

bool istAuto(const CHtZahlText& einstellung)
{
    return einstellung.getText() == QLatin1String(CElexFKHRaumbauteil::kBelagAuto);
}

bool hatEigenenBelag(const CBauteilElementFHK* bauteil)
{
    return bauteil && bauteil->hatSchichtaufbau();
}

} // namespace

CString CElexFKHRaumbauteil::getBelagVorgabe(int art)
{
    return vorgabeFuer(art);
}

void CElexFKHRaumbauteil::setBauteilElementId(int id)
{
    // A zone keeps its spacing as a place in the build-up's list, where another system has another spacing.
    if (const auto* neues = findElementById<CBauteilElementFHK>(id); neues && id != bauteilElementId) {
        // Only zones with a fixed spacing above zero are converted; the others keep their
        // systemIndex.
        for (CKreisZone* zone : getZonen())
            if (const int abstand = zone->getSystemDaten().verlegeabstand; zone->abstandFest && abstand > 0)
                zone->systemIndex = neues->findRasterZuAbstand(abstand);
        // The new build-up may offer fewer options for the same case: option 2 becomes 1 if 1 is
        // the last one there.
        daemmOption = std::min(daemmOption, neues->daemmung.getLetzteOption(daemmFall));
    }
    bauteilElementId = id;
    const int art = getArt();
    if (istAuto(belagWiderstand) && RaumbauteilArt::istWaagerecht(art))
        belagWiderstand.assign(vorgabeFuer(art));
}

CString CElexFKHRaumbauteil::getBelagWiderstandText() const
{
    if (istAuto(belagWiderstand)) {
        // Here the preset is only returned, not stored, so the text stays automatic and follows
        // later entries.
        if (!aktiv || !getBauteilElement())
            return vorgabeFuer(getArt());
        // From the first read with an active component and a build-up, the text is fixed, even
        // though this is a const getter.
        belagWiderstand.assign(getArt() == RaumbauteilArt::Fussboden ? kBelagDin : kOhneBelag);
    }
    return belagWiderstand.getText();
}

double CElexFKHRaumbauteil::getBelagWiderstand() const
{
    if (const CBauteilElementFHK* bauteil = getBauteilElement(); hatEigenenBelag(bauteil))
        return bauteil->getSchichtSummenWert();
    const CString text = getBelagWiderstandText();
    // The DIN word yields 0.1; a number is rounded to two decimals, so 0.126 becomes 0.13.
    return istDin(text) ? kDinBelagWiderstand : roundToDecimals(CHtZahlText(text).toDouble(), 2);
}

CString CElexFKHRaumbauteil::getBelagWiderstandVariable() const
{
    if (const CBauteilElementFHK* bauteil = getBauteilElement(); !bauteil || hatEigenenBelag(bauteil))
        return {};
    const CString text = getBelagWiderstandText();
    if (istDin(text))
        return kBelagDin;
    if (!text.startsWith(kBelagVariablen))
        return {};
    // The letter picks the table and the rest is the entry's number: "R12" asks for entry 12.
    const CVarTabelle* variablen = getAktProjekt()->getVarTabelle(kBelagVariablen);
    return variablen ? variablen->getVarName(toInt(text.mid(1))) : CString();
}

void CElexFKHRaumbauteil::setBelagWiderstandText(const CString& text)
{
    // The DIN word is kept as typed; other text is normalised, and if nothing remains it becomes
    // kOhneBelag.
    belagWiderstand.assign(text);
    if (!istDin(belagWiderstand.getText()))
        belagWiderstand.normalisiere();
    if (belagWiderstand.isEmpty())
        belagWiderstand.assign(kOhneBelag);

    const int art = getArt();
    if (RaumbauteilArt::istWaagerecht(art) || RaumbauteilArt::istWand(art))
        vorgabeFuer(art) = text;
}
