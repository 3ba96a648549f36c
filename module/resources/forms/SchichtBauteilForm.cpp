/*
 * Builds the page for a layered component: the shared head, the insulation choice, the table of
 * layers with its buttons, and a picture of the layers.
 */
#include "resources/forms/SchichtBauteilForm.h"

#include "koravel/views/BauteilView.h"
#include "resources/Bitmap.h"
#include "resources/forms/BauteilKopfForm.h"

// DaemmOption is read-only; the picture buttons on either side step to the previous or next
// option.
FormTemplate SchichtBauteilForm::create()
{
    using namespace form;
    // clang-format off
    return {9502, "", column(
        BauteilKopfForm::create(),
        row(field("Dämm-Variante", combo(DaemmVariante).width(26).wide(0)),
            field("Dämm-Option", row(pictureButton(VorigeOption, Bitmap::Zurueck, "Vorige Dämm-Option"),
                                     number(DaemmOption).width(4).readOnly(),
                                     pictureButton(NaechsteOption, Bitmap::Weiter, "Nächste Dämm-Option"))),
            space(),
            button(EstrichZusatzmittel, "Estrich-Zusatzmittel...")),
        grid().tall(4),
        schichtKnoepfe(),
        schichtBild().tall(3))};
    // clang-format on
}
