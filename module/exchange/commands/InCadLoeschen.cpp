// Deleting drawn objects. The keys are cleared whatever the CAD side answers: the object may have been gone already.

#include "exchange/commands/FhkAcadUtil.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "koravel/CadKeys.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaumbauteil.h"

namespace {

// The answer is dropped, so callers cannot tell a failed deletion from a successful one.
void loescheObjekt(const CNode& baum)
{
    cadAufrufen("QadraDeleteFhkElement", baum);
}

// A zone stands for itself, a connection for its zones, a room component for the zones below it.
// Other elements give an empty list.
ZonenListe zonenVon(CProElement& element)
{
    if (auto* zone = elementCast<CKreisZone>(&element))
        return {zone};
    if (const auto* anschluss = elementCast<CKreisEingang>(&element))
        return anschluss->getZonen();
    return element.getTyp() == ElementTyp::Raumbauteil ? element.descendants<CKreisZone>() : ZonenListe();
}

} // namespace

bool CFhkAcadUtil::kreisZoneInCadLoeschen(CKreisZone* zone)
{
    const CString etikett = getElementCADKey(zone, CadSlot::Etikett);
    if (!hatCADElement(zone) && etikett.isEmpty())
        return true;
    const CCadScope cad;
    // Without a connection the keys stay, so the drawn objects can still be found and deleted
    // later.
    if (!cad.istVerbunden())
        return false;

    // The pipe area and the label are deleted independently, since a zone may have just one of
    // them.
    if (hatCADElement(zone))
        loescheObjekt(*zone->pipeAreaBaumErstellen(0));
    if (!etikett.isEmpty())
        cadObjektLoeschen(etikett);
    resetElementCADKey(zone);
    resetElementCADKey(zone, CadSlot::Etikett);
    getAktProjekt()->setModified();
    return true;
}

bool CFhkAcadUtil::verlegeflaecheInCadLoeschen(CProElement* raumbauteil)
{
    const CElexFKHRaumbauteil* flaeche = CElexFKHRaumbauteil::von(raumbauteil);
    if (!flaeche || !hatCADElement(raumbauteil))
        return true;
    const CCadScope cad;
    if (!cad.istVerbunden())
        return false;

    loescheObjekt(*flaeche->cadUpdateBaumErstellen({}, 0));
    resetElementCADKey(raumbauteil);
    getAktProjekt()->setModified();
    return true;
}

bool CFhkAcadUtil::cadElementeLoeschen(const std::vector<CProElement*>& elemente)
{
    // The connection is tested once up front, so a missing one is reported before anything is
    // deleted. The results of the single deletions are not looked at, and null entries are passed
    // over.
    const CCadScope cad;
    if (!cad.istVerbunden())
        return false;
    for (CProElement* element : elemente) {
        if (!element)
            continue;
        for (CKreisZone* zone : zonenVon(*element))
            kreisZoneInCadLoeschen(zone);
        // Returns at once for elements without laying area data, such as would be the case for a
        // connection that was passed only for its zones.
        verlegeflaecheInCadLoeschen(element);
    }
    return true;
}

bool CFhkAcadUtil::elementInCadLoeschen(CProElement* element, bool lastSavedKeys)
{
    // Choosing both functions here keeps reading and clearing on the same set of keys: deleting by
    // the last-saved keys leaves the current ones as they are.
    const auto getKey = lastSavedKeys ? &getElementLastSavedCADKey : &getElementCADKey;
    const auto resetKey = lastSavedKeys ? &resetElementLastSavedCADKey : &resetElementCADKey;
    const CString objekt = getKey(element, CadSlot::Objekt);
    const CString etikett = getKey(element, CadSlot::Etikett);
    if (objekt.isEmpty() && etikett.isEmpty())
        return false;
    const CCadScope cad;
    if (!cad.istVerbunden())
        return false;

    if (!objekt.isEmpty()) {
        // The node is built by hand around the key that was read, since a last-saved key can
        // differ from the one the element has now.
        CNode baum("Element");
        baum.AddLeaf("ProEl", element->getId());
        baum.AddLeaf("elementId", objekt);
        loescheObjekt(baum);
    }
    if (!etikett.isEmpty())
        cadObjektLoeschen(etikett);
    resetKey(element, CadSlot::Objekt);
    resetKey(element, CadSlot::Etikett);
    getAktProjekt()->setModified();
    return true;
}
