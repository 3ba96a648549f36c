/*
 * Builds the room page: room data and power balance side by side, the table below, and a last line
 * with key hints and the view options. The room's dimensions are read-only text with a button for
 * editing them.
 */
#include "resources/forms/RaumForm.h"

#include "koravel/views/TavformView.h"
#include "resources/Bitmap.h"
#include "zestor/ZestorGrid.h"

FormTemplate RaumForm::create()
{
    using namespace form;
    // clang-format off
    const Item raum = group("Raum",
        row(elementHeading(), field("Temperatur", number(RaumTemperatur, "°C").width(5))),
        row(field("Innen", edit(MasseInnen).readOnly().width(11)), "m", gap(),
            field("Außen", edit(MasseAussen).readOnly().width(11)), "m", moreButton(RaumMasse, "Raummaße bearbeiten")),
        row(field("Thermostat", combo(Raumthermostat).sorted()), check(GlobaleEinstellung, "globale Einstellung")));

    // Gives the five power fields one unit and width; the unscoped Control values convert to int
    // by themselves.
    const auto leistung = [](int id) { return number(id, "W").width(6); };
    // SollLeistung is the one power that can be typed; the others are read-only. The sign of
    // Ueberdeckung is easily misread: 1000 W wanted and 900 W delivered is a shortfall, shown as
    // positive.
    const Item bilanz = group("Leistungsbilanz", row(
        column(field(BereinigteLastTitel, "bereinigte Heizlast Phi*",
                     row(leistung(BereinigteLast).readOnly(),
                         pictureButton(LastEingabe, Bitmap::Taschenrechner, "Last aus der Raumfläche bestimmen"))),
               field(SollLeistungTitel, "Phi-Soll Flächenheizung", leistung(SollLeistung))),
        column(field(HeizkoerperTitel, "Phi-ist Heizkörper", leistung(LeistungHeizkoerper).readOnly()),
               field(IstLeistungTitel, "Phi-ist Flächenheizung", leistung(IstLeistung).readOnly()),
               field("Unter-/Überdeckung",
                     leistung(Ueberdeckung).readOnly().tip("Positiv: Es fehlt Leistung. Negativ: Es ist zu viel.")))));

    // The key hints are plain text and bind no keys.
    return {9517, "", column(
        row(raum.wide(), bilanz.wide(0)).tall(0),
        grid(),
        row(note("F5 hinzufügen   ·   F6 löschen   ·   F8 Auswahl").wide(), button(Ansichtsoptionen, "Ansichtsoptionen...")))};
    // clang-format on
}
