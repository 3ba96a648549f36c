/*
 * Numbers the controls of the flow temperature dialog and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace VorlaufAuslegungForm {

enum Control {
    System = 1051,
    RWert = 9703,
    Heizlast = 1130,
    Waermestromdichte = 1023,
    LeistungWaehlen = 1122,
    Raumtemperatur = 1025,
    Spreizung = 1024,
    Abstaende = 1164,
    Vorlauf = 1245,
};

FormTemplate create();

} // namespace VorlaufAuslegungForm
