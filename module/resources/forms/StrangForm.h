/*
 * Numbers the two balancing options and declares the page's builder.
 */
#pragma once

#include "framework/Form.h"

namespace StrangForm {

enum Control {
    ProVerteiler = 1093,
    UeberAlleVerteiler = 1094,
};

FormTemplate create();

} // namespace StrangForm
