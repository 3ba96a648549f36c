/*
 * Builds a page with the calculation values of a layered component. Below the shared head stand
 * the inputs of the calculation beside the pipe data, and under them the manufacturer's limits.
 * Unlike the first group, the other two are read-only throughout.
 */
#include "resources/forms/SchichtBauteilInternForm.h"

#include "resources/forms/BauteilKopfForm.h"

FormTemplate SchichtBauteilInternForm::create()
{
    using namespace form;
    // One caption serves three fields, so on screen they differ by position alone: Korrektur1,
    // Korrektur2 and Korrektur3 from top to bottom.
    constexpr auto kKorrektur = "exp. Korrekturfaktor nach T2 Abschn. 7";
    // clang-format off
    const Item berechnung = group("Berechnung",
        field("R-Wert Oberbelag", number(Belag, "m²K/W")),
        field(kKorrektur, number(Korrektur1)),
        field(kKorrektur, number(Korrektur2)),
        field(kKorrektur, number(Korrektur3)),
        field("Teilung bzw.VA", button(Teilung, "...")),
        check(Kuehlfall, "Ergebnisse für den Kühlfall"));

    // Lengths are in metres, even small ones: a wall of 2 mm reads 0.002.
    const Item rohr = group("Rohr",
        field("Außendurchmesser Rohr", number(RohrDurchmesser, "m").readOnly()),
        field("Wandstärke Rohr", number(Wandstaerke, "m").readOnly()),
        field("Wärmeleitfähigkeit Rohr", number(RohrLambda, "W/mK").readOnly()),
        field("Außendurchmesser zus. Ummantelung", number(MantelDurchmesser, "m").readOnly()),
        field("Dicke der Ummantelung", number(MantelDicke, "m").readOnly()),
        field("Wärmeleitfähigkeit zus. Ummantelung", number(MantelLambda, "W/mK").readOnly()));

    // The flow limits run in opposite directions: a maximum for heating and a minimum for cooling.
    const Item vorgaben = group("Herstellervorgaben",
        field("maximal zul. Kreislänge", number(Kreislaenge, "m").readOnly()),
        field("maximal zul. Druckverlust", number(Druckverlust, "mbar").readOnly()),
        field("Maximale Vorlauftemperatur Heizen", number(MaxVorlauf, "°C").readOnly()),
        field("Minimale Vorlauftemperatur Kühlen", number(MinVorlauf, "°C").readOnly()));
    // clang-format on

    return {9523, "", column(BauteilKopfForm::create("Nr.", true), row(berechnung, rohr), vorgaben)};
}
