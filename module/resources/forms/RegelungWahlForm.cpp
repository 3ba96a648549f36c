/*
 * Builds a dialog that offers the regulations as a tree to choose from.
 */
#include "resources/forms/RegelungWahlForm.h"

FormTemplate RegelungWahlForm::create()
{
    using namespace form;
    // clang-format off
    return {9527, "Regelung wählen", column(
        tree(Baum).width(40).height(12),
        okCancel())};
    // clang-format on
}
