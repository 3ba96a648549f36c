/*
 * Builds a page with the name of a circuit zone and a note that its values stand on the room's
 * page.
 */
#include "resources/forms/RefKreisZoneForm.h"

#include "koravel/views/TavformView.h"

FormTemplate RefKreisZoneForm::create()
{
    using namespace form;
    // clang-format off
    return {9540, "", column(
        field("Name", edit(kElementNameControl).readOnly()),
        note("Die Werte der Kreiszone stehen auf der Seite ihres Raums. „Gehe zum Element“ führt dorthin."))};
    // clang-format on
}
