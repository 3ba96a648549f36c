/*
 * Builds the edge zone dialog, whose first row reads as a sum: 4 m X 1 m = 4 m².
 */
#include "resources/forms/RandzoneForm.h"

#include "resources/Bitmap.h"

// Flaeche is not read-only, so it takes input like the two lengths.
FormTemplate RandzoneForm::create()
{
    using namespace form;
    // clang-format off
    return {9546, "Randzone", column(
        row(field("Länge", number(Laenge, "m")), gap(), "X", gap(),
            field("Tiefe", number(Tiefe, "m")), gap(), "=", gap(),
            field("Fläche", number(Flaeche, "m²"))),
        field("Ausführung", combo(Ausfuehrung)),
        gap(),
        okCancel(pictureButton(MassAusCad, Bitmap::MassAusCad, "Maß aus CAD abgreifen"),
                 label("F9 - Maß aus CAD abgreifen")))};
    // clang-format on
}
