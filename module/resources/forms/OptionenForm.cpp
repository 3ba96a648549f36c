/*
 * Builds a settings page whose root is a single group with two text fields on labelling.
 */
#include "resources/forms/OptionenForm.h"

FormTemplate OptionenForm::create()
{
    using namespace form;
    // clang-format off
    return {9501, "Flächentemperierung", group("Beschriftung",
        field("Kreis-Beschrifter", edit(KreisBeschrifter)),
        field("Verteiler-Beschrifter", edit(VerteilerBeschrifter)))};
    // clang-format on
}
