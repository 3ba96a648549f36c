/*
 * Numbers the controls of the storey page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace GeschossForm {
enum Control {
    Schnellauslegung = 1041,
    Bruestung = 1057,
    Geschosshoehe = 5204,
    ElementDialog = 5205,
};

FormTemplate create();
} // namespace GeschossForm
