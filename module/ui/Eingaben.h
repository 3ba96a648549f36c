#pragma once

// Entries that several grids take.

#include "pendrix/Text.h"

class CBauteilElementFHK;
class CElexFKHRaumbauteil;
class CKreisEingang;
class CKreisZone;
class CProElement;

inline constexpr double kMaxBelagWiderstand = 0.15; ///< m²K/W

/// Whether the text is "DIN", or a number or project variable within the range of coverings. Tells the user if not.
bool pruefeBelagWiderstand(const CString& text, double toleranz = 0);

/// The manifold that an entry "strand.manifold" names. What is missing is made if the user agrees, for the storey or
/// flat above `versorgt`. Null when the entry is refused.
CProElement* verteilerZuEingabe(const CString& text, const CProElement& versorgt);

/// Lets the user pick another system of the pre-selection for the component; null when cancelled.
CBauteilElementFHK* frageSystem(const CElexFKHRaumbauteil& raumbauteil, bool kuehlfall);

/// Fixes the zone's raster entry; a negative index leaves it to the design. A drawn pipe length no longer counts.
void setzeRaster(CKreisZone& zone, int index);

/// Fixes the circuit's spread in K; 0 leaves it to the design.
void gibSpreizungVor(CKreisEingang& anschluss, bool kuehlfall, double spreizung);
