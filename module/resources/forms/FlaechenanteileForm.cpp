#include "resources/forms/FlaechenanteileForm.h"

#include "zestor/ZestorGrid.h"

FormTemplate FlaechenanteileForm::create()
{
    using namespace form;
    // clang-format off
    return {9544, "Flächenanteile Verlegeplatten", column(
        field("Plattentyp", combo(Plattentyp).sorted()),
        grid().width(80).height(18),
        gap(),
        okCancel())};
    // clang-format on
}
