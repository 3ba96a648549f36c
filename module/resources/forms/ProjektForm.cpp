/*
 * Builds the project page in three parts from left to right: the choice of a system, the arrow
 * buttons, and the list of preselected systems with the general defaults. Each group is first made
 * as a local Item and then placed, so the final row shows the arrangement at a glance. The tab
 * order is set last, on the finished page.
 */
#include "resources/forms/ProjektForm.h"

#include "resources/Bitmap.h"

FormTemplate ProjektForm::create()
{
    using namespace form;
    // clang-format off
    const Item auswahl = group("Systemauswahl",
        picture(Bild).height(4),
        field("Hersteller", combo(Hersteller).width(26)),
        field("Boden/Decke/Wand", row(pictureRadio(Boden, Bitmap::Boden, "Boden"),
                                      pictureRadio(Decke, Bitmap::Decke, "Decke"),
                                      pictureRadio(Wand, Bitmap::Wand, "Wand"))),
        field("Systemgruppe", combo(Systemgruppe)),
        field("System", combo(System)),
        field("Rohr", combo(Rohr)));

    // Both buttons start disabled and do nothing until other code enables them. The gap above
    // moves them down from the top edge, between the two groups they link.
    const Item pfeile = column(
        gap().height(3),
        button(Hinzufuegen, ">>").tip("System in die Vorauswahl aufnehmen").disabled(),
        button(Entfernen, "<<").tip("System aus der Vorauswahl entfernen").disabled());

    // The buttons below the list open further settings, as their dots announce.
    const Item systeme = group("Systeme",
        list(Systeme),
        row(button(Systemparameter, "Systemparameter...."), button(EstrichZusatzmittel, "Estrich-Zusatzmittel...")));

    // The flow temperature is in °C, but the spread is a difference and so in Kelvin: 35 °C flow
    // and 30 °C return make 5 K.
    const Item voreinstellungen = group("Allgemeine Voreinstellungen",
        field("Auslegungs-Vorlauftemperatur",
              row(number(Vorlauf, "°C"),
                  pictureButton(VorlaufAuslegung, Bitmap::Taschenrechner, "Vorlauftemperatur-Auslegung"))),
        field("Spreizung", row(field("min.", number(MinSpreizung, "@Kelvin@K").width(4)),
                               field("max.", number(MaxSpreizung, "@Kelvin@K").width(4)))),
        field("Ventileinstellungen", combo(Ventileinstellung)),
        field("Mittlere Anbindelänge an Verteiler (Vor+Rücklauf)", number(Anbindelaenge, "m")),
        field("Förderhöhenreserve bei Pumpensystemen", number(Foerderhoehenreserve, "m")),
        check(VerteilerProEinheit, "Mindestens ein Verteiler pro Wohnung/Geschoss"),
        row(check(MaterialDetailliert, "Material detailliert ausweisen"), space(),
            button(Grenztemperaturen, "Grenz-Oberflächentemperaturen...")));

    const Item schnellauslegung = group("Schnellauslegung",
        check(RandzonenEigeneKreise, "Randzonen immer als eigenständige Kreise"));

    // This group and schnellauslegung stand in the left column, ahead of the arrows. Their
    // controls are therefore named in tabOrder after Grenztemperaturen, the last button of the
    // defaults; a control added to either group belongs in that list too.
    const Item variablen = group("Projektvariablen",
        row(button(Temperaturen, "Temperaturen"), button(RWerte, "R-Werte"), button(Raumvorlagen, "Raumvorlagen")));
    // clang-format on

    const Item seite = row(column(auswahl, schnellauslegung, variablen), pfeile, column(systeme, voreinstellungen));
    // From the choice of a system, the Tab key leads straight to the button that adds it.
    return {9505, "", seite.tabOrder({Grenztemperaturen, RandzonenEigeneKreise, Temperaturen, RWerte, Raumvorlagen})};
}
