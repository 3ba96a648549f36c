/*
 * Keeps the hydraulic connection of a zone in step after the zone has been copied or moved. A zone
 * with a source gets the source's way rebuilt for it, from the manifold down through connections
 * and references, and links that already have a copy are reused, so zones of one circuit come to
 * share one chain. A zone without a source is only moved to the manifold of the flat or storey it
 * lies in. The field kopieLinkId works in both directions: a copy finds its source through it, and
 * an original finds its copy.
 */
#include "circuits/zones/KreisZone.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/VerteilerWahl.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

/// The flat or storey of a zone, when the project gives each its own manifolds; else null.
const CProElement* einheitMitEigenemVerteiler(const CKreisZone& zone)
{
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    if (!projekt || !projekt->verteilerProEinheit)
        return nullptr;
    return zone.getParentOfType(getAktProjekt()->getEinheitTyp());
}

// Keeps the order of the children, because entsprechenderVerteiler pairs the manifolds of two
// flats by their position in this list.
std::vector<CVerteilerElement*> verteilerDerEinheit(const CProElement& strang, int einheitId)
{
    std::vector<CVerteilerElement*> verteiler = strang.children<CVerteilerElement>(ElementTyp::Verteiler);
    std::erase_if(verteiler, [&](const CVerteilerElement* v) { return v->zugeordneteEbeneId != einheitId; });
    return verteiler;
}

/// The copy of a flat's second manifold is the second manifold of the copied flat.
CProElement* entsprechenderVerteiler(const CVerteilerElement& vorbild, const CProElement& einheit)
{
    // The caller has checked that the model has a parent. Copy and model hang below the same one
    // and differ only in the flat they are assigned to.
    CProElement& strang = *vorbild.getParent();
    const std::vector<CVerteilerElement*> vorbilder = verteilerDerEinheit(strang, vorbild.zugeordneteEbeneId);
    const size_t stelle = std::ranges::find(vorbilder, &vorbild) - vorbilder.begin();

    std::vector<CVerteilerElement*> eigene = verteilerDerEinheit(strang, einheit.getId());
    // Fills up to the wanted position. If the model is the second manifold (stelle 1) and the
    // copied flat has none yet, two are created and the second is returned; a later call finds
    // both and creates nothing.
    while (eigene.size() <= stelle) {
        auto* verteiler = createElement<CVerteilerElement>();
        // Counted before the insertion: below a parent with 3 children the new manifold gets
        // number 4.
        verteiler->nummer = strang.getChildCount() + 1;
        verteiler->zugeordneteEbeneId = einheit.getId();
        verteiler->setBezeichnung(FormatText("Verteiler (%s)"_tr, einheit.getName()));
        strang.insertChild(verteiler);
        eigene.push_back(verteiler);
    }
    return eigene[stelle];
}

CProElement* verteilerFuerKopie(CKreisZone& kopie, const CKreisZone& quelle)
{
    const auto* vorbild = quelle.getReferenz()->getParentOfType<CVerteilerElement>(ElementTyp::Verteiler);
    const CProElement* einheit = einheitMitEigenemVerteiler(kopie);
    // A copy within the same flat or storey needs no counterpart and takes the general search
    // below.
    if (vorbild && vorbild->getParent() && einheit && einheit != einheitMitEigenemVerteiler(quelle))
        return entsprechenderVerteiler(*vorbild, *einheit);
    return findeOderErzeugeVerteiler(&kopie);
}

/// The references and connections from the manifold down to a reference.
std::vector<CProElement*> wegZu(CProElement* referenz)
{
    std::vector<CProElement*> weg;
    // Climbs from the reference and stops at the first element of another type. The reference
    // itself is part of the way, so the result has at least one entry.
    for (CProElement* glied = referenz; elementCast<CRefKreisZone>(glied) || elementCast<CKreisEingang>(glied);
         glied = glied->getParent())
        weg.push_back(glied);
    std::ranges::reverse(weg);
    return weg;
}

CProElement* kopieVon(const CProElement* element)
{
    return element ? findElementById(element->kopieLinkId) : nullptr;
}

/// Answers the element below which the way goes on. A zone that has not been copied is left out of the circuit.
CProElement* kopiereGlied(CProElement& glied, CProElement& ziel)
{
    if (const auto* referenz = elementCast<CRefKreisZone>(&glied)) {
        CProElement* zone = kopieVon(referenz->getZone());
        // Answering the old target closes the gap: if the middle one of three zones in a row was
        // not copied, the third one's reference goes directly below the first one's.
        if (!zone)
            return &ziel;
        CProElement* kopie = ziel.insertCopy(glied);
        zone->verknuepfeMit(kopie);
        return kopie;
    }

    auto* anschluss = elementCast<CKreisEingang>(ziel.insertCopy(glied));
    // The copied connection still names the room of the original. It is switched to the copy of
    // that room, or keeps the old one if the room was not copied.
    if (const CProElement* raum = anschluss ? kopieVon(findElementById(anschluss->versorgterRaumId)) : nullptr)
        anschluss->versorgterRaumId = raum->getId();
    return anschluss;
}

void kopiereAnbindung(CKreisZone& kopie, const CKreisZone& quelle)
{
    CRefKreisZone* referenz = quelle.getReferenz();
    if (!referenz || !referenz->getParent())
        return;

    const std::vector<CProElement*> weg = wegZu(referenz);
    // If the topmost link already has a copy, that copy hangs somewhere already and no manifold
    // has to be found or created.
    CProElement* ziel = kopieVon(weg.front());
    if (!ziel)
        ziel = verteilerFuerKopie(kopie, quelle);
    for (CProElement* glied : weg) {
        if (!ziel)
            return;
        CProElement* schonKopiert = kopieVon(glied);
        // Each link becomes the target for the next, which is why the way must run from top to
        // bottom.
        ziel = schonKopiert ? schonKopiert : kopiereGlied(*glied, *ziel);
    }
    kopie.setModified(0, true);
}

void folgeDerEinheit(CKreisZone& zone)
{
    const CProElement* einheit = einheitMitEigenemVerteiler(zone);
    const CRefKreisZone* referenz = zone.getReferenz();
    // A zone behind another one is left alone, since its place follows from the zone in front of
    // it.
    if (!einheit || !referenz || elementCast<CRefKreisZone>(referenz->getParent()))
        return;

    const auto* verteiler = referenz->getParentOfType<CVerteilerElement>(ElementTyp::Verteiler);
    if (!verteiler || verteiler->zugeordneteEbeneId == einheit->getId())
        return;
    // Asked for the room: the zone's neighbours, which would decide for its surface, are still on the old manifold.
    if (CProElement* neuer = findeOderErzeugeVerteiler(nullptr, zone.getRaum()))
        zone.anbinden(neuer);
}

} // namespace

void CKreisZone::relink()
{
    // The partner is not among the children of the surface, so its parent has to be passed on by
    // hand.
    if (partner)
        partner->setParent(getParent());
    if (kreisTyp == KreisTyp::Blindflaeche)
        return;

    if (const auto* quelle = findElementById<CKreisZone>(kopieLinkId))
        kopiereAnbindung(*this, *quelle);
    else
        folgeDerEinheit(*this);
}
