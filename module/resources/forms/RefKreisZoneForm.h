/*
 * Declares the builder alone, as the form defines no ids itself.
 */
#pragma once

#include "framework/Form.h"

namespace RefKreisZoneForm {

FormTemplate create();

} // namespace RefKreisZoneForm
