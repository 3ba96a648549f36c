/*
 * Turns the rows of an area-share set into article quantities for an area. loadFlaechenanteile
 * finds the table and the record for the element's plate and spacing, settles the list's source
 * set and then has fuelleFlaechenanteile count row by row. Each row's unit bits choose between a
 * factor times an area, a plate count from the geometry and a fixed quantity. The list remembers
 * the record it was filled for, which a later load compares.
 */
#include "model/catalogue/Flaechenanteile.h"

#include "frame/Numeric.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/KatalogDialoge.h"
#include "ombrell/Katalog.h"

#include <algorithm>
#include <array>

namespace {

namespace AnteilSpalte {
constexpr int Faktor = 0;
constexpr int Artikel = 1;
constexpr int Einheit = 2;
} // namespace AnteilSpalte

constexpr auto kTabelle = "Flaechenanteile";
constexpr auto kCadSatz = "CAD";

constexpr double kPlattenBreite = 0.62; // m
constexpr double kUmlenkTiefe = 0.31;   // m

/// How many rows of turning plates the circuits of an area need.
int umlenkReihen(int kreise)
{
    constexpr std::array kReihen = {1, 1, 1, 2, 3, 4, 4, 5, 5, 6, 7};
    // The table covers 0 to 10 circuits, for example 4 circuits need 3 rows. Beyond it the count
    // is linear: 11 circuits give 8 rows. A negative number is treated as 0.
    return kreise < std::ssize(kReihen) ? kReihen[std::max(kreise, 0)] : kreise - 3;
}

double plattenZahl(int einheit, const AnteilFlaeche& flaeche)
{
    // Needed because umlenkReihen answers 1 even for 0 circuits.
    if (flaeche.kreise == 0)
        return 0;
    const bool alsQuadrat = isNearlyZero(flaeche.laenge) || isNearlyZero(flaeche.breite);
    // The lower bound keeps a negative area from making the root NaN.
    const double seite = std::sqrt(std::max(flaeche.flaeche, 0.0));
    const double x = alsQuadrat ? seite : flaeche.laenge;
    const double y = alsQuadrat ? seite : flaeche.breite;
    const int reihen = umlenkReihen(flaeche.kreise);

    // For 6.2 m by 3.1 m and 4 circuits there are 3 rows: 6.2 / 0.62 * 3 = 30 turning plates. The
    // rows take 0.93 m of the width, which leaves (3.1 - 0.93) * 6.2 / 0.62 = 21.7, so 22 straight
    // plates.
    const double anzahl = einheit & AnteilEinheit::Umlenkplatten
                              ? roundToDecimals(x / kPlattenBreite * reihen, 0)
                              : std::ceil((y - kUmlenkTiefe * reihen) * x / kPlattenBreite);
    // When the turning rows are deeper than the area, the straight count would be negative.
    return std::max(0.0, anzahl);
}

// The table is not null, but the record can be 0 when none fits the spacing.
struct AnteilQuelle
{
    CMatTable* tabelle;
    MatRecord record;
};

/// Nothing when the element's system has no area shares.
std::optional<AnteilQuelle> findAnteilQuelle(const CBauteilElementFHK* element, double abstand)
{
    if (!element || !element->schichtaufbau)
        return std::nullopt;
    const CHtSchicht* platte = element->schichtaufbau->findSchicht(SchichtArt::Systemplatte);
    CMatTable* tabelle = platte ? element->getTabelle(kTabelle) : nullptr;
    if (!tabelle)
        return std::nullopt;
    return AnteilQuelle{tabelle, element->getRasterabhaengig(*platte, abstand)};
}

} // namespace

std::optional<double> calcArtikelMenge(const CMatTable* satz, MatRecord record, int row, const AnteilFlaeche& flaeche)
{
    const MatZeile zeile = matRow(satz, record, row);
    const std::optional<double> faktor = zeile.zahl(AnteilSpalte::Faktor);
    if (!faktor)
        return std::nullopt;

    const int einheit = zeile.ganzzahl(AnteilSpalte::Einheit).value_or(0);
    if (einheit & AnteilEinheit::ProFlaeche)
        return *faktor * flaeche.flaeche;
    // The factor does not enter a plate count, yet the row must have one to be counted at all.
    if (einheit & (AnteilEinheit::Umlenkplatten | AnteilEinheit::GeradePlatten))
        return plattenZahl(einheit, flaeche);
    if (einheit & AnteilEinheit::ProBlindflaeche)
        return *faktor * flaeche.blindflaeche;
    // A row without a known unit gives 0 rather than nothing, since nothing would end the loop in
    // fuelleFlaechenanteile.
    return einheit & AnteilEinheit::Pauschal ? *faktor : 0.0;
}

void fuelleFlaechenanteile(CMatArtikelListe& liste, MatRecord record, const AnteilFlaeche& flaeche)
{
    liste.removeAll();
    liste.m_erstelltFuer = record;
    // Stops at the first row without a factor; rows after such a gap are not read.
    for (int row = 0; const auto menge = calcArtikelMenge(liste.m_quellSatz, record, row, flaeche); ++row) {
        const MatZeile zeile = matRow(liste.m_quellSatz, record, row);
        liste.addMenge(static_cast<float>(*menge), zeile.verweis(AnteilSpalte::Artikel),
                       zeile.ganzzahl(AnteilSpalte::Einheit).value_or(0));
    }
}

bool loadFlaechenanteile(const CBauteilElementFHK* element, CMatArtikelListe& liste, bool force, double abstand,
                         const AnteilFlaeche& flaeche)
{
    const int verlegeArt = element ? element->getVerlegeArt() : VerlegeArt::Frei;
    if (verlegeArt != VerlegeArt::PlattenJeKreis && verlegeArt != VerlegeArt::PlattenJeRaum)
        return false;
    const std::optional<AnteilQuelle> quelle = findAnteilQuelle(element, abstand);
    if (!quelle || !quelle->record)
        return false;

    // A source set that was already chosen for this record stays; otherwise the table's default is
    // taken.
    if (!liste.m_quellSatz || liste.m_erstelltFuer != quelle->record)
        matGetDefaultRecord(liste.m_quellSatz, quelle->tabelle);
    if (!liste.m_quellSatz)
        return false;

    if (force || liste.getGesamtmenge() == 0)
        fuelleFlaechenanteile(liste, quelle->record, flaeche);
    liste.m_vonHand = false;
    return true;
}

CMatTable* getCadPlattenSatz(const CBauteilElementFHK& element)
{
    return matTable(element.getTabelle(kTabelle), kCadSatz);
}

bool sindPlattenAusCad(const CMatArtikelListe& liste)
{
    return !liste.empty() && matGetSetCategory(liste.m_quellSatz) == kCadSatz;
}

bool editFlaechenanteile(const CBauteilElementFHK* element, CMatArtikelListe& liste, double abstand,
                         const AnteilFlaeche& flaeche)
{
    const std::optional<AnteilQuelle> quelle = findAnteilQuelle(element, abstand);
    const auto& dialog = katalogDialoge().flaechenanteile;
    CMatArtikelListe kopie = liste;
    // The dialog is tested before it is called, because calling an empty std::function throws.
    if (!quelle || !dialog || !dialog(quelle->tabelle, quelle->record, kopie, flaeche))
        return false;
    liste = kopie;
    return true;
}
