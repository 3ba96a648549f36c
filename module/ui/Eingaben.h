#pragma once

// Entries that several grids take.

#include "pendrix/Text.h"

class CProElement;

inline constexpr double kMaxBelagWiderstand = 0.15; ///< m²K/W

/// Whether the text is "DIN", or a number or project variable within the range of coverings. Tells the user if not.
bool pruefeBelagWiderstand(const CString& text, double toleranz = 0);

/// The manifold that an entry "strand.manifold" names. What is missing is made if the user agrees, for the storey or
/// flat above `versorgt`. Null when the entry is refused.
CProElement* verteilerZuEingabe(const CString& text, const CProElement& versorgt);
