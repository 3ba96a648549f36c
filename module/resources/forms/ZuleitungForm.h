/*
 * Numbers the controls of the supply line dialog and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace ZuleitungForm {

enum Control {
    Reiter = 1042,
    StrangBaum = 1044,
    GeschossBaum = 1046,
    Laenge = 1022,
    MassAusCad = 1058,
};

FormTemplate create();

} // namespace ZuleitungForm
