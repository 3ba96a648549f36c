#pragma once

#include "module/support/DesignTest.h"

class CTichelmann;

/// A small calculated project in which every print list has something to show.
struct VariedDesign
{
    CVerteilerElement* houseManifold; ///< 35 °C and 16 °C, with a radiator
    CVerteilerElement* officeManifold;
    /// Its floor: a feed line with the bathroom's circuit behind it, a blind area, and an occupied zone.
    Raum* hall;
    Raum* bath;   ///< floor and wall; only heated
    Raum* living; ///< an edge zone with an occupied zone behind it; also cooled
    Raum* office; ///< three circuits on a Tichelmann connection; also cooled
    Raum* studio; ///< concrete core activation in the ceiling; also cooled
    CTichelmann* tichelmann;
};

VariedDesign addVariedDesign();
