/*
 * Works out the numbers under which a zone is shown and the key by which it is sorted. They follow
 * from where the zone stands in its room and where its reference hangs among the connections, so
 * moving either can change them. One number names the riser, manifold and connection, another
 * counts the circuits of the room and then the place along a ring or chain. Where room or
 * reference is missing, the methods return an empty text or a fixed fallback.
 */
#include "circuits/zones/KreisZone.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/HtProjekt.h"
#include "pendrix/Format.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

/// What takes the manifold's outlet for a reference: its Tichelmann connection, else its outermost connection.
const CKreisEingang* aeussersterAnschluss(const CRefKreisZone& referenz)
{
    if (const auto* tichelmann = referenz.getParentOfType<CKreisEingang>(ElementTyp::Tichelmann))
        return tichelmann;
    const CKreisEingang* aeusserster = nullptr;
    for (auto* oben = referenz.getParentOfClass<CKreisEingang>(); oben; oben = oben->getParentOfClass<CKreisEingang>())
        aeusserster = oben;
    return aeusserster;
}

CString unterNummerAmAnschluss(const CRefKreisZone& referenz)
{
    // Callers have made sure that there is a parent. The second of three references below another
    // one gives "-2"; an only child falls through to the Tichelmann case, where connection 3 gives
    // ".03".
    const CProElement* parent = referenz.getParent();
    if (parent->getTyp() == ElementTyp::RefKreisZone && parent->getChildCount() > 1)
        return Format("-%i", parent->getChildIndex(&referenz) + 1);

    const CProElement* anschluss = referenz.getParentOfType(ElementTyp::KreisEingang);
    if (anschluss && referenz.getParentOfType(ElementTyp::Tichelmann))
        return Format(".%02i", anschluss->nummer);
    return {};
}

/// Circuits are numbered in the order in which their first zones stand in the room.
int kreisNummerImRaum(const CRefKreisZone& referenz, const CProElement& raum)
{
    const CKreisEingang* eigener = aeussersterAnschluss(referenz);
    // A set, because several zones can share a circuit: with zones on A, A and B in this order, B
    // finds only A before it and gets 2. References without a connection share the null entry and
    // count as one circuit.
    std::unordered_set<const CKreisEingang*> davor;
    for (const CKreisZone* zone : raum.descendants<CKreisZone>(ElementTyp::KreisZone)) {
        const CRefKreisZone* andere = zone->getReferenz();
        if (!andere)
            continue;
        const CKreisEingang* anschluss = aeussersterAnschluss(*andere);
        if (anschluss == eigener)
            break;
        davor.insert(anschluss);
    }
    return static_cast<int>(davor.size()) + 1;
}

bool liegtImRaum(const CRefKreisZone* referenz, const CProElement& raum)
{
    const CKreisZone* zone = referenz ? referenz->getZone() : nullptr;
    return zone && zone->getRaum() == &raum;
}

bool zaehltImRaum(const CRefKreisZone& referenz, const CProElement& raum)
{
    // Upstream zones take no place, so the zones they feed are numbered without gaps.
    return liegtImRaum(&referenz, raum) && !referenz.getZone()->istVorgeschaltet();
}

int stelleAmRing(const CRefKreisZone& ring, const CRefKreisZone& referenz, const CProElement& raum)
{
    int stelle = 0;
    for (const CRefKreisZone* andere : ring.descendants<CRefKreisZone>(ElementTyp::RefKreisZone)) {
        // Counted before the comparison, so the place includes the reference itself and starts at
        // 1.
        stelle += zaehltImRaum(*andere, raum);
        if (andere == &referenz)
            break;
    }
    return stelle;
}

int stelleInKette(const CRefKreisZone& referenz, const CProElement& raum)
{
    int stelle = 0;
    // Climbs from the zone towards the start of the chain and ends at the first parent that is no
    // reference or lies in another room. In a chain A, B, C within one room C gets 3; if A lies
    // next door, C gets 2.
    for (auto* glied = &referenz; liegtImRaum(glied, raum); glied = elementCast<CRefKreisZone>(glied->getParent()))
        stelle += zaehltImRaum(*glied, raum);
    return stelle;
}

/// The place of an element below the heat generator in tree order. Lists ask this for every zone of the project, so
/// one walk serves until the tree changes.
int stelleInAnlage(const CProElement& element, const CProElement& kessel)
{
    static std::uint64_t stand = 0;
    static std::unordered_map<const CProElement*, int> stellen;

    // The second test catches an element missing from the stored walk although the tree is
    // unchanged, such as one below another heat generator.
    if (stand != getAktProjekt()->getBaumStand() || !stellen.contains(&element)) {
        stand = getAktProjekt()->getBaumStand();
        stellen.clear();
        int stelle = 1;
        // The first element below the heat generator gets 2, so every place lies above the 0 that
        // zones without a reference sort by.
        for (const CProElement* darunter : kessel.descendants())
            stellen.emplace(darunter, ++stelle);
    }
    // Throws for an element that is not below the given heat generator; the caller takes the
    // generator from the element's own parents.
    return stellen.at(&element);
}

} // namespace

int CKreisZone::getZonenIndex() const
{
    const CProElement* raum = getRaum();
    if (!raum)
        return 0;
    const std::vector<CProElement*> zonen = raum->descendants(ElementTyp::KreisZone);
    const auto eigene = std::ranges::find(zonen, &imBaum());
    // Turns the position into a number from 1: the third zone has offset 2 and gets 3.
    return static_cast<int>(eigene - zonen.begin()) + (eigene != zonen.end());
}

CString CKreisZone::getKreisNummer() const
{
    const CProElement* raum = getRaum();
    return raum ? raum->getNummer() + Format("/%02d", getZonenIndex()) : CString("00");
}

CString CKreisZone::getAnschlussNummerText(bool mitStrang, bool mitVerteiler, bool mitAnschluss,
                                           bool mitUnterNummer) const
{
    const CRefKreisZone* referenz = getReferenz();
    if (kreisTyp == KreisTyp::Blindflaeche || !referenz || !referenz->getParent())
        return {};

    const CProElement* verteiler = referenz->getParentOfType(ElementTyp::Verteiler);
    const CProElement* strang = verteiler ? verteiler->getParentOfType(ElementTyp::Strang) : nullptr;
    const CKreisEingang* anschluss = verteiler ? aeussersterAnschluss(*referenz) : nullptr;

    CString text;
    if (mitStrang && strang)
        text += Format("%i", strang->nummer);
    // Riser 2 and manifold 1 give "2.1-", the manifold alone "1-"; the connection and the
    // sub-number follow the dash.
    if (mitVerteiler && verteiler)
        text += Format(mitStrang ? ".%i" : "%i", verteiler->nummer);
    if (mitStrang || mitVerteiler)
        text += '-';
    if (mitAnschluss && anschluss)
        text += anschluss->getNummerText();
    if (mitUnterNummer)
        text += unterNummerAmAnschluss(*referenz);
    return text;
}

CString CKreisZone::getKreisNummerAmVerteiler(bool mitUnterNummer) const
{
    const CRefKreisZone* referenz = getReferenz();
    const CProElement* raum = getRaum();
    if (!raum || !referenz || !referenz->getParent())
        return {};

    const CString nummer = Format("%02i", kreisNummerImRaum(*referenz, *raum));
    // Below a Tichelmann connection the circuit number stands alone, without a place.
    if (!mitUnterNummer || referenz->getParentOfType(ElementTyp::Tichelmann))
        return nummer;

    // Stays 0 when there is neither a ring nor a build-up, and then no place is appended.
    int stelle = 0;
    if (const CRefKreisZone* ring = referenz->getRingDavor())
        stelle = stelleAmRing(*ring, *referenz, *raum);
    else if (getBauteilElement())
        stelle = stelleInKette(*referenz, *raum);

    // A zone alone on its circuit in this room needs no place: circuit 3 is "03", but two chained
    // zones are "03.1" and "03.2". The first of a chain has place 1 as well, so siblings and a
    // follower in the room must be ruled out.
    const bool einzigeImRaum = stelle == 1 && referenz->getParent()->getChildCount() < 2 &&
                               !liegtImRaum(referenz->findNextChild<CRefKreisZone>(), *raum);
    return stelle < 1 || einzigeImRaum ? nummer : nummer + Format(".%i", stelle);
}

int CKreisZone::getSortierSchluessel() const
{
    // Blind areas go to the end, as do references outside a heat generator; zones without a
    // reference come first with 0.
    if (kreisTyp == KreisTyp::Blindflaeche)
        return kSortiertZuletzt;
    const CRefKreisZone* referenz = getReferenz();
    if (!referenz)
        return 0;
    const CProElement* kessel = referenz->getParentOfType(ElementTyp::Kessel);
    return kessel ? stelleInAnlage(*referenz, *kessel) : kSortiertZuletzt;
}
