/*
 * Builds a page with number, name and total pipe length of a circuit, the room it supplies and a
 * table.
 */
#include "resources/forms/KreisEingangForm.h"

#include "zestor/ZestorGrid.h"

// The frame around the room choice has an id of its own.
FormTemplate KreisEingangForm::create()
{
    using namespace form;
    // clang-format off
    return {9516, "", column(
        row(field("Nr.", number(Nummer).width(4)),
            field("Name", edit(Name)),
            field("ges. Rohrlänge", number(Rohrlaenge, "m").readOnly())),
        group("Versorgter Raum mit Thermostat", combo(Raum).sorted()).id(RaumRahmen),
        grid())};
    // clang-format on
}
