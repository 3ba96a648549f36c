/*
 * Numbers the insulation controls and the additive button and declares the page's builder.
 */
#pragma once

#include "framework/Form.h"

namespace SchichtBauteilForm {

enum Control {
    EstrichZusatzmittel = 1071,
    DaemmVariante = 1021,
    DaemmOption = 1023,
    VorigeOption = 1038,
    NaechsteOption = 1044,
};

FormTemplate create();

} // namespace SchichtBauteilForm
