/*
 * Numbers the controls of the system parameter page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace SystemparameterForm {

// SchrankSet, SchrankSetWaehlen and 1177 recur in VerteilerForm, Regelung's 1007 and 1016 in
// RegelungForm.
enum Control {
    Kreislaenge = 1223,
    Druckverlust = 1224,
    AbstandMin = 1228,
    AbstandMax = 1232,
    PlattenMass1 = 1225,
    PlattenMass2 = 1226,
    SchrankSet = 1008,
    SchrankSetWaehlen = 1114,
    Anschluesse = 1177,
    Regelung = 1007,
    RegelungWaehlen = 1016,
    Rollenaufteilung = 1042,
    Rollen = 1095,
    RolleProEinheit = 1096,
    Reihenfolge = 1041,
    Stueckelung = 1043,
};

FormTemplate create();

} // namespace SystemparameterForm
