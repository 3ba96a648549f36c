/*
 * Numbers the controls of the element choice and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace VorauswahlForm {

enum Control { Bild = 1039, Baum = 1066, Systemvorauswahl = 1032 };

FormTemplate create();

} // namespace VorauswahlForm
