/*
 * Builds the dialog for designing the flow temperature. It runs from the inputs, such as covering,
 * heat flux, room temperature and spread, down to a table of results and the temperature finally
 * chosen.
 */
#include "resources/forms/VorlaufAuslegungForm.h"

#include "resources/Bitmap.h"

// The table pairs a pipe spacing in cm with a flow temperature in °C. Heizlast is a label created
// without text.
FormTemplate VorlaufAuslegungForm::create()
{
    using namespace form;
    // clang-format off
    return {9548, "Vorlauftemperatur-Auslegung", column(
        row(field("System", combo(System).sorted().width(50))),
        field("R-Wert Oberbodenbelag (F8):", number(RWert, "m²K/W")),
        group("Ergebnisse aus Heizlast", label(Heizlast)),
        field("Maximale Wärmestromdichte:",
              row(number(Waermestromdichte, "W/m²"),
                  pictureButton(LeistungWaehlen, Bitmap::Taschenrechner, "Wärmestromdichte wählen"))),
        field("Raumtemperatur:", number(Raumtemperatur, "°C")),
        field("Spreizung der Aufenthaltszone", number(Spreizung, "@Kelvin@K")),
        field("Auslegungs- Vorlauftemperaturen", table(Abstaende, {"RA\ncm", "tv\n°C"}).height(12)),
        field("gewählte Vorlauftemperatur", number(Vorlauf, "°C")),
        gap(),
        okCancel())};
    // clang-format on
}
