#pragma once

// Quick design: the few values of a row become a designed floor. The caller refreshes the views.

#include "ui/pages/geschoss/RaumHlpStruct.h"

#include <vector>

class CProElement;

/// Whether the pre-selection holds systems for the case. With `fragen` the user may add some when it does not.
bool pruefeSysteme(bool fragen, bool kuehlfall);

/// Adds the floor to a row that has none; true when it has one afterwards.
bool legeFussbodenAn(RaumHlpStruct& zeile, bool kuehlfall);

/// Replaces the floor's occupied and edge zones by new circuits. False when it did not get as far as laying them; a
/// floor without an area or a required output is then switched off.
bool schnellAuslegen(RaumHlpStruct& zeile, bool kuehlfall);

/// Designs every row, and answers how many have circuits as a result.
int alleSchnellAuslegen(std::vector<RaumHlpStruct> zeilen, bool kuehlfall);

/// Moves the floor's circuits that hang directly on a manifold to this one.
void haengeBodenUm(const RaumHlpStruct& zeile, CProElement& verteiler, bool kuehlfall);

/// "3 Räume wurden erfolgreich neu ausgelegt." and the like; a count of 0 has no line.
void meldeAuslegung(int ausgelegt, int nichtAusgelegt);
