/*
 * Builds a component page from the shared head, captioned "Nummer", three lists side by side and a
 * row of two pictures.
 */
#include "resources/forms/OldFhSystemForm.h"

#include "resources/forms/BauteilKopfForm.h"

FormTemplate OldFhSystemForm::create()
{
    using namespace form;
    // clang-format off
    return {9512, "", column(
        BauteilKopfForm::create("Nummer"),
        row(group("Systemplatten", list(Platten)), group("Rohre", list(Rohre)), group("Estrichkomponente", list(Estriche))),
        row(picture(SystemBild).wide(2), picture(Logo)))};
    // clang-format on
}
