/*
 * Builds the optimisation page: flow temperature, two functions for the marked rows, a display
 * switch and the table that holds those rows.
 */
#include "resources/forms/OptimierungForm.h"

#include "zestor/ZestorGrid.h"

// BereichAnzeigen offers the range of values in place of the text "var".
FormTemplate OptimierungForm::create()
{
    using namespace form;
    // clang-format off
    return {9552, "", column(
        row(group("Vorlauftemperatur", row(number(Vorlauf, "°C"), space())).wide(0),
            group("Optimierungsfunktionen für markierte Zeilen",
                  row(button(Verlegeabstaende, "Verlegeabstände"), button(AnzahlKreise, "Anzahl der Kreise"))),
            group("Anzeige", check(BereichAnzeigen, "Wertebereich statt \"var\"")).wide(0),
            space()),
        grid())};
    // clang-format on
}
