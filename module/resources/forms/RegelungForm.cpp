/*
 * Builds a page with number, name and control component of a regulation above a table; the
 * component is chosen through the button beside it.
 */
#include "resources/forms/RegelungForm.h"

#include "zestor/ZestorGrid.h"

FormTemplate RegelungForm::create()
{
    using namespace form;
    // clang-format off
    return {9525, "", column(
        field("Nr.", row(number(Nummer).width(4), field("Name", edit(Name)))),
        field("Regel-\nkomponente", row(textBox(Regelkomponente),
                                        moreButton(RegelkomponenteWaehlen, "Einzelraumregelung wählen"))),
        grid())};
    // clang-format on
}
