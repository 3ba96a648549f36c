#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

/// One dimension of a Tichelmann connection's pipe system.
struct CFkhRohr
{
    MatRecord satz = 0;             ///< Its entry in the pipe system, which is also the article that is ordered.
    MatRecord artikel = 0;          ///< The connection kind of its ends.
    int dn = 0;                     ///< Nominal width.
    double aussendurchmesser = 0.0; ///< mm
    double innendurchmesser = 0.0;  ///< mm
    double rauheit = 0.0;           ///< mm
    int wert4 = 0;                  ///< Catalogue column 4; only stored.
    int wert5 = 0;                  ///< Catalogue column 5; only stored.
    CString bezeichnung;
    MatRecord listenSatz = 0; ///< Its record in "Rohrliste".
};
