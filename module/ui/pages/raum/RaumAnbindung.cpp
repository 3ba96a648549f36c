/*
 * Moves heating circuits from one manifold to another. A row first yields one zone, the user's
 * marking or consent adds further ones, and each of these is then traced back along its references
 * to the zone at the head of its chain. Only that head is bound to the new manifold and designed
 * anew. The project tree is refreshed once, after all moves.
 */
#include "ui/pages/raum/RaumAnbindung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "ui/pages/raum/PageRaumFHK.h"
#include "ui/pages/raum/RaumAenderung.h"

#include <algorithm>

namespace {

// A connection's row has no zone of its own, so the first zone of the connection that lies in the
// page's room stands in. The result is null when there is none.
CKreisZone* zoneDerZeile(const RaumZeile& zeile)
{
    if (!zeile.istAnschluss)
        return zeile.zone;
    const ZonenListe zonen = zeile.anschluss->getZonen();
    const auto imRaum = std::ranges::find(zonen, zeile.seite.getRaum(), &CKreisZone::getRaum);
    return imRaum == zonen.end() ? nullptr : *imRaum;
}

// The zone must be among its parent's children, since everything up to and including it is cut
// off. With children A, B, C, D and zone B, C and D remain, less blind areas and zones placed
// upstream.
ZonenListe folgendeKreise(const CKreisZone& zone)
{
    ZonenListe zonen = zone.getParent()->children<CKreisZone>();
    zonen.erase(zonen.begin(), std::ranges::find(zonen, &zone) + 1);
    std::erase_if(zonen, [](const CKreisZone* andere) {
        return andere->istVorgeschaltet() || andere->kreisTyp == KreisTyp::Blindflaeche;
    });
    return zonen;
}

ZonenListe weitereZonen(const CKreisZone& zone, CPageRaumFHK& seite)
{
    if (seite.sindMehrereZeilenMarkiert()) {
        ZonenListe markierte = seite.getMarkierteZonen();
        std::erase_if(markierte, [](const CKreisZone* andere) { return !andere->istHeizzone(); });
        return markierte;
    }
    ZonenListe folgende = folgendeKreise(zone);
    if (!folgende.empty() &&
        !askYesNo(FormatText("Sollen die %i folgenden Kreise auch verschoben werden?"_tr, folgende.size()), {}, false))
        folgende.clear();
    return folgende;
}

/// The zone that the water reaches first on its way to this one; null for a zone without a circuit.
CKreisZone* ersteDerKette(const CKreisZone& zone)
{
    const CRefKreisZone* referenz = zone.getReferenz();
    // Each step needs a parent that is itself a reference; the loop ends at the first one whose
    // parent is something else.
    while (const auto* davor = referenz ? elementCast<CRefKreisZone>(referenz->getParent()) : nullptr)
        referenz = davor;
    return referenz ? referenz->getZone() : nullptr;
}

} // namespace

bool hatVerschiebbareZone(const RaumZeile& zeile)
{
    const CKreisZone* zone = zoneDerZeile(zeile);
    return zone && zone->getReferenz();
}

bool verschiebeKreise(const RaumZeile& zeile, CProElement& verteiler)
{
    CKreisZone* gewaehlte = zoneDerZeile(zeile);
    // This comes before weitereZonen, so the user is not asked about further circuits when there
    // is nothing to move.
    if (!gewaehlte || gewaehlte->getVerteiler() == &verteiler)
        return false;
    ZonenListe zonen = weitereZonen(*gewaehlte, zeile.seite);
    zonen.insert(zonen.begin(), gewaehlte);

    for (const CKreisZone* zone : zonen) {
        // A chain moves as a whole, so its further zones are there by the time their turn comes.
        CKreisZone* erste = ersteDerKette(*zone);
        // A chain that could not be bound is passed over without a new design, and the remaining
        // ones still get their turn.
        if (erste && erste->getVerteiler() != &verteiler && erste->anbinden(&verteiler))
            uebernehmeAenderung(*erste, zeile.kuehlfall, {.bBauteilEinstellung = true, .bZoneNeuBerechnen = true});
    }
    updateProjektBaum();
    return true;
}
