#pragma once

// How a circuit zone is laid, as both its metadata tree and its drawing tree tell it.

#include "pendrix/Text.h"

class CKreisZone;
class CLeaf;

/// In m; all 0 without a build-up.
struct AufbauHoehen
{
    double daemmung = 0;
    double rohrschicht = 0; ///< the layers down to and including the one with the pipes
    double rohrUeberBasis = 0;
};

AufbauHoehen getAufbauHoehen(const CKreisZone& zone);
bool istModulSystem(const CKreisZone& zone);
/// Appends the module's length and width, its two values for the CAD, and the path of its block file.
void addModulWerte(CLeaf& leaf, const CKreisZone& zone);
/// The key of the zone's pipe area: its own key up to the first bar. Several zones may share one pipe area.
CString getPipeAreaKey(const CKreisZone& zone);
