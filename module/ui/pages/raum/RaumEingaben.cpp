/*
 * Turns what the user typed into a cell of the room page into changes of the component, zone or
 * connection behind the row. Each setter checks the entry before it writes, and most then call
 * uebernehme with flags that say what has to be worked out again. A row with a zone changes that
 * zone, a row without one its component. The sizes entered for a zone also steer whether its area
 * counts as fixed and which side of a feed line stays variable.
 */
#include "ui/pages/raum/RaumEingaben.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/Host.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "pendrix/User.h"
#include "ui/Eingaben.h"
#include "ui/pages/raum/RaumAenderung.h"
#include "ui/pages/raum/RaumAnbindung.h"
#include "ui/pages/raum/RaumZeile.h"
#include "zestor/GridNotify.h"

#include <algorithm>

namespace {

// Most columns hold text, so the number has to be read from it; the spread column is numeric and
// uses number() instead.
double zahl(const CellValue& wert)
{
    return CHtZahlText(wert.text()).toDouble();
}

// The constant false lets callers write the refusal as a single return or behind an "or".
bool lehneAb()
{
    showMessage("Eingegebener Wert ist unzulässig"_tr, MessageKind::Warning);
    return false;
}

// A row without a zone must have a component here, as the pointer is used unchecked. The constant
// true lets setters end with this call.
bool uebernehme(const RaumZeile& z, const RaumAenderung& aenderung)
{
    if (z.zone)
        uebernehmeAenderung(*z.zone, z.kuehlfall, aenderung);
    else
        uebernehmeAenderung(*z.bauteil, z.kuehlfall, aenderung);
    return true;
}

/// False when the user cancelled.
bool nimmAusserBetrieb(CElexFKHRaumbauteil& bauteil, bool kuehlfall)
{
    // The circuits go first: if the user refuses here or in the deletion itself, the function
    // leaves before the component is touched. Only a completed deletion refreshes the project
    // tree.
    if (!bauteil.getZonen().empty()) {
        if (!askYesNo("Bei diesem Vorgang werden die bereits ausgelegten Kreise gelöscht. Trotzdem fortfahren?"_tr) ||
            !loescheKreiszonenListe(bauteil.owner, Mitloeschen::Fragen, Mitloeschen::Fragen))
            return false;
        updateProjektBaum();
    }
    bauteil.aktiv = false;
    bauteil.bauteilElementId = 0;
    bauteil.getFallDaten(kuehlfall).leistungVorgegeben = false;
    bauteil.getFallDaten(kuehlfall).leistung = 0;
    return true;
}

// The sides are in millimetres and the area in square metres: 4000 by 2500 gives 10.
double rechteckFlaeche(const CKreisZone& zone)
{
    return zone.laenge * zone.breite / (kMmProM * kMmProM);
}

// Takes metres and writes laenge, which the page shows as the first side. With breite at 2500, an
// entry of 4 sets laenge to 4000 and fixes the area at 10. An entry of 0 clears both sides and the
// area.
void setzeZonenBreite(CKreisZone& zone, double meter)
{
    zone.feedAlongWidth = false;
    zone.laenge = meter * kMmProM;
    if (zone.laenge == 0) {
        zone.breite = zone.flaeche = 0;
        zone.feedAlongLength = zone.flaecheFest = false;
    } else if (zone.breite > 0) {
        zone.flaeche = rechteckFlaeche(zone);
        zone.flaecheFest = true;
    } else if (zone.istVorgeschaltet()) {
        // A feed line with just this side known keeps the other one variable; zeigeZweiteSeite
        // then shows "var".
        zone.feedAlongLength = true;
    }
}

// The counterpart for the second side writes breite. If laenge is known, the area follows from
// both and is fixed; a feed line without it gets a variable first side instead.
void setzeZonenLaenge(CKreisZone& zone, double meter)
{
    zone.feedAlongLength = false;
    zone.breite = meter * kMmProM;
    if (zone.breite == 0) {
        zone.laenge = 0;
        zone.flaecheFest = false;
    } else if (zone.laenge > 0) {
        zone.flaeche = rechteckFlaeche(zone);
        zone.flaecheFest = true;
    } else if (zone.istVorgeschaltet()) {
        zone.feedAlongWidth = true;
    }
}

// A given area replaces the sides, as the two could contradict each other. An entry of 0 falls
// back to the sides: 4000 by 2500 gives 10 again, while without sides the area becomes 0 and is no
// longer fixed.
void setzeZonenFlaeche(CKreisZone& zone, double flaeche)
{
    if (flaeche > 0) {
        zone.flaeche = flaeche;
        zone.laenge = zone.breite = 0;
        zone.feedAlongLength = zone.feedAlongWidth = false;
        zone.flaecheFest = true;
    } else {
        zone.flaeche = rechteckFlaeche(zone);
        zone.flaecheFest = zone.flaecheFest && zone.flaeche != 0;
    }
}

// The two pointers name the setter for either kind of row, so that all three size columns share
// the check and the takeover. The component's setter gets the metres as typed.
bool setzeMass(const RaumZeile& z, const CellValue& wert, void (CElexFKHRaumbauteil::*amBauteil)(double),
               void (*anDerZone)(CKreisZone&, double))
{
    const double mass = zahl(wert);
    if (!pruefeGroesse(mass))
        return false;
    if (z.zone) {
        anDerZone(*z.zone, mass);
        return uebernehme(z, {.bZoneGeometrie = true});
    }
    (z.bauteil->*amBauteil)(mass);
    return uebernehme(z, {.bBauteilGeaendert = true});
}

// An entry of 500 stores 500 and fixes it, while 0 is stored but leaves the output free. An empty
// entry keeps the stored number and only lifts the fixing; "-" fixes without a positive number.
void setzeBauteilLeistung(FallDatenRaumbauteil& fall, const CellValue& wert)
{
    if (!wert.isEmpty())
        fall.leistung = zahl(wert);
    fall.leistungVorgegeben = wert.text() == "-" || zahl(wert) > 0;
}

// The comma must become a point before other characters are stripped. "80 %" gives 0.8, and 150 is
// cut to 1. The partner zone carries the same factor, so both are always set together.
void setzeLaengenFaktor(CKreisZone& zone, CString prozent)
{
    prozent = tavStrUtil::removeAllNonNumeric(prozent.replace(u',', u'.'));
    zone.laengenFaktor = std::clamp(toDouble(prozent) / 100, 0.0, 1.0);
    if (zone.partner)
        zone.partner->laengenFaktor = zone.laengenFaktor;
}

// "max", "ohne" and "-" fix the output without a number. 350.7 is cut to 350 and fixed, 0 leaves
// the zone free, and an empty entry keeps the old number but lifts the fixing.
void setzeZonenLeistung(sKreisFallDaten& fall, const CellValue& wert)
{
    const CString text = wert.text().toLower();
    fall.maxLeistung = text == "max";
    if (!text.isEmpty())
        fall.sollLeistung = truncateToInt(zahl(wert));
    fall.leistungFest = fall.maxLeistung || text == "ohne" || text == "-" || (!text.isEmpty() && fall.sollLeistung > 0);
}

} // namespace

// Both limits are included. A value that is not a number fails the comparisons and is refused too.
bool istZulaessigeGroesse(double wert)
{
    // Far beyond any building, and small enough for products and whole numbers to stay in range.
    constexpr double kGroessterWert = 1e7;
    return wert >= 0 && wert <= kGroessterWert;
}

bool pruefeGroesse(double wert)
{
    return istZulaessigeGroesse(wert) || lehneAb();
}

bool setzeBenutzt(const RaumZeile& zeile, const CellValue& wert)
{
    if (wert.isChecked())
        zeile.bauteil->aktiv = true;
    else if (!nimmAusserBetrieb(*zeile.bauteil, zeile.kuehlfall))
        return false;
    return uebernehme(zeile, {.bBauteilGeaendert = true});
}

// The abbreviations are looked up in the user's language and compared as a whole in capitals, so
// "rz" finds the ring feed line and not the edge zone. An unknown text is refused without a
// message.
bool setzeKreisTyp(const RaumZeile& zeile, const CellValue& wert)
{
    constexpr std::pair<const char*, enKreisTyp> kKuerzel[] = {
        {"@Kreiszonentyp@A", KreisTyp::Aufenthaltszone},
        {"@Kreiszonentyp@R", KreisTyp::Randzone},
        {"@Kreiszonentyp@Z", KreisTyp::Zuleitung},
        {"@Kreiszonentyp Ringzuleitung@RZ", KreisTyp::RingZuleitung},
        {"@Kreiszonentyp@B", KreisTyp::Blindflaeche}};
    for (const auto& [kuerzel, typ] : kKuerzel)
        if (wert.text().toUpper() == TranslateText(kuerzel))
            return aendereZonenTyp(*zeile.zone, typ, zeile.kuehlfall);
    return false;
}

bool anStrangVerteilerAnbinden(const RaumZeile& zeile, const CellValue& wert)
{
    // The row is tested first because reading the entry may offer to create a manifold, which
    // would be pointless for a row with nothing to move.
    CProElement* verteiler =
        hatVerschiebbareZone(zeile) ? verteilerZuEingabe(wert.text(), *zeile.pRaumbauteil) : nullptr;
    return verteiler && verschiebeKreise(zeile, *verteiler);
}

// The pattern triggers no new design here, so the zone's own answer is passed on directly.
bool setzeVerlegemuster(const RaumZeile& zeile, const CellValue& wert)
{
    return zeile.zone->setVerlegemuster(wert.text(), false);
}

bool setzeBelagWiderstand(const RaumZeile& zeile, const CellValue& wert)
{
    if (!pruefeBelagWiderstand(wert.text()))
        return false;
    zeile.bauteil->setBelagWiderstandText(wert.text());
    return uebernehme(zeile, {.bBauteilEinstellung = true});
}

bool setzeDaemmung(const RaumZeile& zeile, const CellValue& wert)
{
    return zeile.bauteil->setDaemmungText(wert.text(), true) && uebernehme(zeile, {.bBauteilEinstellung = true});
}

bool setzeTemperaturGegenseite(const RaumZeile& zeile, const CellValue& wert)
{
    // The temporary value only tests whether the text is a temperature; the component then gets
    // the text itself, for the case at hand.
    if (!CHtWert(WertArt::Temperatur).setText(wert.text()))
        return lehneAb();
    zeile.bauteil->setTemperaturGegenseite(wert.text(), zeile.kuehlfall);
    return uebernehme(zeile, {.bBauteilEinstellung = true});
}

bool setzeErsteSeite(const RaumZeile& zeile, const CellValue& wert)
{
    return setzeMass(zeile, wert, &CElexFKHRaumbauteil::setLaenge, &setzeZonenBreite);
}

bool setzeZweiteSeite(const RaumZeile& zeile, const CellValue& wert)
{
    return setzeMass(zeile, wert, &CElexFKHRaumbauteil::setBreite, &setzeZonenLaenge);
}

bool setzeFlaeche(const RaumZeile& zeile, const CellValue& wert)
{
    return setzeMass(zeile, wert, &CElexFKHRaumbauteil::setFlaeche, &setzeZonenFlaeche);
}

bool setzeLeistung(const RaumZeile& zeile, const CellValue& wert)
{
    // Words such as "max" and "-" pass through this check as well, so it relies on zahl giving
    // them a number within the range.
    if (!pruefeGroesse(zahl(wert)))
        return false;
    if (zeile.bauteil) {
        setzeBauteilLeistung(zeile.bauteil->getFallDaten(zeile.kuehlfall), wert);
        return uebernehme(zeile, {.bLeistungNeuVerteilen = true});
    }
    // For zones placed upstream the column holds a length factor in percent instead of an output,
    // so the same entry is read differently.
    if (zeile.zone->istVorgeschaltet())
        setzeLaengenFaktor(*zeile.zone, wert.text());
    else
        setzeZonenLeistung(zeile.zone->getFallDaten(zeile.kuehlfall), wert);
    return uebernehme(zeile, {.bZoneLeistung = true});
}

bool setzeSpreizung(const RaumZeile& zeile, const CellValue& wert)
{
    if (!pruefeGroesse(wert.number()))
        return false;
    gibSpreizungVor(*zeile.anschluss, zeile.kuehlfall, wert.number());
    return true;
}
