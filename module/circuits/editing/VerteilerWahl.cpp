/*
 * Picks the manifold for a new circuit and creates one when no candidate will do. The first
 * circuit in a plant with radiators goes to a strand without them; otherwise the preferred
 * manifold, that of a neighbouring zone and the rest of the plant are tried in this order. A
 * chosen manifold other than the preferred one is then set up: supply temperatures if it is still
 * empty, and an assignment to the storey or flat if it has none. The search can change the plant,
 * as it may remove an empty manifold or add a strand.
 */
#include "circuits/editing/VerteilerWahl.h"

#include "circuits/zones/KreisZone.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

/// Only a heating manifold takes circuits.
CVerteilerElement* alsVerteiler(CProElement* element)
{
    return element && element->getTyp() == ElementTyp::Verteiler ? elementCast<CVerteilerElement>(element) : nullptr;
}

bool hatFreienAbgang(CVerteilerElement* verteiler)
{
    CElexVerteiler* daten = CElexVerteiler::von(verteiler);
    // Without manifold data there is no free outlet, so the search moves on to the next candidate.
    if (!daten)
        return false;
    const int abgaenge = daten->getMaterial(false).getAnzahl();
    // An outlet count of 0 sets no limit. With 8 outlets, 7 children leave one free and 8 leave
    // none.
    return abgaenge == 0 || abgaenge > verteiler->getChildCount();
}

bool passtZurEinheit(const CVerteilerElement& verteiler, int einheitId)
{
    // An id of 0 means that the manifold is not assigned yet and so fits any unit.
    return verteiler.zugeordneteEbeneId == 0 || verteiler.zugeordneteEbeneId == einheitId;
}

CVerteilerElement* neuerVerteiler(CProElement* strang)
{
    return strang ? alsVerteiler(strang->createChild(ElementTyp::Verteiler)) : nullptr;
}

bool istErsterKreisNebenHeizkoerpern(const CProElement& anlage)
{
    return !anlage.findNextElement(ElementTyp::RefKreisZone) && anlage.findNextElement(ElementTyp::Heizkoerper);
}

/// Surface heating runs at lower temperatures than radiators, so it gets a strand without them.
CVerteilerElement* verteilerAbseitsDerHeizkoerper(CProElement& anlage, int einheitId)
{
    // The first strand without radiators settles the matter: either one of its manifolds fits or
    // it gets a new one. Later strands are not looked at.
    for (CProElement* strang : anlage.children(ElementTyp::Strang)) {
        if (!strang->findNextElement(ElementTyp::Heizkoerper)) {
            for (auto* verteiler : strang->descendants<CVerteilerElement>(ElementTyp::Verteiler))
                if (passtZurEinheit(*verteiler, einheitId))
                    return verteiler;
            return neuerVerteiler(strang);
        }
        // On a strand with radiators, the first manifold is removed if nothing is connected to it.
        // One with children stays.
        CProElement* erster = strang->findNextElement(ElementTyp::Verteiler);
        if (erster && !erster->hasChildren())
            destroyElement(erster);
    }
    // Reached only if no strand is free of radiators, which includes a plant without strands.
    CProElement* strang = anlage.createChild(ElementTyp::Strang);
    strang->setBezeichnung("Flächentemperierung"_tr);
    return neuerVerteiler(strang);
}

CVerteilerElement* verteilerDerNachbarzone(const CProElement& raumbauteil, const CKreisZone* zone)
{
    // Starts just before the zone and walks backwards. If the zone comes first or is not found,
    // the walk starts at the last child: index 2 starts at 1, while index 0 among 3 children
    // starts at 2.
    const int platz = raumbauteil.getChildIndex(zone);
    for (int i = (platz > 0 ? platz : raumbauteil.getChildCount()) - 1; i >= 0; --i) {
        const auto* nachbar = elementCast<CKreisZone>(raumbauteil.getChild(i));
        // The nearest heating zone decides, even if it has no manifold; the caller then searches
        // the plant.
        if (nachbar && nachbar->istHeizzone())
            return alsVerteiler(nachbar->getVerteiler());
    }
    return nullptr;
}

/// The last manifold in tree order that may serve the storey or flat.
CVerteilerElement* letzterPassenderVerteiler(const CProElement& oben, int einheitId, bool nurDerEinheit)
{
    for (int i = oben.getChildCount() - 1; i >= 0; --i) {
        // Walks from the last child to the first and descends into everything that is not a
        // manifold itself.
        CProElement* element = oben.getChild(i);
        CVerteilerElement* verteiler = alsVerteiler(element);
        if (!verteiler)
            verteiler = letzterPassenderVerteiler(*element, einheitId, nurDerEinheit);
        if (verteiler && (!nurDerEinheit || passtZurEinheit(*verteiler, einheitId)))
            return verteiler;
    }
    return nullptr;
}

CVerteilerElement* verteilerDerAnlage(CProElement& anlage, int einheitId)
{
    // This variable only decides which strand gets a new manifold: that of the matching but full
    // one, else that of the plant's first manifold, else the first strand.
    CProElement* zuletztGeprueft = anlage.findNextElement(ElementTyp::Verteiler);
    if (auto* verteiler =
            letzterPassenderVerteiler(anlage, einheitId, CElexFKHProjekt::aktuell()->verteilerProEinheit)) {
        if (hatFreienAbgang(verteiler))
            return verteiler;
        zuletztGeprueft = verteiler;
    }
    return neuerVerteiler(zuletztGeprueft ? zuletztGeprueft->getParentOfType(ElementTyp::Strang)
                                          : anlage.findNextElement(ElementTyp::Strang));
}

void richteEin(CVerteilerElement& verteiler, const CProElement* einheit)
{
    // Supply temperatures are set only while nothing is connected, so that existing circuits keep
    // theirs.
    if (!verteiler.hasChildren()) {
        for (const bool kuehlfall : {false, true})
            verteiler.setVorlaufTemperatur(CElexFKHProjekt::aktuell()->getVorlaufTemperatur(kuehlfall), kuehlfall);
    }
    if (!einheit)
        return;
    if (verteiler.zugeordneteEbeneId == 0)
        verteiler.zugeordneteEbeneId = einheit->getId();
    // Only an empty or default name is replaced; a name given by the user stays.
    if (verteiler.getName().isEmpty() || verteiler.getName() == "Unbenannt"_tr)
        verteiler.setBezeichnung(FormatText("Verteiler (%s)"_tr, einheit->getName()));
}

} // namespace

CProElement* findeOderErzeugeVerteiler(CKreisZone* zone, CProElement* raumbauteil, CProElement* bevorzugt)
{
    if (!raumbauteil && zone)
        raumbauteil = zone->getParent();
    CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    if (!raumbauteil || !anlage || !CElexFKHProjekt::aktuell())
        return nullptr;
    const CProElement* einheit = raumbauteil->getParentOfType(getAktProjekt()->getEinheitTyp());
    // Without a storey or flat the id is 0, and then only unassigned manifolds fit.
    const int einheitId = einheit ? einheit->getId() : 0;

    CVerteilerElement* verteiler = nullptr;
    // The radiator case comes first and passes over even the preferred manifold. A preferred
    // manifold with a free outlet is returned as it is, without richteEin, so its temperatures,
    // assignment and name do not change.
    if (istErsterKreisNebenHeizkoerpern(*anlage))
        verteiler = verteilerAbseitsDerHeizkoerper(*anlage, einheitId);
    else if (hatFreienAbgang(alsVerteiler(bevorzugt)))
        return bevorzugt;
    else if (verteiler = verteilerDerNachbarzone(*raumbauteil, zone); !hatFreienAbgang(verteiler))
        verteiler = verteilerDerAnlage(*anlage, einheitId);

    if (verteiler)
        richteEin(*verteiler, einheit);
    return verteiler;
}
