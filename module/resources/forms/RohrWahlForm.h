/*
 * Numbers the tree of the pipe choice and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace RohrWahlForm {

enum Control {
    Baum = 1070,
};

FormTemplate create();

} // namespace RohrWahlForm
