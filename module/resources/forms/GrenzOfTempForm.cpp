/*
 * Builds the dialog for the limit surface temperatures of floors, ceilings, walls, bathroom floors
 * and edge zones, entered in °C.
 */
#include "resources/forms/GrenzOfTempForm.h"

// Standard is handed to okCancel, so it joins the closing buttons and not the fields.
FormTemplate GrenzOfTempForm::create()
{
    using namespace form;
    // clang-format off
    return {9538, "Grenz-Oberflächentemperaturen", column(
        field("Fußböden", number(Boden, "°C")),
        field("Decken", number(Decke, "°C")),
        field("Wände", number(Wand, "°C")),
        gap(),
        field("Fußböden in Bädern", number(Bad, "°C")),
        field("Fußböden in Randzonen", number(Randzone, "°C")),
        gap(),
        check(Zuleitungen, "Temperaturüberschreitungen in Zuleitungen bei der Auslegung berücksichtigen."),
        gap(),
        okCancel(button(Standard, "Standard")))};
    // clang-format on
}
