/*
 * Numbers the tree of the regulation choice and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace RegelungWahlForm {

enum Control {
    Baum = 1066,
};

FormTemplate create();

} // namespace RegelungWahlForm
