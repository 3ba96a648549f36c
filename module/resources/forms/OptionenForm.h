/*
 * Numbers the two labelling fields and declares the page's builder.
 */
#pragma once

#include "framework/Form.h"

namespace OptionenForm {

enum Control { KreisBeschrifter = 1022, VerteilerBeschrifter = 1023 };

FormTemplate create();

} // namespace OptionenForm
