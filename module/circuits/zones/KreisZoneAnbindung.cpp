/*
 * Hangs a zone's reference below a new parent in the tree of circuits, or dissolves it when there
 * is no target. The entry point settles which reference is meant and whether the target can take
 * it, then creates a reference, swaps places with a follower, or takes the reference out and hangs
 * it in again. Taking out comes first, since the old connection may vanish with it; the user's
 * spreads are copied last, when the new connection is known.
 */
#include "circuits/zones/KreisZone.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/RefKreisZone.h"
#include "pendrix/Translation.h"

namespace {

/// Whether every circuit gets a connection of its own there.
bool vergibtAnschluesse(const CProElement& element)
{
    return element.getTyp() == ElementTyp::Verteiler || element.getTyp() == ElementTyp::Tichelmann;
}

bool nimmtZonenAuf(const CProElement& element)
{
    return vergibtAnschluesse(element) || element.getTyp() == ElementTyp::KreisEingang ||
           element.getTyp() == ElementTyp::RefKreisZone;
}

// An empty connection is filled again before a new one is created. A new one is already in the
// tree when the caller puts the reference into it.
CProElement& freierAnschluss(CProElement& sammler)
{
    for (CProElement* anschluss : sammler.children(ElementTyp::KreisEingang)) {
        if (!anschluss->hasChildren())
            return *anschluss;
    }
    auto* anschluss = createElement<CKreisEingang>();
    if (sammler.getTyp() == ElementTyp::Tichelmann) {
        anschluss->setKurzbezeichnung("@Kurzbezeichnung für Tichelmannanbindung - nur zwei Buchstaben!@TA"_tr + "$NR2");
        anschluss->setBezeichnung("Tichelmannanbindung"_tr);
    }
    sammler.insertChild(anschluss);
    return *anschluss;
}

void entferneReferenz(CRefKreisZone& referenz)
{
    // The followers hang below the reference, so they have to move up before it is destroyed.
    referenz.lasseNachfolgerAufruecken();
    destroyElement(&referenz);
}

/// An emptied connection removes itself, and so may empty the one above it.
bool verschwindetMit(const CProElement& ziel, const CRefKreisZone& referenz)
{
    // The climb goes on only while each connection holds a single child. With the reference alone
    // in A and A alone in B, both would go, so B as target gives true; if B has a second child,
    // the loop stops there and gives false.
    for (CProElement* oben = referenz.getParent(); elementCast<CKreisEingang>(oben) && oben->getChildCount() == 1;
         oben = oben->getParent()) {
        if (oben == &ziel)
            return true;
    }
    return false;
}

void nimmHeraus(CRefKreisZone& referenz, const CProElement& ziel, bool leereAnschluesseEntfernen,
                bool auchAmVerteilerEntfernen)
{
    CProElement* parent = referenz.getParent();
    if (!parent)
        return;

    bool mitFolgen = auchAmVerteilerEntfernen || parent->getTyp() != ElementTyp::Verteiler;
    // For a connection this replaces the value above, so the manifold flag has no say there. A
    // target that would vanish with the reference is kept by the plain removal.
    if (elementCast<CKreisEingang>(parent))
        mitFolgen = leereAnschluesseEntfernen && !verschwindetMit(ziel, referenz);

    // The qualified call in the else branch bypasses the parent's own override and with it the
    // consequences that its class attaches to losing a child.
    if (mitFolgen)
        parent->removeChild(&referenz, false);
    else
        parent->CProElement::removeChild(&referenz, false);
}

void haengeAn(CKreisZone& zone, CRefKreisZone& referenz, CProElement& ziel)
{
    if (vergibtAnschluesse(ziel)) {
        freierAnschluss(ziel).insertChild(&referenz);
        return;
    }

    // Read before the insertion, so that the new reference is not among those it is to supply.
    const std::vector<CRefKreisZone*> bisherige = ziel.children<CRefKreisZone>();
    ziel.insertChild(&referenz);
    if (!zone.istVorgeschaltet())
        return;
    for (CRefKreisZone* versorgte : bisherige) {
        // Behind a ring feed each zone goes through the full attachment again, with this zone as
        // target; otherwise its reference is simply moved below.
        if (referenz.istRingZuleitung() && versorgte->getZone())
            versorgte->getZone()->anbinden(&zone);
        else
            referenz.insertChild(versorgte);
    }
}

/// The spreads that the user has set go with the zone to its new connection.
void uebernehmeSpreizungen(const CKreisEingang& von, CKreisEingang& nach)
{
    for (const bool kuehlfall : {false, true}) {
        const sAnschlussFallDaten& alt = von.getFallDaten(kuehlfall);
        sAnschlussFallDaten& neu = nach.getFallDaten(kuehlfall);
        neu.spreizung = alt.spreizung;
        neu.spreizungFest = alt.spreizungFest;
        neu.vorgegebeneSpreizung = alt.vorgegebeneSpreizung;
    }
}

bool haengtSchonRichtig(const CKreisZone& zone, const CRefKreisZone& referenz, CProElement& ziel)
{
    // Hanging in again is skipped only where it would change nothing: a collector gives out a
    // connection, an upstream zone gathers its siblings, and a ring feed has its own arrangement.
    const auto* davor = elementCast<CRefKreisZone>(&ziel);
    return referenz.isChildOf(&ziel) && !vergibtAnschluesse(ziel) && !zone.istVorgeschaltet() &&
           !(davor && davor->istRingZuleitung());
}

} // namespace

bool CKreisZone::anbinden(CProElement* ziel, bool leereAnschluesseEntfernen, bool auchAmVerteilerEntfernen)
{
    if (owner)
        return owner->anbinden(ziel, leereAnschluesseEntfernen, auchAmVerteilerEntfernen);
    if (const auto* zielZone = elementCast<CKreisZone>(ziel))
        ziel = zielZone->getReferenz();

    CRefKreisZone* referenz = getReferenz();
    // Without reference and target both pointers are null and the first comparison returns, so the
    // removal below always has a reference.
    if (ziel == referenz || (ziel && (!nimmtZonenAuf(*ziel) || ziel->isRemoved())))
        return false;
    if (!ziel) {
        entferneReferenz(*referenz);
        return true;
    }

    if (!referenz) {
        referenz = createElement<CRefKreisZone>();
        // Linked before hanging in, because haengeAn may attach other zones to this one and they
        // look up its reference.
        verknuepfeMit(referenz);
        haengeAn(*this, *referenz, *ziel);
    } else if (ziel->isBelow(referenz)) {
        // The target hangs below this reference, so inserting at once would close a loop. If A
        // feeds B and A is to go behind B, B first moves up and then takes A as its child. Without
        // a parent there is no place to move up to.
        if (!referenz->getParent())
            return false;
        referenz->lasseNachfolgerAufruecken();
        ziel->insertChild(referenz);
    } else if (!haengtSchonRichtig(*this, *referenz, *ziel)) {
        // Even when it removes itself, the former connection can be read until the command ends.
        const auto* vorher = elementCast<CKreisEingang>(referenz->getParent());
        nimmHeraus(*referenz, *ziel, leereAnschluesseEntfernen, auchAmVerteilerEntfernen);
        haengeAn(*this, *referenz, *ziel);
        if (auto* nachher = elementCast<CKreisEingang>(referenz->getParent()); vorher && nachher)
            uebernehmeSpreizungen(*vorher, *nachher);
    }

    if (partner)
        partner->verknuepfungsId = verknuepfungsId;
    if (CProElement* kessel = ziel->getParentOfType(ElementTyp::Kessel))
        kessel->setModified(Modul::Heizen, true);
    return true;
}

void CKreisZone::onRemoved()
{
    if (CRefKreisZone* referenz = getReferenz())
        entferneReferenz(*referenz);
}
