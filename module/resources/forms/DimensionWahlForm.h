#pragma once

#include "framework/Form.h"

namespace DimensionWahlForm {

FormTemplate create();

} // namespace DimensionWahlForm
