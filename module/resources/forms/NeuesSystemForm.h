/*
 * Numbers the controls of the new component dialog and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace NeuesSystemForm {

// Hersteller, Boden, Decke, Wand and Systemgruppe have the same numbers as in ProjektForm; System
// and Rohr differ.
enum Control {
    Bild = 1039,
    Hersteller = 1053,
    SystemgruppeTitel = 1075,
    Boden = 1059,
    Decke = 1060,
    Wand = 1061,
    Systemgruppe = 1057,
    System = 1054,
    Rohr = 1055,
};

FormTemplate create();

} // namespace NeuesSystemForm
