/*
 * Hands each laying area its update in up to two rounds with one calculation of the project
 * between them, and picks the areas and manifolds that an update concerns. The bits in the flags
 * decide which rounds run: without a fetching bit nothing is calculated here. The functions that
 * talk to the CAD hold a CCadScope for their whole run.
 */
#include "exchange/sync/AltesCadUpdate.h"

#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "koravel/Berechnung.h"
#include "koravel/CadKeys.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"

#include <unordered_set>

void aktualisiereInCad(const std::vector<CadUpdateFlaeche>& flaechen, bool kuehlfall, unsigned flags)
{
    // What is fetched changes the design: a manifold's sum and the valve settings of all its circuits follow from it.
    constexpr unsigned kHolen = CadUpdateFlags::Flaechenermittlung | CadUpdateFlags::Anbindung;
    const CCadScope cad;
    if (flags & kHolen) {
        for (const auto& [flaeche, elemente] : flaechen)
            flaeche->cadAktualisieren(elemente, kuehlfall, flags & kHolen);
        berechneProjekt();
    }
    // With flags of 0x0B the first round gets 0x08 and this one 0x03. Materialermittlung is not
    // part of kHolen, so it runs here, after the calculation.
    if (flags & ~kHolen) {
        for (const auto& [flaeche, elemente] : flaechen)
            flaeche->cadAktualisieren(elemente, kuehlfall, flags & ~kHolen);
    }
}

void aktualisiereRaumbauteileInCad(const CProElement& element, bool kuehlfall, unsigned flags)
{
    std::vector<CadUpdateFlaeche> flaechen;
    for (CProElement* raumbauteil : element.descendants(ElementTyp::Raumbauteil)) {
        CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
        // A component that does not hang directly below a room is passed over, as is one without a
        // zone.
        if (daten && raumbauteil->findNextChild(ElementTyp::KreisZone) && raumbauteil->getParent() &&
            raumbauteil->getParent()->getTyp() == ElementTyp::Raum)
            flaechen.emplace_back(daten, raumbauteil->children());
    }
    aktualisiereInCad(flaechen, kuehlfall, flags);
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
        // The insertion fails for a manifold that was already handled, so five zones on one
        // manifold cause a single redraw.
        if (CElexVerteiler* daten = CElexVerteiler::von(verteiler); daten && erledigt.insert(verteiler).second)
            daten->inCadZeichnen(false);
    }
}
