/*
 * Numbers the controls of the Tichelmann page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace TichelmannForm {

// The heading and the table bring their own controls and have no entry here.
enum Control {
    MaxRWert = 1022,
    MaxGeschwindigkeit = 1023,
    MaxAbweichung = 1024,
    Rohrsystem = 1025,
    Dimension = 1026,
    Raum = 1027,
    DimensionWaehlen = 1031,
    RohrsystemWaehlen = 1032,
    DurchgehendeDimension = 1037,
};

FormTemplate create();

} // namespace TichelmannForm
