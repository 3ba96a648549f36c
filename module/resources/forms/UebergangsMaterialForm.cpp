/*
 * Builds the dialog for transition material: two counts of passages and a joint length in metres.
 */
#include "resources/forms/UebergangsMaterialForm.h"

// The check AusCad is created without a caption.
FormTemplate UebergangsMaterialForm::create()
{
    using namespace form;
    // clang-format off
    return {9547, "Übergangsmaterial", column(
        field("Anzahl der Dehnfugendurchführungen", number(Dehnfugen)),
        field("Anzahl des Türdurchführungen", number(Tueren)),
        field("Länge der Dehnfugen", number(DehnfugenLaenge, "m")),
        gap(),
        check(AusCad, ""),
        gap(),
        okCancel())};
    // clang-format on
}
