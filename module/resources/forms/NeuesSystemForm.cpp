/*
 * Builds the dialog for a new system component: a picture, the choice of manufacturer, surface and
 * system group, then lists of systems and pipes.
 */
#include "resources/forms/NeuesSystemForm.h"

#include "resources/Bitmap.h"

// SystemgruppeTitel starts hidden, and the two combos explain themselves by tips.
FormTemplate NeuesSystemForm::create()
{
    using namespace form;
    // clang-format off
    return {9536, "Neues Systembauteil", column(
        picture(Bild).width(55).height(11),
        row(combo(Hersteller).tip("Hersteller"),
            label(SystemgruppeTitel, "Systemgruppe").wide().hidden(),
            pictureRadio(Boden, Bitmap::Boden, "Boden"),
            pictureRadio(Decke, Bitmap::Decke, "Decke"),
            pictureRadio(Wand, Bitmap::Wand, "Wand")),
        combo(Systemgruppe).tip("Systemgruppe"),
        "System",
        list(System).height(7),
        "Rohr",
        list(Rohr).height(6),
        gap(),
        okCancel())};
    // clang-format on
}
