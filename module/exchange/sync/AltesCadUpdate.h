#pragma once

// The older update, which exchanges only what the user picks from a menu. `flags` are CadUpdateFlags.

#include <vector>

class CProElement;

/// Updates every room component below the element that has zones, with all that it holds.
void aktualisiereRaumbauteileInCad(const CProElement& element, bool kuehlfall, unsigned flags);

/// Redraws the drawn manifolds that serve the zones among these elements, each once.
void aktualisiereVerteilerInCad(const std::vector<CProElement*>& elemente);
