/*
 * In the check phase, presets the manifolds below the heat generator, one strand at a time.
 */
#include "model/ElexFKHKessel.h"

#include "koravel/ProElement.h"
#include "model/ElexFKHStrang.h"
#include "model/ElexVerteiler.h"

bool CElexFKHKessel::calculate(int phase)
{
    if (phase != Phase::Pruefen)
        return true;

    for (const CProElement* strang : owner->children(ElementTyp::Strang)) {
        const CElexFKHStrang* daten = CElexFKHStrang::von(strang);
        if (!daten)
            continue;
        // Both maxima belong to the strand, so all its manifolds are preset against the same pair
        // of values, independently of other strands.
        const double maxHeizen = daten->getMaxKreisDruckverlust(false, false);
        const double maxKuehlen = daten->getMaxKreisDruckverlust(true, false);
        for (CElexVerteiler* verteiler : daten->getVerteiler())
            verteiler->berechneVoreinstellung(maxHeizen, maxKuehlen);
    }
    return true;
}
