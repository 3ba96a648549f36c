/*
 * Numbers the controls of the room page and declares its builder.
 */
#pragma once

#include "framework/Form.h"

namespace RaumForm {

enum Control {
    // Ids ending in Titel belong to captions, so a caption can be addressed apart from its value;
    // Ueberdeckung has no such id.
    BereinigteLastTitel = 1062,
    BereinigteLast = 1143,
    LastEingabe = 1122,
    SollLeistungTitel = 1064,
    SollLeistung = 1142,
    HeizkoerperTitel = 1063,
    LeistungHeizkoerper = 1144,
    IstLeistungTitel = 1067,
    IstLeistung = 1145,
    Ueberdeckung = 1061,
    RaumTemperatur = 1156,
    MasseInnen = 1076,
    MasseAussen = 1075,
    RaumMasse = 1077,
    Raumthermostat = 1019,
    GlobaleEinstellung = 1021,
    Ansichtsoptionen = 1032,
};

FormTemplate create();

} // namespace RaumForm
