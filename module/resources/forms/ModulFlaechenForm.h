/*
 * Numbers the controls of the module dialog and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace ModulFlaechenForm {

// The numbers do not follow the layout: Verlegemuster is 1077, the next field 1024.
enum Control {
    Verlegemuster = 1077,
    Rasterabstand = 1024,
    Laenge = 1029,
    Breite = 1028,
    Modul = 1078,
    Anzahl = 1022,
    Uebernehmen = 1032,
    Entfernen = 1035,
    Baum = 1066,
    GesamtFlaeche = 1027,
    BelegteFlaeche = 1033,
    RestFlaeche = 1034,
    InReihe = 1055,
    Einzeln = 1056,
    Direkt = 1004,
    Tichelmann = 1005,
};

FormTemplate create();

} // namespace ModulFlaechenForm
