/*
 * Numbers the controls of the regulation page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace RegelungForm {

enum Control {
    Name = 1006,
    Regelkomponente = 1007,
    RegelkomponenteWaehlen = 1016,
    Nummer = 1067,
};

FormTemplate create();

} // namespace RegelungForm
