/*
 * Defines the columns of a grid of rooms with underfloor heating: how a cell is shown, what an
 * entry does to the room and which tooltip appears. The functions work on a GeschossZeile, whose
 * room data is a copy they may change even through a const reference. A setter checks the entry,
 * makes sure of a floor through hatBoden where the value belongs to one, writes the value and
 * often ends in legeAus, which runs the quick design. It returns false when the entry is not
 * taken. The table must keep the order of GeschossSpalte, by which columns are addressed.
 */
#include "ui/pages/geschoss/GeschossSpalten.h"

#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "ui/Eingaben.h"
#include "ui/TastenTipps.h"
#include "ui/pages/geschoss/Schnellauslegung.h"

namespace {

using Zeile = GeschossZeile;

/// A covering may miss its range by anything less than a thousandth of a m²K/W.
constexpr double kBelagToleranz = 0.000999;

Raum& raum(const Zeile& z)
{
    return *z.daten.pRaum;
}

// Dereferenced without a test, as is the room. The page makes rows only for rooms that have
// CElexFKHRaum data, and a row from elsewhere must keep to that.
CElexFKHRaum& raumDaten(const Zeile& z)
{
    return *z.daten.pRaumDaten;
}

// Null while the room has no floor data. Callers test it or go through hatBoden first.
CElexFKHRaumbauteil* boden(const Zeile& z)
{
    return z.daten.pFussbodenDaten;
}

// Null in two cases: the room has no floor, or its floor has no system yet.
const CBauteilElementFHK* bodenSystem(const Zeile& z)
{
    return boden(z) ? boden(z)->getBauteilElement() : nullptr;
}

// What the cells show

Zelle fehlt()
{
    return Zelle("-").inaktiv();
}

// Gives ready-made text, 3.456 as "3.46", which is why the columns using it are text columns
// aligned by flag.
Zelle mass(double wert)
{
    return Format("%.2f", wert);
}

Zelle zeigeAktiv(const Zeile& z)
{
    // Floor data alone is not enough, since a floor that was switched off keeps its data and only
    // loses the flag.
    return boden(z) && boden(z)->aktiv ? 1 : 0;
}

Zelle zeigeName(const Zeile& z)
{
    return raum(z).getName();
}

Zelle zeigeBreite(const Zeile& z)
{
    return mass(raum(z).breite.getValue());
}

Zelle zeigeLaenge(const Zeile& z)
{
    return mass(raum(z).laenge.getValue());
}

Zelle zeigeFlaeche(const Zeile& z)
{
    return mass(raum(z).getFlaeche());
}

// The cell can be edited while the load is unknown and is marked as given when the load was set by
// hand. setzeSollLeistung asks the same isLastUnbekannt to decide where an entry goes.
Zelle zeigeSollLeistung(const Zeile& z)
{
    const CElexFKHRaum& daten = raumDaten(z);
    return Zelle(daten.getSollLeistungFlaechenheizung(z.kuehlfall))
        .vorgegeben(daten.isLastManuell(z.kuehlfall))
        .editierbar(daten.isLastUnbekannt(z.kuehlfall));
}

Zelle zeigeSystem(const Zeile& z)
{
    return bodenSystem(z) ? bodenSystem(z)->getBezeichnung() : CString("-");
}

// Shows the manifold shared by the floor's zones. Two zones on 1.2 give "1.2"; one on 1.2 and one
// on 1.3 give "variiert", and the search stops there.
Zelle zeigeVerteiler(const Zeile& z)
{
    if (!boden(z))
        return fehlt();
    CString gemeinsam;
    for (const CKreisZone* zone : z.daten.pFussboden->descendants<CKreisZone>(ElementTyp::KreisZone)) {
        const CRefKreisZone* referenz = zone->getReferenz();
        const CProElement* verteiler = referenz ? referenz->getParentOfType(ElementTyp::Verteiler) : nullptr;
        const CProElement* strang = verteiler ? verteiler->getParentOfType(ElementTyp::Strang) : nullptr;
        // A zone not connected to a manifold in a riser has no say: together with a zone on 1.2
        // the cell still reads "1.2". If none is connected, the cell gets the dash.
        if (!strang)
            continue;
        const CString text = Format("%i.%i", strang->nummer, verteiler->nummer);
        if (!gemeinsam.isEmpty() && text != gemeinsam)
            return "variiert"_tr;
        gemeinsam = text;
    }
    return gemeinsam.isEmpty() ? fehlt() : gemeinsam;
}

Zelle zeigeBelag(const Zeile& z)
{
    return boden(z) ? boden(z)->getBelagWiderstandText() : fehlt();
}

Zelle zeigeDaemmung(const Zeile& z)
{
    // bodenSystem is null without a floor, so this one test also covers the use of boden(z).
    return bodenSystem(z) ? boden(z)->getDaemmungText(true) : fehlt();
}

Zelle zeigeRaumtemperatur(const Zeile& z)
{
    return raum(z).getTemperatur(z.kuehlfall).getText();
}

Zelle zeigeGegentemperatur(const Zeile& z)
{
    return boden(z) ? boden(z)->getTemperaturGegenseiteText(z.kuehlfall) : fehlt();
}

// The floor area less the edge zone: 20 m² with an edge zone of 4 m² shows 16.00. Without a floor
// the whole room area appears, greyed.
Zelle zeigeAufenthaltszone(const Zeile& z)
{
    if (!boden(z))
        return zeigeFlaeche(z).inaktiv();
    return mass(boden(z)->getFlaeche() - z.daten.dRandzonenFlaeche)
        .vorgegeben(boden(z)->isFlaecheVorgegeben())
        .inaktiv();
}

Zelle zeigeRandzone(const Zeile& z)
{
    // A negative area shows as a dash, whereas 0 is a real value and shows as 0.00. Entries cannot
    // bring the dash back, as lieseMass refuses negative numbers.
    return z.daten.dRandzonenFlaeche < 0 ? "-" : mass(z.daten.dRandzonenFlaeche);
}

Zelle zeigeAnbindelaenge(const Zeile& z)
{
    // Circuits with lengths of their own; the mark for that is no length.
    if (z.daten.dAnbindelaenge == RaumHlpStruct::kLaengeVariiert)
        return "variiert"_tr;
    return z.daten.dAnbindelaenge;
}

Zelle zeigeIstLeistung(const Zeile& z)
{
    return truncateToInt(raumDaten(z).getIstLeistungFlaechenheizung(z.kuehlfall));
}

Zelle zeigeRestLeistung(const Zeile& z)
{
    const CElexFKHRaum& daten = raumDaten(z);
    // Subtracts first and cuts off the decimals afterwards, so the cell may differ by one from the
    // figures beside it. 1200 W wanted and 1150.4 W reached leave 49.6, shown as 49, although the
    // other cells read 1200 and 1150.
    return Zelle(truncateToInt(truncateComputed(daten.getSollLeistungFlaechenheizung(z.kuehlfall) -
                                                daten.getIstLeistungFlaechenheizung(z.kuehlfall))))
        .inaktiv();
}

// What entries do

bool hatBoden(const Zeile& z)
{
    // More than a query, as it calls legeFussbodenAn. Setters with a check of their own therefore
    // run that first, and after true they use boden(z) without testing it.
    return legeFussbodenAn(z.daten, z.kuehlfall);
}

/// The entry counts as taken even while the room lacks what a design needs.
bool legeAus(const Zeile& z)
{
    schnellAuslegen(z.daten, z.kuehlfall);
    return true;
}

/// A length, an area or a load; an empty entry is 0. A slip of the finger must not cost the room its circuits.
std::optional<double> lieseMass(const CellValue& wert)
{
    // An empty entry gives 0. Text that is no number and a number such as -3 both end in the
    // warning and nullopt, which callers turn into false.
    const std::optional<double> zahl = wert.isEmpty() ? 0.0 : parseNumber(wert.text());
    if (zahl && *zahl >= 0)
        return zahl;
    showMessage("Bitte geben Sie eine Zahl ein, die nicht negativ ist."_tr, MessageKind::Warning);
    return std::nullopt;
}

// Needs a floor, which setzeAktiv tests before the call. The circuits go first, since that step
// can be refused; the floor is then still active and its output unchanged.
bool schalteBodenAus(const Zeile& z)
{
    if (!loescheKreiszonenListe(z.daten.pFussboden, Mitloeschen::Ja, Mitloeschen::Fragen))
        return false;
    boden(z)->aktiv = false;
    // Output and its fixed mark are cleared for the shown case only. This has to come before
    // verteileLeistung, so that the room no longer counts on this floor.
    FallDatenRaumbauteil& fall = boden(z)->getFallDaten(z.kuehlfall);
    fall.leistung = 0;
    fall.leistungVorgegeben = false;
    boden(z)->setModified();
    raumDaten(z).verteileLeistung(z.kuehlfall, Verteilung::NurMarkieren);
    updateProjektBaum();
    return true;
}

bool setzeAktiv(const Zeile& z, const CellValue& wert)
{
    // Clearing the tick on a room without a floor is accepted, as there is nothing to switch off.
    if (!wert.isChecked())
        return !boden(z) || schalteBodenAus(z);
    // A failed design is reported, but the entry still counts as taken.
    if (!schnellAuslegen(z.daten, z.kuehlfall))
        meldeAuslegung(0, 1);
    return true;
}

bool setzeName(const Zeile& z, const CellValue& wert)
{
    // The name has no bearing on the design, so there is no legeAus here. The text is not checked.
    raum(z).setBezeichnung(wert.text());
    raum(z).notifyChanged();
    return true;
}

// Shared by width, length and area, which differ only in the function given as template argument.
// These values belong to the room, so hatBoden is not needed before writing them.
template <void (*setze)(RaumHlpStruct&, double)>
bool setzeRaumMass(const Zeile& z, const CellValue& wert)
{
    const std::optional<double> zahl = lieseMass(wert);
    if (!zahl)
        return false;
    setze(z.daten, *zahl);
    return legeAus(z);
}

bool setzeSollLeistung(const Zeile& z, const CellValue& wert)
{
    const std::optional<double> leistung = lieseMass(wert);
    if (!leistung || !hatBoden(z))
        return false;
    CElexFKHRaum& daten = raumDaten(z);
    // Read once before anything is written, because setLastManuell may change the answer and both
    // steps below must follow the same one.
    const bool alsLast = daten.isLastUnbekannt(z.kuehlfall);
    if (alsLast)
        daten.setLastManuell(*leistung, z.kuehlfall);
    // With the load unknown, an entry of 900 becomes the manual load and the target is set to 0.
    // With a known load, 900 becomes the target itself.
    daten.setSollLeistung(alsLast ? 0 : *leistung, z.kuehlfall);
    return legeAus(z);
}

bool setzeVerteiler(const Zeile& z, const CellValue& wert)
{
    // Only a floor that already exists can be moved; none is created for this entry. Text that
    // leads to no manifold is refused.
    CProElement* verteiler = boden(z) ? verteilerZuEingabe(wert.text(), raum(z)) : nullptr;
    if (verteiler)
        haengeBodenUm(z.daten, *verteiler, z.kuehlfall);
    return verteiler != nullptr;
}

bool setzeBelag(const Zeile& z, const CellValue& wert)
{
    if (!pruefeBelagWiderstand(wert.text(), kBelagToleranz) || !hatBoden(z))
        return false;
    boden(z)->setBelagWiderstandText(wert.text());
    return legeAus(z);
}

bool setzeDaemmung(const Zeile& z, const CellValue& wert)
{
    // The chain stops at the first failure, so text that setDaemmungText refuses does not start a
    // design.
    return boden(z) && boden(z)->setDaemmungText(wert.text(), true) && legeAus(z);
}

bool setzeRaumtemperatur(const Zeile& z, const CellValue& wert)
{
    // An empty entry is refused here, unlike with lengths and areas, where it means 0.
    return !wert.isEmpty() && raum(z).getTemperatur(z.kuehlfall).setText(wert.text());
}

bool setzeGegentemperatur(const Zeile& z, const CellValue& wert)
{
    if (!hatBoden(z))
        return false;
    // Stores the text without running the quick design from here.
    boden(z)->setTemperaturGegenseite(wert.text(), z.kuehlfall);
    return true;
}

bool setzeAufenthaltszone(const Zeile& z, const CellValue& wert)
{
    const std::optional<double> flaeche = lieseMass(wert);
    if (!flaeche || !hatBoden(z))
        return false;
    // The reverse of zeigeAufenthaltszone: 15 entered beside an edge zone of 4 makes a floor of
    // 19, and the cell shows 15 again.
    boden(z)->setFlaeche(*flaeche + z.daten.dRandzonenFlaeche);
    return legeAus(z);
}

template <double RaumHlpStruct::*vorgabe>
bool setzeVorgabe(const Zeile& z, const CellValue& wert)
{
    const std::optional<double> zahl = lieseMass(wert);
    if (!zahl || !hatBoden(z))
        return false;
    // Goes into the row's copy, not into the model. The value would be lost with the copy if
    // legeAus did not pass it on to the quick design.
    z.daten.*vorgabe = *zahl;
    return legeAus(z);
}

// Tooltips

CString tippSystem(const Zeile& z)
{
    // The tooltip names the type of the system where the cell shows its designation. Without a
    // system a general text takes its place.
    return mitAuswahl(bodenSystem(z) ? bodenSystem(z)->getTypName() : "@Tooltip FBH-Geschoss@System"_tr);
}

CString tippBelag(const Zeile& z)
{
    if (!boden(z))
        return {};
    return mitAuswahl(Format("@Tooltip FBH-Geschoss@R-Wert Oberfläche: %.2f"_tr, boden(z)->getBelagWiderstand()));
}

CString tippDaemmung(const Zeile& z)
{
    return boden(z) ? mitAuswahl(getNachbarText(boden(z)->getDaemmungText(false))) : CString();
}

CString tippRaumtemperatur(const Zeile& z)
{
    return Format("@Tooltip FBH-Geschoss@Raumtemperatur: %.1f°C"_tr, raum(z).getTemperatur(z.kuehlfall).getValue());
}

CString tippGegentemperatur(const Zeile& z)
{
    if (!boden(z))
        return {};
    return mitAuswahl(Format("@Tooltip FBH-Geschoss@angrenzende Temperatur: %.1f°C"_tr,
                             boden(z)->getTemperaturGegenseite(z.kuehlfall)));
}

constexpr unsigned kRechts = GridFlag::AlignRight;
constexpr unsigned kMitte = GridFlag::Centered;
// The page opens the choosers, since F8 has one for more columns than have a button.
constexpr unsigned kAuswahl = GridFlag::Chooser;

// clang-format off
constexpr Spalte<Zeile> kSpalten[] = {
    {"@Raum ist mit FBH ausgelegt@A", Haken{}, 2, 0, &zeigeAktiv, &setzeAktiv, nullptr,
     [](const Zeile&) { return "@Tooltip FBH-Geschoss@Mit Fußbodenheizung ausgelegt: ja/nein"_tr; }},
    {"Raumname", Text{}, 14, 0, &zeigeName, &setzeName, nullptr,
     [](const Zeile&) { return "@Tooltip FBH-Geschoss@Raumname"_tr; }},
    {"@Breite@b\nm", Text{}, 5, kRechts, &zeigeBreite, &setzeRaumMass<setRaumBreite>, nullptr,
     [](const Zeile&) { return mitMassAusCad("@Tooltip FBH-Geschoss@Raumbreite"_tr); }},
    {"@Länge@l\nm", Text{}, 5, kRechts, &zeigeLaenge, &setzeRaumMass<setRaumLaenge>, nullptr,
     [](const Zeile&) { return mitMassAusCad("@Tooltip FBH-Geschoss@Raumlänge"_tr); }},
    {"@Fläche@A\nm²", Text{}, 5, kRechts, &zeigeFlaeche, &setzeRaumMass<setRaumFlaeche>, nullptr,
     [](const Zeile&) { return mitFlaecheAusCad("@Tooltip FBH-Geschoss@Raumfläche"_tr); }},
    {"Phi Soll\nW", Zahl{"%.0f"}, 5, kAuswahl, &zeigeSollLeistung, &setzeSollLeistung, nullptr,
     [](const Zeile&) { return mitAuswahl("@Tooltip FBH-Geschoss@Soll-Leistung"_tr); }},
    {"System", Text{}, 7, kAuswahl, &zeigeSystem, nullptr, nullptr, &tippSystem},
    {"Strang/\nVert.", Text{}, 5, kAuswahl | kMitte, &zeigeVerteiler, &setzeVerteiler},
    {"R Obfl.\nm²K/W", Text{}, 6, kAuswahl | kRechts, &zeigeBelag, &setzeBelag, nullptr, &tippBelag},
    {"R Dä,\nm²K/W", Text{}, 5, kAuswahl | kRechts, &zeigeDaemmung, &setzeDaemmung, nullptr, &tippDaemmung},
    {"ti\n°C", Text{}, 6, kRechts, &zeigeRaumtemperatur, &setzeRaumtemperatur, nullptr, &tippRaumtemperatur},
    {"tu\n°C", Text{}, 6, kAuswahl | kRechts, &zeigeGegentemperatur, &setzeGegentemperatur, nullptr,
     &tippGegentemperatur},
    {"Az\nm²", Text{}, 5, kRechts, &zeigeAufenthaltszone, &setzeAufenthaltszone, nullptr,
     [](const Zeile&) { return "@Tooltip FBH-Geschoss@Fläche der Aufenthaltzone"_tr; }},
    {"Rz\nm²", Text{}, 5, kRechts, &zeigeRandzone, &setzeVorgabe<&RaumHlpStruct::dRandzonenFlaeche>, nullptr,
     [](const Zeile&) { return mitFlaecheAusCad("@Tooltip FBH-Geschoss@Fläche der Randzone"_tr); }},
    {"Anb. L.\nm", Zahl{}, 5, kRechts, &zeigeAnbindelaenge, &setzeVorgabe<&RaumHlpStruct::dAnbindelaenge>, nullptr,
     [](const Zeile&) { return "@Tooltip FBH-Geschoss@Anbindelänge zum Verteiler (Vor+Rücklauf)"_tr; }},
    {"Phi Ist\nW", Ganzzahl{}, 5, 0, &zeigeIstLeistung, nullptr, nullptr,
     [](const Zeile&) { return "@Tooltip FBH-Geschoss@Erbrachte Leistung"_tr; }},
    {"Phi Rest\nW", Ganzzahl{}, 5, 0, &zeigeRestLeistung, nullptr, nullptr,
     [](const Zeile&) { return "@Tooltip FBH-Geschoss@Restleistung"_tr; }},
};
// clang-format on

static_assert(std::size(kSpalten) == GeschossSpalte::RestLeistung + 1);

} // namespace

// The span points to a constant table, so it stays valid for the whole run and can be fetched
// again for each cell.
std::span<const Spalte<GeschossZeile>> geschossSpalten()
{
    return kSpalten;
}
