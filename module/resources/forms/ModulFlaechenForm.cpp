/*
 * Builds the dialog that fills a laying area with modules. The left column picks a module and its
 * count and shows the total, occupied and remaining area, while the right column lists the modules
 * laid. Two radio groups below decide how the partial areas are connected.
 */
#include "resources/forms/ModulFlaechenForm.h"

// Uebernehmen points right towards the list and Entfernen points back, so the columns must keep
// their order. The radios sit in two groups because InReihe or Einzeln is a separate choice from
// Direkt or Tichelmann.
FormTemplate ModulFlaechenForm::create()
{
    using namespace form;
    // clang-format off
    return {9539, "Flächenanteile Verlegeplatten", column(
        row(column(group("Modulauswahl",
                         field("Verlegemuster", combo(Verlegemuster)),
                         field("Rasterabstand [cm]", combo(Rasterabstand)),
                         field("Länge [mm]", combo(Laenge)),
                         field("Breite [mm]", combo(Breite)),
                         field("Modul", combo(Modul).width(48).height(2)),
                         field("Anzahl", number(Anzahl)),
                         row(space(), button(Uebernehmen, "Modul(e) übernehmen >>"))),
                   group("Flächen",
                         field("Gesamt-Verlegefläche", number(GesamtFlaeche, "m²").readOnly()),
                         field("Bereits belegte Fläche", number(BelegteFlaeche, "m²").readOnly()),
                         field("Verbleibende Verlegefläche", number(RestFlaeche, "m²").readOnly())),
                   space()).wide(3),
            group("Verlegte Module",
                  list(Baum).width(34),
                  row(button(Entfernen, "<< Modul entfernen"), space())).wide(2)),
        row(group("Teilflächen",
                  radio(InReihe, "Teilflächen in Reihe schalten"),
                  radio(Einzeln, "Teilflächen einzeln anbinden")).wide(),
            group("Anbindung",
                  radio(Direkt, "Kreisanschluss direkt an den Verteiler"),
                  radio(Tichelmann, "Tichelmannanbindung")).wide()),
        gap(),
        okCancel())};
    // clang-format on
}
