/*
 * Numbers the controls of the edge zone dialog and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace RandzoneForm {

enum Control {
    Laenge = 1022,
    Tiefe = 1023,
    Flaeche = 1211,
    Ausfuehrung = 1050,
    MassAusCad = 1058,
};

FormTemplate create();

} // namespace RandzoneForm
