/*
 * Numbers the controls of the calculation page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace SchichtBauteilInternForm {

// The shared head brings its own ids, which must not collide with these.
enum Control {
    Belag = 1027,
    Wandstaerke = 1026,
    RohrLambda = 1042,
    MantelLambda = 1046,
    MantelDicke = 1048,
    RohrDurchmesser = 1059,
    MantelDurchmesser = 1060,
    Korrektur1 = 1051,
    Korrektur2 = 1053,
    Korrektur3 = 1055,
    Teilung = 1057,
    Kuehlfall = 1017,
    Kreislaenge = 1229,
    Druckverlust = 1231,
    MaxVorlauf = 1015,
    MinVorlauf = 1016,
};

FormTemplate create();

} // namespace SchichtBauteilInternForm
