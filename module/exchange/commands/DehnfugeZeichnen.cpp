/*
 * Has the user draw an expansion joint in the CAD and then updates the room component that the
 * answer names.
 */
#include "exchange/commands/FhkAcadUtil.h"

#include "drumvik/Cad.h"
#include "exchange/commands/CadAntwort.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "frame/ElementTyp.h"
#include "koravel/ProElement.h"
#include "model/ElexFKHRaumbauteil.h"

bool CFhkAcadUtil::dehnfugeZeichnen()
{
    const CCadScope cad;
    const auto antwort = cadAufrufen("QadraDrawDehnfuge", CNode("leer"));
    if (!antwort)
        return false;

    // When the answer leads to no room component, nothing is updated and the result is still true.
    const CProElement* element = elementZu(*antwort);
    if (CElexFKHRaumbauteil* flaeche = CElexFKHRaumbauteil::von(element))
        flaeche->cadAktualisieren(element->children(ElementTyp::KreisZone), false, CadUpdateFlags::Materialermittlung);
    return true;
}
