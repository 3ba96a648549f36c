/*
 * Builds the page for a Tichelmann connection: heading and supplied room, then limits beside the
 * pipe choice, then the table.
 */
#include "resources/forms/TichelmannForm.h"

#include "koravel/views/TavformView.h"
#include "zestor/ZestorGrid.h"

FormTemplate TichelmannForm::create()
{
    using namespace form;
    // clang-format off
    const Item grenzen = group("Grenzwerte",
        field("maximaler R-Wert", number(MaxRWert, "Pa/m")),
        field("maximale Geschwindigkeit", number(MaxGeschwindigkeit, "m/s")),
        field("Druckverlust-Abweichungen melden ab", number(MaxAbweichung, "%")));

    // Pipe system and dimension cannot be typed; each is picked through the button beside it. The
    // check between them asks for one dimension throughout.
    const Item rohr = group("Rohr",
        field("Rohrsystem", row(edit(Rohrsystem).readOnly(), moreButton(RohrsystemWaehlen, "Rohrsystem wählen"))),
        check(DurchgehendeDimension, "durchgehende Dimension verwenden"),
        field("Dimension", row(edit(Dimension).readOnly(), moreButton(DimensionWaehlen, "Dimension wählen"))));

    return {9530, "", column(
        row(elementHeading(), field("Versorgter Raum mit Thermostat", combo(Raum).sorted())),
        row(grenzen, rohr),
        grid())};
    // clang-format on
}
