/*
 * Builds a dialog that offers the pipes as a tree to choose from.
 */
#include "resources/forms/RohrWahlForm.h"

FormTemplate RohrWahlForm::create()
{
    using namespace form;
    // clang-format off
    return {9542, "Rohrauswahl", column(
        tree(Baum).width(48).height(16),
        okCancel())};
    // clang-format on
}
