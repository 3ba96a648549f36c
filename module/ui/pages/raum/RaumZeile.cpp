/*
 * Builds the row list of the room page and derives for each row what its columns need.
 * sammleRaumZeilen walks the room's components, drops those that are not to be shown and appends
 * one block per component, which blockVon assembles from the component's row, its zones and, on
 * request, the connections. A RaumZeile is then made from one such entry and resolves the element
 * into component, zone or connection, together with its system and connection. The entries hold
 * plain pointers into the element tree, so they are valid only as long as those elements exist.
 */
#include "ui/pages/raum/RaumZeile.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ui/pages/raum/PageRaumFHK.h"

#include <algorithm>

namespace {

using Zeilen = std::vector<sFoundElement>;

// Level of component rows and of zones without a reference to a circuit.
constexpr int kOhneEbene = -1;
constexpr int kEbeneAnschluss = 0;
constexpr int kEbeneAmAnschluss = 1;

// Matches the kind of component with the kinds the project has systems for; a kind that is neither
// floor, ceiling nor wall gives false.
bool hatSystemFuer(int art, const BauteilArten& arten)
{
    return (art == RaumbauteilArt::Fussboden && arten.boden) || (RaumbauteilArt::istDecke(art) && arten.decke) ||
           (RaumbauteilArt::istWand(art) && arten.wand);
}

bool wirdGezeigt(const RaumBauteil& raumbauteil, const BauteilArten& arten, bool nurVerwendete)
{
    // A component that already has a zone is shown whatever the filters say, so its zones can't
    // vanish from the table when a kind is switched off or the component is marked unused.
    if (raumbauteil.findNextChild(ElementTyp::KreisZone))
        return true;
    const CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(&raumbauteil);
    // A component without data of its own counts as unused: it appears in the full list but not
    // with `nurVerwendete`.
    return hatSystemFuer(raumbauteil.art, arten) && (!nurVerwendete || (daten && daten->aktiv));
}

// Climbs from the nearest connection above the reference to the topmost one, as connections can be
// nested. Null when the reference hangs under no connection.
CKreisEingang* obersterAnschluss(const CRefKreisZone& referenz)
{
    auto* anschluss = referenz.getParentOfClass<CKreisEingang>();
    while (auto* darueber = anschluss ? anschluss->getParentOfType<CKreisEingang>(ElementTyp::KreisEingang) : nullptr)
        anschluss = darueber;
    return anschluss;
}

/// Behind the last zone that comes earlier in the plant; zones without a circuit end up last.
Zeilen::iterator platzFuer(const CKreisZone& zone, Zeilen& block)
{
    // Example: behind the component stand zones with keys 10, 30 and 0, and the new key is 20.
    // Searching from the back passes over 0 and 30 and stops at 10, so the new row goes between 10
    // and 30.
    const int schluessel = zone.getSortierSchluessel();
    const auto stehtDavor = [schluessel](const sFoundElement& zeile) {
        const auto* andere = elementCast<CKreisZone>(zeile.pElement);
        const int anderer = andere ? andere->getSortierSchluessel() : 0;
        // The component's own row always matches. It heads the block, so the search never runs out
        // and nothing is placed in front of it. Connection rows are no zones, get key 0 and are
        // passed over.
        return zeile.pElement == zeile.pRaumbauteil || (anderer != 0 && anderer < schluessel);
    };
    // base() of a reverse iterator points one behind the element found, which is just the place to
    // insert.
    return std::find_if(block.rbegin(), block.rend(), stehtDavor).base();
}

Zeilen anschlussMitZonen(CKreisEingang& anschluss, CProElement* raumbauteil)
{
    Zeilen zeilen{{&anschluss, false, raumbauteil, kEbeneAnschluss}};
    // Takes in the connection's zones from other components too; isChildOf marks those as not the
    // block's own, while `pRaumbauteil` still names this block's component.
    for (CKreisZone* zone : anschluss.getZonen())
        zeilen.push_back({zone, zone->isChildOf(raumbauteil), raumbauteil, kEbeneAmAnschluss});
    return zeilen;
}

Zeilen blockVon(CProElement* raumbauteil, bool mitAnschluessen)
{
    Zeilen block{{raumbauteil, true, raumbauteil, kOhneEbene}};
    for (CKreisZone* zone : raumbauteil->children<CKreisZone>(ElementTyp::KreisZone)) {
        // An earlier zone may have brought this one in with its connection's group. Example: zones
        // A and B hang at one connection; A inserts the connection, A and B, and B is then
        // skipped. The check covers this block only, so a connection that serves two components
        // appears in both blocks.
        if (std::ranges::count(block, zone, &sFoundElement::pElement) > 0)
            continue;
        const CRefKreisZone* referenz = zone->getReferenz();
        if (!referenz) {
            // Nothing ties the zone to a circuit, so it simply goes to the end as it comes.
            block.push_back({zone, true, raumbauteil, kOhneEbene});
        } else if (CKreisEingang* anschluss = mitAnschluessen ? obersterAnschluss(*referenz) : nullptr) {
            const Zeilen gruppe = anschlussMitZonen(*anschluss, raumbauteil);
            block.insert(platzFuer(*zone, block), gruppe.begin(), gruppe.end());
        } else {
            // Reached when connections are not wanted or none lies above the reference; the zone
            // still counts as connected and is sorted in alone.
            block.insert(platzFuer(*zone, block), {zone, true, raumbauteil, kEbeneAmAnschluss});
        }
    }
    return block;
}

} // namespace

Zeilen sammleRaumZeilen(const CProElement& raum, bool nurVerwendete, bool mitAnschluessen)
{
    const BauteilArten arten = CElexFKHProjekt::getBauteilArten();
    Zeilen zeilen;
    for (RaumBauteil* raumbauteil : raum.children<RaumBauteil>(ElementTyp::Raumbauteil)) {
        if (!wirdGezeigt(*raumbauteil, arten, nurVerwendete))
            continue;
        const Zeilen block = blockVon(raumbauteil, mitAnschluessen);
        zeilen.insert(zeilen.end(), block.begin(), block.end());
    }
    return zeilen;
}

// Members are initialised in the order of their declaration: `kuehlfall` and `detailliert` read
// `seite`, and `aktiv` reads `kuehlfall`, so moving the declarations would read values not yet
// set. The page's room must have its room data, as the result is used unchecked.
RaumZeile::RaumZeile(const sFoundElement& eintrag, CPageRaumFHK& raumSeite)
    : sFoundElement(eintrag), seite(raumSeite), kuehlfall(seite.istKuehlfall()), detailliert(seite.zeigtAnschluesse()),
      aktiv(CElexFKHRaum::von(seite.getRaum())->isFallAktiv(kuehlfall)), bauteil(CElexFKHRaumbauteil::von(pElement)),
      zone(elementCast<CKreisZone>(pElement)), istAnschluss(pElement->getTyp() == ElementTyp::KreisEingang)
{
    if (bauteil) {
        system = bauteil->getBauteilElement();
    } else if (zone) {
        system = zone->getBauteilElement();
        // This is the nearest connection, not the topmost one under which the list groups the
        // zone.
        if (const CRefKreisZone* referenz = zone->getReferenz())
            anschluss = referenz->getParentOfClass<CKreisEingang>();
    } else if (istAnschluss) {
        anschluss = elementCast<CKreisEingang>(pElement);
    }
}

// A row without a system, which includes every connection row, is usable even if the room is not
// designed for the case. With a system, both the room and the system must allow the case: in
// cooling, `kuehlenErlaubt` counts and `heizenErlaubt` is ignored.
bool RaumZeile::istNutzbar() const
{
    return !system || (aktiv && (kuehlfall ? system->kuehlenErlaubt : system->heizenErlaubt));
}

bool RaumZeile::istBlindflaeche() const
{
    return zone && zone->kreisTyp == KreisTyp::Blindflaeche;
}

bool RaumZeile::hatEigenenBelag() const
{
    return system && system->hatSchichtaufbau();
}

// False as well for a zone without a system, since the way of laying is then unknown.
bool RaumZeile::hatRohrverlegung() const
{
    return zone && !istBlindflaeche() && system && system->getVerlegeArt() != VerlegeArt::Module;
}
