/*
 * Builds the dialog for a new supply line: the circuit to connect, picked from a tree, and the
 * line's length in the room.
 */
#include "resources/forms/ZuleitungForm.h"

#include "resources/Bitmap.h"

// Both trees have the same size, and StrangBaum starts hidden, so one can take the other's place.
FormTemplate ZuleitungForm::create()
{
    using namespace form;
    // clang-format off
    return {9537, "Neue Zuleitung", column(
        "Wählen Sie den Kreis, der angebunden werden soll:",
        tabs(Reiter),
        tree(GeschossBaum).width(60).height(18),
        tree(StrangBaum).width(60).height(18).hidden(),
        gap(),
        row("Länge der Zuleitung im aktuellen Raum:", number(Laenge), "m", "(einfache Länge!)", space()),
        gap(),
        okCancel(pictureButton(MassAusCad, Bitmap::MassAusCad, "Maß aus CAD abgreifen"),
                 label("F9 - Maß aus CAD abgreifen")))};
    // clang-format on
}
