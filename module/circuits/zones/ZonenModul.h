#pragma once

#include "ombrell/Katalog.h"

class CKreisZone;

/// The zone's row in the catalogue's module dimensions. It has no cells for a zone that is no module.
MatZeile getModulZeile(const CKreisZone& zone);

/// Makes the zone that module, with its sides and its pressure-loss model. What the catalogue leaves out stays.
void setzeModul(CKreisZone& zone, CMatTable* tabelle, MatRecord modul);
