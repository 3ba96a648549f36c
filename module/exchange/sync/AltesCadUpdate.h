#pragma once

// The older update, which exchanges only what the user picks from a menu. `flags` are CadUpdateFlags.

#include <utility>
#include <vector>

class CElexFKHRaumbauteil;
class CProElement;

/// A laying area with the zones and child components that go with its update.
using CadUpdateFlaeche = std::pair<CElexFKHRaumbauteil*, std::vector<CProElement*>>;

/// Updates the laying areas. Areas and connections are fetched for all of them first, and the project is calculated
/// then, so that the results and labels that go to the drawing are those of the fetched areas.
void aktualisiereInCad(const std::vector<CadUpdateFlaeche>& flaechen, bool kuehlfall, unsigned flags);

/// Updates every room component below the element that has zones, with all that it holds.
void aktualisiereRaumbauteileInCad(const CProElement& element, bool kuehlfall, unsigned flags);

/// Redraws the drawn manifolds that serve the zones among these elements, each once.
void aktualisiereVerteilerInCad(const std::vector<CProElement*>& elemente);
