/*
 * Builds the dialog for choosing a system element from a tree below a picture, with an extra
 * button beside OK and Cancel.
 */
#include "resources/forms/VorauswahlForm.h"

FormTemplate VorauswahlForm::create()
{
    using namespace form;
    // clang-format off
    return {9503, "Wählen Sie ein Systemelement", column(
        picture(Bild).width(70).height(11),
        tree(Baum).height(10),
        gap(),
        okCancel(button(Systemvorauswahl, "Systemvorauswahl")))};
    // clang-format on
}
