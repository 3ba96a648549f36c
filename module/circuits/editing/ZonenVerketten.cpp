/*
 * Connects the zones of a room component to manifolds, ring feed lines or Tichelmann connections.
 * The zones are first taken off their old places, with a note of where they hung; then each gets a
 * circuit of its own, or KreisFueller chains them in series until a limit is broken. Limits are
 * judged on the designed circuit, so the filler connects a zone first and checks afterwards. A
 * single zone can also be copied together with its feed lines as a new circuit, and the zones can
 * be listed in circuit order.
 */
#include "circuits/editing/ZonenVerketten.h"

#include "circuits/connections/Tichelmann.h"
#include "circuits/editing/KreisGrenzen.h"
#include "circuits/editing/VerteilerWahl.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/SolvantoApp.h"
#include "koravel/Host.h"
#include "model/buildup/BauteilElementFHK.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Where the circuits of a list of zones are connected.
struct Anschlussstelle
{
    CProElement* verteiler = nullptr; ///< the preferred manifold
    CProElement* gemeinsam = nullptr; ///< a ring feed line or Tichelmann connection that takes all circuits

    // A common connection takes precedence over the manifold. False when there is no target or the
    // zone cannot be connected to it.
    bool beginneKreis(CKreisZone& zone) const
    {
        CProElement* ziel = gemeinsam ? gemeinsam : findeOderErzeugeVerteiler(&zone, nullptr, verteiler);
        return ziel && zone.anbinden(ziel);
    }
};

/// Disconnects the zones, and answers the manifold and the Tichelmann connection that they hung on.
Anschlussstelle loeseAnbindungen(const ZonenListe& zonen, bool tichelmannBleibt)
{
    Anschlussstelle bisher;
    for (CKreisZone* zone : zonen) {
        CRefKreisZone* referenz = zone->getReferenz();
        if (!referenz || !referenz->getParent())
            continue;
        // Read before the zone is detached, because both are found through its parents. The first
        // manifold and the first Tichelmann connection met in the list are the ones kept.
        CProElement* tichelmann = referenz->getParentOfType(ElementTyp::Tichelmann);
        if (!bisher.verteiler)
            bisher.verteiler = referenz->getParentOfType(ElementTyp::Verteiler);
        if (!bisher.gemeinsam && tichelmannBleibt)
            bisher.gemeinsam = tichelmann;

        // Followers move up first, so that zones outside the list are not taken out along with
        // this one. The parent is read after that step.
        referenz->lasseNachfolgerAufruecken();
        CProElement* davor = referenz->getParent();
        // The qualified call runs the base class's removeChild and bypasses an override in the
        // parent's class, because the Tichelmann connection is to be used again.
        if (tichelmann && tichelmannBleibt && davor->getTyp() != ElementTyp::RefKreisZone)
            davor->CProElement::removeChild(referenz, true);
        else
            davor->removeChild(referenz, true);
        zone->verknuepfeMit(nullptr);
    }
    return bisher;
}

/// Pipe length in m and area in m², of some zones.
struct Umfang
{
    double laenge = 0;
    double flaeche = 0;

    void add(const CKreisZone& zone, double vorzeichen = 1)
    {
        // A sign of -1 takes a zone out of the sum again.
        laenge += vorzeichen * zone.rohrlaenge;
        flaeche += vorzeichen * zone.flaeche;
    }
    /// Circuits are evened out by length; modules without a pipe length by area.
    double Umfang::*mass() const { return laenge > 0 ? &Umfang::laenge : &Umfang::flaeche; }
};

/// Chains zones in series, and begins a new circuit whenever one more zone breaks a limit of the system. Once it is
/// known how much the first circuit holds, the rest is spread evenly.
class KreisFueller
{
public:
    KreisFueller(const ZonenListe& zonen, const CBauteilElementFHK& bauteil, const Anschlussstelle& stelle)
        : m_zonen(zonen), m_bauteil(bauteil), m_stelle(stelle)
    {
        for (const CKreisZone* zone : zonen)
            m_gesamt.add(*zone);
    }

    bool fuelle()
    {
        // The first zone has no predecessor and begins a circuit at once. Later ones are hung
        // behind the last zone as a trial; if that breaks a limit, beginneKreis reconnects. Even
        // when it cuts the chain further ahead, the current zone remains the last one, so the next
        // is hung behind it.
        for (CKreisZone* zone : m_zonen) {
            if (!(m_letzte && passtNochDazu(*zone)) && !beginneKreis(*zone))
                return false;
            m_letzte = zone;
        }
        return true;
    }

private:
    /// Designs the zone's circuit, and answers whether it keeps the limits in every case that is switched on.
    bool legeAus(const CKreisZone& zone) const
    {
        // A zone without a circuit inlet has nothing to design and counts as within the limits.
        CKreisEingang* anschluss = zone.getKreisEingang();
        if (!anschluss)
            return true;
        bool druckZuHoch = false;
        for (const bool kuehlfall : {false, true}) {
            if (!theApp.isFallAktiv(kuehlfall))
                continue;
            anschluss->auslegen(kuehlfall);
            // Collected rather than returned at once, so that the circuit is designed for both
            // cases even if the first already fails.
            druckZuHoch |= KreisGrenzen(*anschluss, m_bauteil, kuehlfall).druckZuHoch();
        }
        return !druckZuHoch && !KreisGrenzen(*anschluss, m_bauteil, false).zuLang();
    }

    bool passtNochDazu(CKreisZone& zone)
    {
        // Zone, sum and list are updated before the check and stay so when it fails. gleicheAus
        // relies on this: the last entry of m_kreis is the zone that no longer fitted.
        zone.anbinden(m_letzte);
        m_bisher.add(zone);
        m_kreis.push_back(&zone);
        const auto mass = m_bisher.mass();
        return legeAus(zone) && m_bisher.*mass <= m_grenze.*mass;
    }

    /// Sets the even share as the limit, and answers the zone of the overfull first circuit that begins the second.
    CKreisZone& gleicheAus()
    {
        // Takes off the zone that did not fit, which leaves what the first circuit can hold.
        m_bisher.add(*m_kreis.back(), -1);
        const auto mass = m_bisher.mass();
        if (m_bisher.*mass > 0) {
            // Total divided by the number of circuits needed. Ten zones of 20 m, of which seven
            // fit: 200 / 140 rounds up to 2 circuits, so the limit becomes 100 m.
            m_grenze.*mass = m_gesamt.*mass / std::max(1.0, std::ceil(m_gesamt.*mass / m_bisher.*mass));
            // Drops zones from the end until the rest is below the share; the zone dropped last
            // stays in the first circuit and the one after it begins the second. In the example
            // 140 falls to 120, 100 and 80, so five zones stay and the sixth begins anew: 5 and 5
            // in place of 7 and 3. The index cannot wrap, as the caller makes sure of more than
            // two entries.
            for (std::size_t i = m_kreis.size() - 2; i >= 1; --i) {
                m_bisher.add(*m_kreis[i], -1);
                if (m_bisher.*mass < m_grenze.*mass)
                    return *m_kreis[i + 1];
            }
        }
        // Reached when no cut was found: the first circuit keeps just its first zone.
        return *m_kreis[1];
    }

    bool beginneKreis(CKreisZone& zone)
    {
        // Evening out happens once, at the start of the second circuit. It is left out when the
        // zone that did not fit is the last of all; that zone then simply begins the second
        // circuit.
        const bool ausgleichen = m_anzahlKreise == 1 && m_kreis.size() > 2 && m_kreis.size() < m_zonen.size();
        CKreisZone& erste = ausgleichen ? gleicheAus() : zone;
        if (!m_stelle.beginneKreis(erste))
            return false;
        legeAus(erste);
        m_bisher = {};
        // Summed from the tree, not from this zone alone: after evening out, the zones behind it
        // have come along and already count towards the new circuit.
        if (const CKreisEingang* anschluss = erste.getKreisEingang()) {
            for (const auto* referenz : anschluss->descendants<CRefKreisZone>())
                if (const CKreisZone* imKreis = referenz->getZone())
                    m_bisher.add(*imKreis);
        }
        // Holds only the first zone even if others came along. That is enough, since the list is
        // evaluated only while there is a single circuit.
        m_kreis = {&erste};
        ++m_anzahlKreise;
        return true;
    }

    static constexpr double kUnbegrenzt = std::numeric_limits<double>::max();

    const ZonenListe& m_zonen;
    const CBauteilElementFHK& m_bauteil;
    const Anschlussstelle& m_stelle;
    Umfang m_gesamt;
    // Unlimited at first, so that the first circuit is bounded by the system's limits alone;
    // gleicheAus then sets the even share.
    Umfang m_grenze{kUnbegrenzt, kUnbegrenzt};
    Umfang m_bisher;
    ZonenListe m_kreis;
    CKreisZone* m_letzte = nullptr;
    int m_anzahlKreise = 0;
};

CKreisZone* kopiere(CKreisZone& zone, int platz)
{
    auto* kopie = createElement<CKreisZone>();
    kopie->loadFromNode(*zone.saveToNode(), LadeArt::Kopie);
    // The number is cleared so that the copy does not share that of its original.
    kopie->nummer = 0;
    zone.getParent()->insertChild(kopie, platz);
    // Only the copy itself was inserted, so its partner has to be given the same parent by hand.
    if (kopie->partner)
        kopie->partner->setParent(kopie->getParent());
    return kopie;
}

/// The plain feed lines at the head of the zone's circuit, in the direction of flow.
ZonenListe zuleitungenVor(const CKreisZone& zone)
{
    ZonenListe zuleitungen;
    const CRefKreisZone* referenz = zone.getReferenz();
    // Goes all the way up to the head. Anything other than a plain feed line empties the list, so
    // only the unbroken run at the head remains: for F1, F2, a laid zone, F3 and then the zone,
    // the result is F1, F2.
    while (referenz && (referenz = elementCast<CRefKreisZone>(referenz->getParent()))) {
        CKreisZone* davor = referenz->getZone();
        if (davor && davor->kreisTyp == KreisTyp::Zuleitung && davor->getParent())
            zuleitungen.insert(zuleitungen.begin(), davor);
        else
            zuleitungen.clear();
    }
    return zuleitungen;
}

} // namespace

bool teileFlaecheInZonen(const ZonenListe& zonen, Verkettung verkettung)
{
    if (zonen.empty() || !zonen.front()->getRaum())
        return false;
    CProElement* raumbauteil = zonen.front()->getParent();
    const CBauteilElementFHK* bauteil = zonen.front()->getBauteilElement();
    const bool tichelmann = verkettung == Verkettung::TichelmannEinzeln || verkettung == Verkettung::TichelmannInReihe;
    const bool inReihe = verkettung == Verkettung::InReihe || verkettung == Verkettung::TichelmannInReihe;
    // Filling in series needs the build-up for the limits. Checked before anything is
    // disconnected, so the old connections survive this failure.
    if (inReihe && !bauteil)
        return false;

    // Only the first ring feed line becomes the common connection. Blind areas are disconnected
    // below like the rest, but not connected again.
    const auto ring = std::ranges::find(zonen, KreisTyp::RingZuleitung, &CKreisZone::kreisTyp);
    ZonenListe anzubinden = zonen;
    std::erase_if(anzubinden, [&](const CKreisZone* zone) {
        return zone->kreisTyp == KreisTyp::Blindflaeche || (ring != zonen.end() && zone == *ring);
    });

    Anschlussstelle stelle = loeseAnbindungen(zonen, tichelmann);
    if (ring != zonen.end()) {
        // The ring line must itself go to a manifold, so a Tichelmann connection found before is
        // dropped. From then on the ring line takes all the circuits.
        stelle.gemeinsam = nullptr;
        if (!stelle.beginneKreis(**ring))
            return false;
        stelle.gemeinsam = *ring;
    } else if (tichelmann && !stelle.gemeinsam && !anzubinden.empty()) {
        CProElement* verteiler = findeOderErzeugeVerteiler(nullptr, raumbauteil, stelle.verteiler);
        if (!verteiler)
            return false;
        stelle.gemeinsam = verteiler->createChild<CTichelmann>();
    }

    if (inReihe)
        return KreisFueller(anzubinden, *bauteil, stelle).fuelle();
    return std::ranges::all_of(anzubinden, [&](CKreisZone* zone) { return stelle.beginneKreis(*zone); });
}

CKreisZone* fuegeZoneInKetteHinzu(CKreisZone* zone)
{
    if (!zone || !zone->getParent())
        return nullptr;
    CKreisZone* kopie = kopiere(*zone, zone->getParent()->getChildIndex(zone) + 1);
    if (CProElement* ziel = findeOderErzeugeVerteiler(kopie)) {
        // Each copied feed line becomes the target for the next, so the order in the direction of
        // flow matters. Without a manifold the copy of the zone still stands in the tree, but
        // unconnected.
        for (CKreisZone* zuleitung : zuleitungenVor(*zone)) {
            CKreisZone* neueZuleitung = kopiere(*zuleitung, -1);
            neueZuleitung->anbinden(ziel);
            neueZuleitung->berechneRohrlaenge();
            ziel = neueZuleitung;
        }
        kopie->anbinden(ziel);
    }
    kopie->setModified(0, false);
    updateProjektBaum();
    return kopie;
}

ZonenListe getSortierteZonen(CProElement* raumbauteil, bool mitZuleitungen)
{
    if (!raumbauteil)
        return {};
    ZonenListe zonen = raumbauteil->children<CKreisZone>(ElementTyp::KreisZone);
    if (!mitZuleitungen)
        std::erase_if(zonen, std::mem_fn(&CKreisZone::istZuleitung));
    // Stable, so zones with equal keys keep their order in the tree.
    std::ranges::stable_sort(zonen, {}, &CKreisZone::getSortierSchluessel);
    return zonen;
}
