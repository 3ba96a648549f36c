#pragma once

class CBauteilElementFHK;

// The insulation that was set last on any surface with a build-up, for the next surface that gets it. It is not stored.

void setGemerkteAuswahl(CBauteilElementFHK* bauteil, int typ, int option);
/// False, with the outputs untouched, when nothing is remembered.
bool getGemerkteAuswahl(const CBauteilElementFHK* bauteil, int& typ, int& option);
