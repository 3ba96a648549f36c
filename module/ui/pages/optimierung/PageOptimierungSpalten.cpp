/*
 * Describes the columns of the optimisation grid and turns the figures of a row into cells. The
 * table in spalten() ties each title to its display function and, where the user may change
 * something, to the setter and chooser of the page. Cells for cover, surface temperature, circuit
 * length and pressure loss are coloured by their limits, the others by the mark of the row. Where
 * a row sums up several zones, close values are shown as one; otherwise vonBis shows the range or
 * a short word for "varies", as the page's option says.
 */
#include "ui/pages/optimierung/PageOptimierung.h"

#include "frame/Numeric.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

using Zeile = CPageOptimierung::Zeile;

constexpr double kGleicheWerte = 0.1;
constexpr double kGleicheLaengen = 1.0; // m

/// A cell without a limit of its own shows whether its row is marked.
Zelle schlicht(const Zeile& z, const Zelle& zelle)
{
    return zelle.mitFarbe(z.werte.markiert ? GridColor::Marked : GridColor::Normal);
}

bool istEinheitlich(const Wertebereich& bereich, double toleranz)
{
    // An empty range also passes, since its maximum is minus and its minimum plus infinity.
    // Callers that may meet one have to catch it first, as zeigeOberflaeche does.
    return bereich.max - bereich.min <= toleranz;
}

CString vonBis(const Zeile& z, const Wertebereich& bereich, const char* format)
{
    // The format has to take two numbers, the lower one first.
    return z.bereichAnzeigen ? Format(format, bereich.min, bereich.max) : "@Abkürzung für variiert@var"_tr;
}

Zelle wertOderBereich(const Zeile& z, const Wertebereich& bereich, const char* wertFormat, const char* bereichFormat)
{
    // A uniform range is shown by its lower end: 15.00 to 15.08 appears as 15.0.
    return istEinheitlich(bereich, kGleicheWerte) ? Format(wertFormat, bereich.min) : vonBis(z, bereich, bereichFormat);
}

Zelle zeigeMarkierung(const Zeile& z)
{
    // The check cell takes its state as 1 or 0.
    return schlicht(z, z.werte.markiert ? 1 : 0);
}

Zelle zeigeName(const Zeile& z)
{
    return schlicht(z, z.werte.name);
}

Zelle zeigeRaumtemperatur(const Zeile& z)
{
    // Reads the temperature of the case that the page shows, heating or cooling.
    return schlicht(z, z.werte.raum->getTemperatur(z.kuehlfall).getText());
}

Zelle zeigeBelag(const Zeile& z)
{
    const CElexFKHRaumbauteil& daten = *z.werte.raumbauteil;
    // With a layered system the resistance is shown as a number with two decimals, otherwise as
    // the text kept with the component.
    return schlicht(z, z.werte.system->hatSchichtaufbau() ? Format("%.2f", daten.getBelagWiderstand())
                                                          : daten.getBelagWiderstandText());
}

Zelle zeigeSystem(const Zeile& z)
{
    return schlicht(z, z.werte.system->getBezeichnung());
}

Zelle zeigeAbstand(const Zeile& z)
{
    // One zone with a fixed spacing is enough to flag the cell for the whole row.
    return schlicht(z, wertOderBereich(z, z.werte.abstand, "%.1f", "%.1f - %.1f")).vorgegeben(z.werte.abstandFest);
}

Zelle zeigeSpreizung(const Zeile& z)
{
    // Flagged as soon as the spread of any circuit in the row is fixed.
    return schlicht(z, wertOderBereich(z, z.werte.spreizung, "%.1f", "%.1f  -%.1f")).vorgegeben(z.werte.spreizungFest);
}

Zelle zeigeLeistung(const Zeile& z)
{
    return schlicht(z, wertOderBereich(z, z.werte.leistung, "%.0f", "%.0f - %.0f"));
}

Zelle zeigeDeckung(const Zeile& z)
{
    // The cover is a ratio, so 0.95 becomes 95%. A dash stands for nearly zero, which includes
    // rooms without a load.
    const CString text = isNearlyZero(z.werte.deckung) ? "-" : Format(" %.0f%%", z.werte.deckung * 100);
    return Zelle(text).mitFarbe(z.werte.farbeDeckung());
}

Zelle zeigeOberflaeche(const Zeile& z)
{
    // The minimum lies above the maximum only while no value has been taken in. Without this check
    // istEinheitlich would accept the empty range and the cell would show infinity.
    if (z.werte.oberflaeche.min > z.werte.oberflaeche.max)
        return Zelle("-").mitFarbe(z.werte.farbeOberflaeche());
    return wertOderBereich(z, z.werte.oberflaeche, "%.1f", "%.1f - %.1f").mitFarbe(z.werte.farbeOberflaeche());
}

Zelle zeigeAnzahl(const Zeile& z)
{
    // Counts the zones of this row; a component with a second row has its other zones counted
    // there.
    return schlicht(z, static_cast<int>(z.werte.zonen.size()));
}

Zelle zeigeKreislaenge(const Zeile& z)
{
    const Wertebereich& laenge = z.werte.kreislaenge;
    // Three circuits of 82.0 to 82.4 m are shown as "3x 82". If they differ by more than the
    // tolerance, the range or the short word takes the place of the number and length.
    const CString text = istEinheitlich(laenge, kGleicheLaengen) ? Format("%ix %.0f", z.werte.zonen.size(), laenge.min)
                                                                 : vonBis(z, laenge, "%.0f - %.0f");
    return Zelle(text).mitFarbe(z.werte.farbeKreislaenge());
}

Zelle zeigeDruckverlust(const Zeile& z)
{
    // Handed over as a number; the column's own format gives it one decimal.
    return Zelle(z.werte.druckverlust).mitFarbe(z.werte.farbeDruckverlust());
}

CString tippName(const Zeile&)
{
    const CHtProjekt& projekt = *getAktProjekt();
    // The tooltip spells out how the name is composed. The building section leads only in projects
    // that have them, and the flat number follows the storey only where there are flats.
    return (projekt.mitGebaeudeteil != 0 ? "@Tooltip FBH-Optimierung@Bauabschnittsnummer/"_tr : CString()) +
           "@Tooltip FBH-Optimierung@Geschossnummer"_tr +
           (projekt.hatWohnungen() ? "@Tooltip FBH-Optimierung@/Wohnungsnummer"_tr : CString()) +
           "@Tooltip FBH-Optimierung@  Raumname (evtl. + RZ oder AZ für Aufenthalts-/Randzone)"_tr;
}

} // namespace

// The entries give title, cell type, width, flags, display function, setter, chooser and tooltip;
// a null setter or chooser means that the column has none. The table is static because the
// returned span only points to it. The mark column has to stay first, as the header click knows it
// by its index.
std::span<const Spalte<Zeile>> CPageOptimierung::spalten()
{
    constexpr unsigned kRechts = GridFlag::AlignRight;
    constexpr unsigned kMitte = GridFlag::Centered | GridFlag::AlignRight;

    // clang-format off
    static constexpr Spalte<Zeile> kSpalten[] = {
        {"@Grid-Spaltentitel \"Zusammen bearbeiten\"@Zb", Haken{}, 2, 0, &zeigeMarkierung, &setzeMarkierung, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Markierte Zeilen werden zusammen bearbeitet"_tr; }},
        {"@Grid-Spaltentitel Raumname+Nummer@Ort", Text{}, 15, 0, &zeigeName, nullptr, nullptr, &tippName},
        {"@Grid-Spaltentitel Raumtemperatur@tRaum\n°C", Text{}, 4, kRechts, &zeigeRaumtemperatur, &setzeRaumtemperatur,
         &waehleRaumtemperatur, [](const Zeile&) { return "@Tooltip FBH-Optimierung@Raumtemperatur"_tr; }},
        {"R Obfl.\nm²K/W", Text{}, 4, kMitte, &zeigeBelag, &setzeBelag, &waehleBelag,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@R-Wert des (Boden-)Belags"_tr; }},
        {"System", Text{}, 4, kMitte, &zeigeSystem, nullptr, &waehleSystem,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Verwendetes System"_tr; }},
        {"VA\ncm", Text{}, 4, kMitte, &zeigeAbstand, nullptr, &waehleAbstand,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Verlegeabstand"_tr; }},
        {"Spr.\nK", Text{}, 4, kMitte, &zeigeSpreizung, &setzeSpreizung, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Spreizung"_tr; }},
        {"Phi I.\nW/m²", Text{}, 5, kMitte, &zeigeLeistung, nullptr, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Spezifische Leistung"_tr; }},
        {"@Grid-Spaltentitel Leistung in Prozent@Phi I.\n%", Text{}, 5, kMitte, &zeigeDeckung, nullptr, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Leistungsdeckung des Raums"_tr; }},
        {"tOf\n°C", Text{}, 5, kMitte, &zeigeOberflaeche, nullptr, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Oberflächentemperatur"_tr; }},
        {"@Grid-Spaltentitel Anzahl der Kreise@Anz\nKreise", Ganzzahl{}, 4, kMitte, &zeigeAnzahl, nullptr, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Anzahl der Kreise im Raum"_tr; }},
        {"@Grid-Spaltentitel Kreislänge@Kreisl.\nm", Text{}, 5, kMitte, &zeigeKreislaenge, nullptr, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Kreislänge (incl. Anbindung)"_tr; }},
        {"@Grid-Spaltentitel Druckverlust@max. dp\nmbar", Zahl{"%.1f"}, 5, kMitte, &zeigeDruckverlust, nullptr, nullptr,
         [](const Zeile&) { return "@Tooltip FBH-Optimierung@Maximaler Druckverlust(ohne Ventil)"_tr; }},
    };
    // clang-format on
    return kSpalten;
}
