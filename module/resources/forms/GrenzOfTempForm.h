/*
 * Numbers the controls of the limit temperature dialog and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace GrenzOfTempForm {

enum Control {
    Standard = 3,
    Boden = 1073,
    Decke = 1024,
    Wand = 1025,
    Bad = 1026,
    Randzone = 1027,
    Zuleitungen = 1041,
};

FormTemplate create();

} // namespace GrenzOfTempForm
