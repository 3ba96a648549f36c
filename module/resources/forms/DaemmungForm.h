#pragma once

#include "framework/Form.h"

namespace DaemmungForm {

enum Control {
    Bild = 1174,
    Gleichartig = 1055,
    NichtGleichartig = 1056,
    Unbeheizt = 1004,
    Aussenluft = 1005,
    Erdreich = 1006,
    Zurueck = 1038,
    Option = 9705,
    Weiter = 1044,
    WertHeizen = 1068,
    WertKuehlen = 9704,
    ZeichnungNachCad = 1175,
    BildNachCad = 1176,
};

FormTemplate create();

} // namespace DaemmungForm
