#include "resources/forms/DimensionWahlForm.h"

#include "zestor/ZestorGrid.h"

FormTemplate DimensionWahlForm::create()
{
    using namespace form;
    // clang-format off
    return {9543, "Dimensionsauswahl", column(
        grid().width(70).height(14),
        okCancel())};
    // clang-format on
}
