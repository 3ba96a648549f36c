/*
 * Numbers the controls of the optimisation page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace OptimierungForm {
enum Control {
    Vorlauf = 1004,
    Verlegeabstaende = 1032,
    AnzahlKreise = 1033,
    BereichAnzeigen = 1041,
};

FormTemplate create();
} // namespace OptimierungForm
