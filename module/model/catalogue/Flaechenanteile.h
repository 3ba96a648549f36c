#pragma once

// Area shares: the plates of a dry system, and how many of each an area needs.

#include "ombrell/MatArtikelListe.h"

#include <optional>

class CBauteilElementFHK;

/// How a row of an area-share set is counted; the first bit that is set decides.
namespace AnteilEinheit {
inline constexpr int ProFlaeche = 0x400000;
inline constexpr int Umlenkplatten = 0x800000;
inline constexpr int GeradePlatten = 0x1000000;
inline constexpr int ProBlindflaeche = 0x2000000;
inline constexpr int Pauschal = 0x4000000;

/// Beside any of these: the article covers laying area.
inline constexpr int BedecktFlaeche = 0x200000;
} // namespace AnteilEinheit

/// The area to be covered.
struct AnteilFlaeche
{
    double flaeche = 0;      ///< m²
    double laenge = 0;       ///< m; with a side of 0 the area counts as a square
    double breite = 0;       ///< m
    int kreise = 0;          ///< circuits that start in the area
    double blindflaeche = 0; ///< m²
};

/// The quantity of one row of an area-share set; nothing when there is no such row.
std::optional<double> calcArtikelMenge(const CMatTable* satz, MatRecord record, int row, const AnteilFlaeche& flaeche);

/// Replaces the list's entries by the rows of `record` in the list's source set.
void fuelleFlaechenanteile(CMatArtikelListe& liste, MatRecord record, const AnteilFlaeche& flaeche);

/// Fills the list with the plates of the element's system for a spacing in mm. Unless forced, a list that already has
/// quantities is kept. False when the system has no area shares.
bool loadFlaechenanteile(const CBauteilElementFHK* element, CMatArtikelListe& liste, bool force, double abstand,
                         const AnteilFlaeche& flaeche);

/// The source set of a list of plates that were counted in the drawing; null when the system does not allow that.
CMatTable* getCadPlattenSatz(const CBauteilElementFHK& element);
/// Whether the list holds such plates. They stand in for those that the zones would compute.
bool sindPlattenAusCad(const CMatArtikelListe& liste);

/// Lets the user edit the list; it is unchanged unless they confirm, which it answers.
bool editFlaechenanteile(const CBauteilElementFHK* element, CMatArtikelListe& liste, double abstand,
                         const AnteilFlaeche& flaeche);
