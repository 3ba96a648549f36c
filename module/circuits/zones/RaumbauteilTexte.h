#pragma once

#include "pendrix/Text.h"

class CProElement;

/// The insulation case, 1 to 5, for the host's kind of neighbour of a room component.
int getNachbarKlasse(int nachbarArt);

/// What the letter at the start of an insulation mark such as "e2" means; empty for an unknown letter.
CString getNachbarText(const CString& kennzeichen);

/// Names a room component after its length and width, or after its area.
void setzeGroessenName(CProElement* raumbauteil);
