/*
 * Builds the page that chooses whether circuits are balanced across all manifolds of a riser or
 * within each manifold.
 */
#include "resources/forms/StrangForm.h"

#include "koravel/views/TavformView.h"

// The bracketed second line of each option tells the user what follows for balancing the manifolds
// themselves.
FormTemplate StrangForm::create()
{
    using namespace form;
    // clang-format off
    return {9533, "", column(
        elementHeading(),
        group("Hydraulischer Abgleich",
            radio(UeberAlleVerteiler, "Kreise über alle Verteiler am Strang abgleichen\n"
                                      "(Verteiler müssen dann nicht untereinander abgeglichen werden)"),
            radio(ProVerteiler, "Kreise nur pro Verteiler abgleichen\n"
                                "(Verteiler müssen dann per Regulierventil o.ä. untereinander abgeglichen werden)")))};
    // clang-format on
}
