/*
 * Numbers the lists and pictures of the page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace OldFhSystemForm {

enum Control {
    Platten = 1071,
    Rohre = 1218,
    Estriche = 1219,
    SystemBild = 1041,
    Logo = 1039,
};

FormTemplate create();

} // namespace OldFhSystemForm
