/*
 * Numbers the controls of the circuit page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace KreisEingangForm {

enum Control {
    Name = 1006,
    Rohrlaenge = 1022,
    Raum = 1023,
    Nummer = 1067,
    RaumRahmen = 1072,
};

FormTemplate create();

} // namespace KreisEingangForm
