/*
 * Numbers the four controls of the dialog and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace UebergangsMaterialForm {

enum Control { Dehnfugen = 1022, Tueren = 1023, DehnfugenLaenge = 1024, AusCad = 1041 };

FormTemplate create();

} // namespace UebergangsMaterialForm
