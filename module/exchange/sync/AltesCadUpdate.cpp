#include "exchange/sync/AltesCadUpdate.h"

#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "koravel/CadKeys.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"

#include <unordered_set>

void aktualisiereRaumbauteileInCad(const CProElement& element, bool kuehlfall, unsigned flags)
{
    const CCadScope cad;
    for (CProElement* raumbauteil : element.descendants(ElementTyp::Raumbauteil)) {
        CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
        if (daten && raumbauteil->findNextChild(ElementTyp::KreisZone) && raumbauteil->getParent() &&
            raumbauteil->getParent()->getTyp() == ElementTyp::Raum)
            daten->cadAktualisieren(raumbauteil->children(), kuehlfall, flags);
    }
}

void aktualisiereVerteilerInCad(const std::vector<CProElement*>& elemente)
{
    const CCadScope cad;
    std::unordered_set<const CProElement*> erledigt;
    for (CProElement* element : elemente) {
        const auto* zone = elementCast<CKreisZone>(element);
        const CProElement* verteiler = zone ? zone->getVerteiler() : nullptr;
        if (!hatCADElement(verteiler) || verteiler->getTyp() != ElementTyp::Verteiler)
            continue;
        if (CElexVerteiler* daten = CElexVerteiler::von(verteiler); daten && erledigt.insert(verteiler).second)
            daten->inCadZeichnen(false);
    }
}
