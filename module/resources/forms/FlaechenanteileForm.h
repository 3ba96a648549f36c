#pragma once

#include "framework/Form.h"

namespace FlaechenanteileForm {

enum Control { Plattentyp = 1023 };

FormTemplate create();

} // namespace FlaechenanteileForm
