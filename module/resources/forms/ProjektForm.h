/*
 * Numbers the controls of the project page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace ProjektForm {

// A number has meaning within its form alone: 1071 is EstrichZusatzmittel here and in
// SchichtBauteilForm, but Platten in OldFhSystemForm. Within this enum no value may occur twice.
enum Control {
    Bild = 1069,
    Hersteller = 1053,
    Boden = 1059,
    Decke = 1060,
    Wand = 1061,
    Systemgruppe = 1057,
    System = 1051,
    Rohr = 1052,
    Hinzufuegen = 1032,
    Entfernen = 1001,
    Systeme = 1058,
    Systemparameter = 1070,
    EstrichZusatzmittel = 1071,
    Vorlauf = 1215,
    VorlaufAuslegung = 1125,
    MinSpreizung = 1229,
    MaxSpreizung = 1220,
    Ventileinstellung = 1074,
    Grenztemperaturen = 1072,
    VerteilerProEinheit = 1015,
    MaterialDetailliert = 1014,
    Anbindelaenge = 1022,
    Foerderhoehenreserve = 1023,
    RandzonenEigeneKreise = 1016,
    Temperaturen = 1073,
    RWerte = 1075,
    Raumvorlagen = 1077,
};

FormTemplate create();

} // namespace ProjektForm
