/*
 * Describes the columns of the room page's grid: for each a title, a format, a function that
 * builds the cell from a row, and where it applies a setter for typed entries and a chooser. One
 * column serves several kinds of row, so the display functions first ask whether the row stands
 * for a component, a connection or a zone, and give a blank inactive cell where nothing fits. What
 * they mark as editable decides which entries reach the setters. Small helpers at the top fix the
 * look of displays, entries and choices.
 */
#include "ui/pages/raum/RaumSpalten.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "frame/Numeric.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "ui/pages/raum/RaumAuswahl.h"
#include "ui/pages/raum/RaumEingaben.h"
#include "ui/pages/raum/RaumZeile.h"

namespace {

// The base for cells that take no entry; without a value it is the blank cell.
Zelle anzeige(CellValue wert = {})
{
    return Zelle(std::move(wert)).inaktiv();
}

// The cell accepts typing only while the row is usable; callers can still switch it off with
// inaktiv.
Zelle eingabe(const RaumZeile& z, CellValue wert)
{
    return Zelle(std::move(wert)).editierbar(z.istNutzbar());
}

// Meant for cells whose value comes from a chooser and is not typed.
Zelle auswahl(const RaumZeile& z, CellValue wert)
{
    return Zelle(std::move(wert)).nurLesen(z.istNutzbar());
}

/// A result of a whole circuit, in its connection's row.
Zelle summe(CellValue wert)
{
    return anzeige(std::move(wert)).mitFlags(GridFlag::Summary);
}

// An unknown side is stored as 0 and shown as an empty cell instead of 0.00; 2.5 appears as 2.50.
CString massText(double meter)
{
    return meter > 0 ? Format("%.2f", meter) : CString();
}

Zelle zeigeBenutzt(const RaumZeile& z)
{
    return z.bauteil ? eingabe(z, z.bauteil->aktiv ? 1 : 0) : anzeige();
}

Zelle zeigeNummer(const RaumZeile& z)
{
    // In the detailed view this stays blank, because zeigeTyp appends the connection number to the
    // kind there.
    return z.zone && !z.detailliert ? anzeige(z.zone->getKreisNummerAmVerteiler(true)) : anzeige();
}

Zelle zeigeTyp(const RaumZeile& z)
{
    // Rows without a zone show the element's name if they stand for a component or a connection.
    // Other rows stay blank.
    if (!z.zone)
        return z.bauteil || z.istAnschluss ? anzeige(z.pElement->getBezeichnung()) : anzeige();
    const CString nummer = z.detailliert ? z.zone->getAnschlussNummerText(false, false, true, true) : CString();
    return Zelle(z.zone->getKreisTypKuerzel(true) + nummer).nurLesen().vorgegeben(z.detailliert && z.bEigenes);
}

// Strand 2 with manifold 3 gives "2.3", the form anStrangVerteilerAnbinden accepts. The text is
// empty if the connection has no manifold, or the manifold no strand.
CString strangUndVerteiler(const CKreisEingang& anschluss)
{
    const CProElement* verteiler = anschluss.getParentOfType(ElementTyp::Verteiler);
    // Not the manifold's parent, which may be a mixer: the text must lead back here when it is typed.
    const CProElement* strang = verteiler ? verteiler->getParentOfType(ElementTyp::Strang) : nullptr;
    return strang ? Format("%i.%i", strang->nummer, verteiler->nummer) : CString();
}

// The column has a meaning for each kind of row: a component shows its system, a connection its
// strand and manifold, and a zone its connection number. In the detailed view a zone shows the
// room it lies in, since the circuit may run through several. Only the connection and the simple
// zone row take typed text.
Zelle zeigeSystem(const RaumZeile& z)
{
    if (z.bauteil)
        return auswahl(z, z.system ? z.system->getBezeichnung() : CString());
    if (z.istAnschluss)
        return eingabe(z, strangUndVerteiler(*z.anschluss));
    if (!z.zone)
        return anzeige();
    if (z.detailliert)
        return auswahl(z, z.zone->getRaum()->getTypName()).vorgegeben(z.bEigenes);
    return eingabe(z, z.zone->getAnschlussNummerText(true, true, true, true)).inaktiv(z.istBlindflaeche());
}

// Components use this column for their compass direction. A zone has a pattern to enter only if
// pipes are laid in it; feed lines and blind areas get a dash.
Zelle zeigeMuster(const RaumZeile& z)
{
    if (z.bauteil)
        return anzeige(z.bauteil->getRaumbauteil()->getHimmelsrichtung());
    if (!z.zone)
        return anzeige();
    if (z.zone->istVorgeschaltet() || z.istBlindflaeche())
        return anzeige("-");
    return eingabe(z, z.zone->getVerlegemusterText(false)).inaktiv(!z.hatRohrverlegung());
}

Zelle zeigeBelag(const RaumZeile& z)
{
    if (!z.bauteil)
        return anzeige();
    // A covering with its own resistance is shown as a plain number that cannot be edited.
    // Otherwise the user's text is shown, and without a system it is inactive.
    if (z.hatEigenenBelag())
        return anzeige(Format("%.2f", z.bauteil->getBelagWiderstand()));
    return eingabe(z, z.bauteil->getBelagWiderstandText()).inaktiv(!z.system);
}

Zelle zeigeDaemmung(const RaumZeile& z)
{
    if (!z.bauteil)
        return anzeige();
    // A dash stands for a missing system as well as for one that offers no insulation to choose
    // from.
    const bool hatOptionen = z.system && z.system->daemmung.getAnzahl(DaemmFall::Keiner) > 0;
    return hatOptionen ? eingabe(z, z.bauteil->getDaemmungText(true)) : anzeige("-");
}

Zelle zeigeGegentemperatur(const RaumZeile& z)
{
    if (!z.bauteil)
        return anzeige();
    return eingabe(z, z.bauteil->getTemperaturGegenseiteText(z.kuehlfall))
        .vorgegeben(z.bauteil->isTemperaturGegenseiteVorgegeben(z.kuehlfall));
}

/// The measures of a prefabricated module are the catalogue's.
Zelle zonenMass(const RaumZeile& z, const CString& text)
{
    return eingabe(z, text).inaktiv(z.zone->modulDatensatz != 0);
}

/// A feed line that is given by one side alone is as wide as its pipes lie.
Zelle zonenSeite(const RaumZeile& z, double millimeter, bool variabel)
{
    return zonenMass(z, variabel ? CString("var") : massText(millimeter / kMmProM));
}

Zelle zeigeErsteSeite(const RaumZeile& z)
{
    if (z.bauteil)
        return eingabe(z, massText(z.bauteil->getLaenge())).vorgegeben(z.bauteil->isLaengeVorgegeben());
    // The flags work crosswise: feedAlongWidth is set when only breite was entered, so it is
    // laenge that shows "var".
    return z.zone ? zonenSeite(z, z.zone->laenge, z.zone->feedAlongWidth) : anzeige();
}

Zelle zeigeZweiteSeite(const RaumZeile& z)
{
    if (z.bauteil)
        return eingabe(z, massText(z.bauteil->getBreite())).vorgegeben(z.bauteil->isBreiteVorgegeben());
    // Likewise crosswise: feedAlongLength means that only laenge was entered, and breite is the
    // variable side.
    return z.zone ? zonenSeite(z, z.zone->breite, z.zone->feedAlongLength) : anzeige();
}

Zelle zeigeFlaeche(const RaumZeile& z)
{
    if (z.bauteil)
        return eingabe(z, Format("%.2f", z.bauteil->getFlaeche())).vorgegeben(z.bauteil->isFlaecheVorgegeben());
    // A zone's area is kept in square metres and needs no conversion, unlike its sides. It is
    // highlighted while it is fixed, whether it was entered directly or follows from both sides.
    return z.zone ? zonenMass(z, Format("%.2f", z.zone->flaeche)).vorgegeben(z.zone->flaecheFest) : anzeige();
}

/// What is asked of a zone, followed by the entries of the cell's list.
CString sollLeistungText(const sKreisFallDaten& fall)
{
    // A number goes before the other states: 350 gives "350|350|max", so the cell shows 350 and
    // lists 350 and max. Without a number, a zone that is not fixed shows a dash without a list.
    if (fall.sollLeistung != 0)
        return Format("%d|%d|max", fall.sollLeistung, fall.sollLeistung);
    if (!fall.leistungFest)
        return "-";
    return fall.maxLeistung ? "max|max" : "0|max";
}

Zelle zeigeZonenLeistung(const RaumZeile& z)
{
    if (z.zone->istHeizzone()) {
        const sKreisFallDaten& fall = z.zone->getFallDaten(z.kuehlfall);
        return eingabe(z, sollLeistungText(fall)).vorgegeben(fall.leistungFest);
    }
    // Zones that are neither heated nor upstream have no share to ask for.
    if (!z.zone->istVorgeschaltet())
        return anzeige("-");
    // A factor of 0.8 reads "80 %", and setzeLaengenFaktor strips the sign again when it is typed
    // back. It is highlighted once it differs from 1. For an insulated feed line the cell is
    // inactive and never highlighted.
    const double faktor = z.zone->getLaengenFaktor();
    const bool gedaemmt = z.zone->istGedaemmteZuleitung();
    return eingabe(z, Format("%.0f %%", faktor * 100))
        .inaktiv(gedaemmt)
        .vorgegeben(!gedaemmt && dblDiffer(faktor, 1, kZeroTolerance));
}

Zelle zeigeLeistung(const RaumZeile& z)
{
    // An inactive row gets a dash whatever it stands for, before component or zone is looked at.
    if (!z.aktiv)
        return anzeige("-");
    if (!z.bauteil)
        return z.zone ? zeigeZonenLeistung(z) : anzeige();
    const FallDatenRaumbauteil& fall = z.bauteil->getFallDaten(z.kuehlfall);
    return eingabe(z, z.bauteil->aktiv ? Format("%.0f", fall.leistung) : CString()).vorgegeben(fall.leistungVorgegeben);
}

// The component keeps the case of its last design, so the text can name a different case from the
// one the page shows.
CString ausgelegtFuer(const CElexFKHRaumbauteil& bauteil)
{
    if (!bauteil.aktiv)
        return "-";
    return bauteil.letzterFallKuehlung ? "@für Kühlen ausgelegt@f.Kühl."_tr : "@für Heizen ausgelegt@f.Heiz."_tr;
}

// A component's row uses this column to tell which case it was designed for. A zone shows its
// spacing only if pipes are laid, and an empty cell while the table entry has none.
Zelle zeigeAbstand(const RaumZeile& z)
{
    if (z.bauteil)
        return anzeige(ausgelegtFuer(*z.bauteil)).vorgegeben();
    if (!z.hatRohrverlegung())
        return anzeige();
    const CFBHRasterdaten& raster = z.zone->getSystemDaten();
    CString text;
    if (raster.verlegeabstand > 0)
        text = raster.getText("%.1f");
    return auswahl(z, text).vorgegeben(z.zone->abstandFest);
}

/// A zone's row also stands for the part of its pipe through which the water comes back.
double mitRuecklauf(const RaumZeile& z, double sKreisFallDaten::*wert)
{
    // The member pointer selects which result is added up, so spread and pressure loss share this
    // function. A zone with 3 whose partner has 2 shows 5; without a partner nothing is added.
    const CKreisZone* partner = z.zone->partner.get();
    return z.zone->getFallDaten(z.kuehlfall).*wert + (partner ? partner->getFallDaten(z.kuehlfall).*wert : 0);
}

// The spread belongs to the connection, so rows without one stay blank. The connection's row
// always lets it be entered, while a zone's row depends on the view: the order of the tests below
// decides which value is shown and whether it can be changed.
Zelle zeigeSpreizung(const RaumZeile& z)
{
    if (!z.anschluss)
        return anzeige();
    const bool fest = z.anschluss->istFallGesperrt(z.kuehlfall);
    if (z.istAnschluss)
        return eingabe(z, z.anschluss->getSpreizungFuerEingabe(z.kuehlfall)).vorgegeben(fest);
    if (!z.aktiv)
        return anzeige("-");

    // The detailed view shows the zone's share of the spread, which is a result and cannot be
    // typed.
    if (z.detailliert)
        return anzeige(mitRuecklauf(z, &sKreisFallDaten::spreizung));
    // A parallel zone has a spread of its own, shown here without entry. Other zones show and
    // change that of their connection.
    if (z.zone->parallel)
        return anzeige(z.zone->getFallDaten(z.kuehlfall).spreizung).vorgegeben(fest);
    return eingabe(z, z.anschluss->getSpreizungFuerEingabe(z.kuehlfall)).inaktiv(!z.system).vorgegeben(fest);
}

Zelle zeigeDruckverlust(const RaumZeile& z)
{
    if (!z.anschluss)
        return anzeige();
    const sAnschlussFallDaten& kreis = z.anschluss->getFallDaten(z.kuehlfall);
    // The connection's row adds the valve to the circuit: 12.3 and 30.1 give 42.4. A zone's row
    // leaves the valve out.
    if (z.istAnschluss)
        return summe(roundToDecimals(kreis.druckverlustVentil + kreis.druckverlustKreis, 1));
    const double mbar = z.detailliert ? mitRuecklauf(z, &sKreisFallDaten::druckverlust) : kreis.druckverlustKreis;
    return anzeige(z.aktiv ? roundToDecimals(mbar, 1) : 0.0);
}

Zelle zeigeRohrlaenge(const RaumZeile& z)
{
    // The connection's row gives the whole pipe length only. A zone's row sets its own length
    // behind it, so "85 / 40" means 40 of 85 metres lie in this zone.
    if (z.istAnschluss)
        return summe(Format("%.0f", z.anschluss->getGesamtRohrlaenge(true)));
    if (!z.anschluss || !z.aktiv)
        return anzeige();
    return anzeige(Format("%.0f / %.0f", z.anschluss->getGesamtRohrlaenge(true), z.zone->rohrlaenge));
}

// The connection's row shows the flow of the whole circuit. A zone's row shows one only if it is
// the row's own zone, and in the detailed view only if it is parallel as well. An inactive row
// shows 0.
Zelle zeigeMassenstrom(const RaumZeile& z)
{
    if (!z.anschluss)
        return anzeige();
    if (z.istAnschluss)
        return summe(z.anschluss->getFallDaten(z.kuehlfall).massenstrom);
    if (!z.aktiv)
        return anzeige(0.0);
    // Zones in series all carry what the connection's row shows.
    if (!z.bEigenes || (z.detailliert && !z.zone->parallel))
        return anzeige();
    return anzeige(z.zone->getMassgebendenFallWert(z.kuehlfall));
}

// The getter is a template argument, so every instance is a plain function with the signature the
// column table expects. Blind areas stay blank because they have no result, while an inactive row
// shows 0.
template <auto ergebnis>
Zelle zeigeZonenErgebnis(const RaumZeile& z)
{
    if (!z.zone || z.istBlindflaeche())
        return anzeige();
    return anzeige(z.aktiv ? (z.zone->*ergebnis)(z.kuehlfall) : 0);
}

// Numeric columns without an alignment flag leave it to their format.
constexpr unsigned kMitte = GridFlag::Centered;
constexpr unsigned kRechts = GridFlag::AlignRight;

// clang-format off
constexpr Spalte<RaumZeile> kSpalten[] = {
    {"@Benutzt@B",       Haken{},      2, kMitte,  &zeigeBenutzt,         &setzeBenutzt},
    {"Nr",               Text{},       2, kMitte,  &zeigeNummer},
    {"Kz.\nTyp",         Text{},       3, 0,       &zeigeTyp,             &setzeKreisTyp,             &waehleKreisTyp},
    {"System\nSt.Ve-VA", Text{},       5, 0,       &zeigeSystem,          &anStrangVerteilerAnbinden, &waehleSystemOderVerteiler},
    {"HR\nVM",           Text{},       2, kMitte,  &zeigeMuster,          &setzeVerlegemuster,        &waehleVerlegemuster},
    {"R Obfl.\nm²K/W",   Text{},       3, kRechts, &zeigeBelag,           &setzeBelagWiderstand,      &waehleBelagWiderstand},
    {"R Dä,\nm²K/W",     Text{},       3, kMitte,  &zeigeDaemmung,        &setzeDaemmung,             &waehleDaemmung},
    {"t\n°C",            Text{},       3, kRechts, &zeigeGegentemperatur, &setzeTemperaturGegenseite, &waehleTemperaturGegenseite},
    {"b\nm",             Text{},       3, kRechts, &zeigeErsteSeite,      &setzeErsteSeite},
    {"h/l\nm",           Text{},       3, kRechts, &zeigeZweiteSeite,     &setzeZweiteSeite},
    {"A'\nm²",           Text{},       4, kRechts, &zeigeFlaeche,         &setzeFlaeche},
    {"Anteil\nPhi W",    Text{},       4, kRechts, &zeigeLeistung,        &setzeLeistung},
    {"VA\ncm",           Text{},       4, kRechts, &zeigeAbstand,         nullptr,                    &waehleVerlegeabstand},
    {"Spr.\nK",          Zahl{"%.1f"}, 3, 0,       &zeigeSpreizung,       &setzeSpreizung,            &waehleSpreizung},
    {"@Grid-Spaltentitel Druckverlust@Dp\nmbar", Zahl{"%.1f"}, 5, 0,       &zeigeDruckverlust},
    {"@Grid-Spaltentitel Rohrlänge@Rohrl.\nm",   Text{},       4, kRechts, &zeigeRohrlaenge},
    {"@Grid-Spaltentitel Massenstrom@m\nkg/h",   Zahl{"%.1f"}, 4, 0,       &zeigeMassenstrom},
    {"tOf\n°C",          Zahl{"%.1f"}, 4, 0,       &zeigeZonenErgebnis<&CKreisZone::getMittlereOberflaechentemperatur>},
    {"Phi A.\nW",        Ganzzahl{},   5, 0,       &zeigeZonenErgebnis<&CKreisZone::getGerundeteLeistung2>},
    {"Phi I.\nW",        Ganzzahl{},   5, 0,       &zeigeZonenErgebnis<&CKreisZone::getGerundeteLeistung>},
};
// clang-format on
static_assert(std::size(kSpalten) == RaumSpalte::Anzahl);

} // namespace

// The span points into a table with static lifetime, so callers may keep it. The assertion above
// compares only the number of columns with RaumSpalte, so whoever moves a column must keep the
// order in step as well.
std::span<const Spalte<RaumZeile>> raumSpalten()
{
    return kSpalten;
}
