/*
 * Numbers the controls of the manifold page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace VerteilerForm {

// The arrow ids run from 1070 to 1073 in another order than the buttons.
enum Control {
    Vorlauf = 1004,
    Name = 1006,
    SchrankSet = 1008,
    LueckenSchliessen = 1032,
    NachUnten = 1070,
    GanzNachOben = 1071,
    NachOben = 1072,
    GanzNachUnten = 1073,
    SchrankSetWaehlen = 1114,
    AnzahlHeizkoerper = 1176,
    MaxAnschluesse = 1177,
};

FormTemplate create();

} // namespace VerteilerForm
