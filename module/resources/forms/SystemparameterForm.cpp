/*
 * Builds the page for the parameters of a system: the shared head, then design limits and manifold
 * defaults stacked on the left and the pipe rolls on the right.
 */
#include "resources/forms/SystemparameterForm.h"

#include "resources/forms/BauteilKopfForm.h"

FormTemplate SystemparameterForm::create()
{
    using namespace form;
    // clang-format off
    const Item auslegung = group("Auslegung",
        field("maximale Kreislänge", number(Kreislaenge, "m")),
        field("maximaler Druckverlust", number(Druckverlust, "mbar")),
        field("Rohrabstand minimal", combo(AbstandMin)),
        field("Rohrabstand maximal", combo(AbstandMax)),
        field("Verlegeplattenmaße", row(number(PlattenMass1), "X", number(PlattenMass2, "mm"))));

    // The number of connections is read-only. Cabinet set and control component are text boxes,
    // each paired with a button that opens the choice.
    const Item vorgaben = group("Verteiler und Regelung",
        field("Verteiler-\nSchrank-Set", row(textBox(SchrankSet).width(30), moreButton(SchrankSetWaehlen, "Verteiler-Schrank-Set wählen"))),
        field("Maximale Anzahl Anschlüsse ", number(Anschluesse).readOnly()),
        field("Regel-\nkomponente", row(textBox(Regelung), moreButton(RegelungWaehlen, "Einzelraumregelung wählen"))));

    // Rollenaufteilung stands first because the list and the rules below it describe how circuits
    // are cut from rolls.
    const Item rollen = group("Rohrrollen",
        check(Rollenaufteilung, "Rollenaufteilung"),
        list(Rollen).height(5),
        field("Mindestens eine Rolle pro ...", combo(RolleProEinheit)),
        check(Reihenfolge, "Reihenfolge der Kreise beachten"),
        check(Stueckelung, "Stückelung der Kreise zulassen"));
    // clang-format on

    return {9511, "", column(BauteilKopfForm::create(), row(column(auslegung, vorgaben), rollen).tall(0))};
}
