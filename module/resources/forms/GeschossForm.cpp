/*
 * Builds a page from one row of controls above a table; the heading and the table come from helper
 * calls that take no id.
 */
#include "resources/forms/GeschossForm.h"

#include "koravel/views/TavformView.h"
#include "zestor/ZestorGrid.h"

// The two heights are read-only here; the ElementDialog button offers the editing.
FormTemplate GeschossForm::create()
{
    using namespace form;
    // clang-format off
    return {9515, "", column(
        row(elementHeading(),
            field("Geschosshöhe", number(Geschosshoehe, "@Meter@m").width(4).readOnly()),
            field("Brüstung", number(Bruestung, "@Meter@m").width(4).readOnly()),
            moreButton(ElementDialog, "Daten des Geschosses oder der Wohnung bearbeiten"),
            gap(),
            check(Schnellauslegung, "Schnellauslegung").tip("Jede Eingabe in der Tabelle legt den Raum neu aus")),
        grid())};
    // clang-format on
}
