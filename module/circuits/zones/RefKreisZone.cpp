/*
 * Represents a zone in the hydraulic tree and passes names, images and values through to it. For a
 * calculation, berechneRuecklaufZonen walks down the tree, refreshes each zone's data for heating
 * or cooling and lists the zones in flow order; aktualisiereRuecklaufZonen then supplies the
 * partners for the way back. Inserting and removing children creates and drops the partner of the
 * zone, so these two overrides keep the tree and the pipe lengths consistent.
 */
#include "circuits/zones/RefKreisZone.h"

#include "circuits/zones/KreisZone.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"

namespace {

constexpr auto kGrunddaten = "GD";

void aktualisiereKennwerte(CKreisZone& zone, bool kuehlfall)
{
    sKreisFallDaten& fall = zone.getFallDaten(kuehlfall);
    const CElexFKHRaumbauteil* daten = zone.getRaumbauteilDaten();
    CBauteilElementFHK* bauteil = daten ? daten->getBauteilElement() : nullptr;
    if (!bauteil) {
        // Without a component the old results must not remain, so the surface temperature and the
        // inward output are cleared along with the two coefficients.
        fall.kH = fall.kU = fall.oberflaechenTemperatur = fall.leistungInnen = 0;
        return;
    }

    // The same calculation serves both sides; the flag also selects the covering resistance that
    // belongs to the side.
    const auto kennwert = [&](bool raumseite) {
        return bauteil->calcLeistung(zone.systemIndex, zone.getBelagWiderstand(raumseite), daten->daemmFall,
                                     daten->daemmOption, kuehlfall, raumseite);
    };
    fall.kH = kennwert(true);
    fall.kU = kennwert(false);
}

// Sets the limit temperature by the position of the surface. For a component that is neither
// ceiling, wall nor floor the previous limit stays, as it does without a project.
void aktualisiereGrenzTemperatur(CKreisZone& zone, bool kuehlfall)
{
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    if (!projekt)
        return;

    const auto& grenzen = projekt->getAuslegungsDaten(kuehlfall);
    double& grenze = zone.getFallDaten(kuehlfall).grenzTemperatur;
    const int art = zone.getBauteilArt();
    if (RaumbauteilArt::istDecke(art)) {
        grenze = grenzen.grenzDecke;
    } else if (RaumbauteilArt::istWand(art)) {
        grenze = grenzen.grenzWand;
    } else if (art == RaumbauteilArt::Fussboden) {
        const auto* raum = elementCast<Raum>(zone.getRaum());
        // The edge zone goes before the bathroom: an edge zone in a bathroom gets the edge limit.
        // For cooling neither matters, and the plain floor limit holds.
        if (!kuehlfall && zone.kreisTyp == KreisTyp::Randzone)
            grenze = grenzen.grenzRandzone;
        else if (!kuehlfall && raum && raum->istBad())
            grenze = grenzen.grenzBad;
        else
            grenze = grenzen.grenzBoden;
    }
}

/// The partner lies in the same surface as its zone.
void gleichePartnerAn(const CKreisZone& zone, CKreisZone& partner, bool kuehlfall)
{
    partner.kreisTyp = zone.kreisTyp;
    partner.systemIndex = zone.systemIndex;
    partner.laengenFaktor = zone.laengenFaktor;
    partner.rasterVerhaeltnis = zone.rasterVerhaeltnis;

    // Only the case being calculated is copied; the other one follows when the walk is made for
    // it.
    const sKreisFallDaten& von = zone.getFallDaten(kuehlfall);
    sKreisFallDaten& nach = partner.getFallDaten(kuehlfall);
    nach.raumTemperatur = von.raumTemperatur;
    nach.gegenTemperatur = von.gegenTemperatur;
    nach.grenzTemperatur = von.grenzTemperatur;
    nach.kH = von.kH;
    nach.kU = von.kU;
}

} // namespace

CRefKreisZone::CRefKreisZone() : CProElement(ElementTyp::RefKreisZone)
{
    flags |= ElementFlag::Verwaltet | ElementFlag::Verknuepft | ElementFlag::Hydraulisch | ElementFlag::Nummeriert;
    setKurzbezeichnung("Z$NR2");
}

CKreisZone* CRefKreisZone::getZone() const
{
    return getVerknuepftesElement<CKreisZone>(ElementTyp::KreisZone);
}

bool CRefKreisZone::istRingZuleitung() const
{
    const CKreisZone* zone = getZone();
    return zone && zone->kreisTyp == KreisTyp::RingZuleitung;
}

CRefKreisZone* CRefKreisZone::getRingDavor() const
{
    auto* davor = getParentOfType<CRefKreisZone>(ElementTyp::RefKreisZone);
    return davor && davor->istRingZuleitung() ? davor : nullptr;
}

double CRefKreisZone::getRohrlaenge() const
{
    const CKreisZone* zone = getZone();
    double laenge = zone ? zone->rohrlaenge : 0;
    // Adds up the whole branch: a zone of 40 m with zones of 30 m and 20 m behind it gives 90 m. A
    // reference without a zone counts 0 but still passes on what lies behind it.
    for (const CRefKreisZone* dahinter : children<CRefKreisZone>())
        laenge += dahinter->getRohrlaenge();
    return laenge;
}

bool CRefKreisZone::berechneRuecklaufZonen(ZonenListe& liste, bool kuehlfall)
{
    CKreisZone* zone = getZone();
    // Ends the branch: references below one without a zone are not listed either.
    if (!zone)
        return false;

    // Entered before the zones behind it, which makes the list run in flow order.
    liste.push_back(zone);
    zone->parallel = istParallel();
    aktualisiereKennwerte(*zone, kuehlfall);
    zone->aktualisiereTemperaturen(kuehlfall);
    aktualisiereGrenzTemperatur(*zone, kuehlfall);
    // Has to come after the updates above, because it hands their results, such as the
    // coefficients and the limit temperature, to the partner.
    if (zone->partner)
        gleichePartnerAn(*zone, *zone->partner, kuehlfall);

    // The answers are dropped on purpose of the return value: it tells only whether this reference
    // itself has a zone.
    for (CRefKreisZone* dahinter : children<CRefKreisZone>())
        dahinter->berechneRuecklaufZonen(liste, kuehlfall);
    return true;
}

void CRefKreisZone::aktualisiereRuecklaufZonen(ZonenListe& liste)
{
    // The zones behind come first, as the water returns from them. For three zones in a row, of
    // which the last has no partner, the list gets the partner of the second and then that of the
    // first.
    for (CRefKreisZone* dahinter : children<CRefKreisZone>())
        dahinter->aktualisiereRuecklaufZonen(liste);
    if (CKreisZone* zone = getZone(); zone && zone->partner)
        liste.push_back(&zone->erzeugePartner());
}

ProNodePtr CRefKreisZone::saveToNode()
{
    ProNodePtr node = CProElement::saveToNode();
    // The record carries no fields; readAttributes accepts it by name and reads nothing from it.
    node->write(kGrunddaten);
    return node;
}

bool CRefKreisZone::readAttributes(const CProAttribut& record, LadeArt art)
{
    return record.name == kGrunddaten || CProElement::readAttributes(record, art);
}

CString CRefKreisZone::getTypName() const
{
    const CKreisZone* zone = getZone();
    return zone ? zone->getTypName() : CProElement::getTypName();
}

int CRefKreisZone::getBildIndex() const
{
    const CKreisZone* zone = getZone();
    return zone ? zone->getBildIndex() : 0;
}

double CRefKreisZone::getWert(int wertId, double fallback) const
{
    const CKreisZone* zone = getZone();
    return zone ? zone->getWert(wertId, fallback) : fallback;
}

bool CRefKreisZone::setWert(int wertId, double wert)
{
    CKreisZone* zone = getZone();
    return zone && zone->setWert(wertId, wert);
}

bool CRefKreisZone::isValidParent(const CProElement* candidate) const
{
    if (!candidate)
        return false;
    switch (candidate->getTyp()) {
    case ElementTyp::Mischer:
    case ElementTyp::Anschluss:
    case ElementTyp::Tichelmann:
    case ElementTyp::Verteiler:
    case ElementTyp::Kuehlverteiler:
        return true;
    case ElementTyp::KreisEingang:
        // A connection that already holds this reference is refused as a new parent.
        return !isChildOf(candidate);
    case ElementTyp::RefKreisZone:
        // Neither the reference itself nor one below it may become its parent, or the tree would
        // contain a loop.
        return candidate != this && !candidate->isBelow(this);
    default:
        return false;
    }
}

CProElement* CRefKreisZone::insertChild(CProElement* child, int index)
{
    CProElement* eingefuegt = CProElement::insertChild(child, index);
    // The first zone behind makes a return line necessary. The length is calculated again because
    // it is now divided between the zone and its partner; further children find the partner in
    // place and change nothing.
    if (CKreisZone* zone = getZone(); child && eingefuegt && zone && !zone->partner) {
        zone->erzeugePartner();
        zone->berechneRohrlaenge();
    }
    return eingefuegt;
}

bool CRefKreisZone::removeChild(CProElement* child, bool destroy)
{
    if (!CProElement::removeChild(child, destroy))
        return false;

    CKreisZone* zone = getZone();
    // The partner goes with the last child, but only if neither length is fixed, since dropping it
    // would lose the entered share. The calculation then gives the whole length back to the zone.
    if (!hasChildren() && zone && zone->partner && !zone->rohrlaengeFest && !zone->partner->rohrlaengeFest) {
        zone->partner.reset();
        zone->berechneRohrlaenge();
    }
    return true;
}

void CRefKreisZone::relink()
{
    if (CKreisZone* zone = getZone(); zone && getParent())
        zone->anbinden(getParent(), false, false);
    CProElement::relink();
}

void CRefKreisZone::onRemoved()
{
    if (CKreisZone* zone = getZone()) {
        zone->loescheErgebnisse(false);
        zone->loescheErgebnisse(true);
    }
}

void CRefKreisZone::lasseNachfolgerAufruecken()
{
    if (!getParent())
        return;
    for (CProElement* nachfolger : children()) {
        // Taken out without being destroyed, as it is inserted again at once. Removing the last
        // one can also drop this zone's partner.
        removeChild(nachfolger, false);
        getParent()->insertChild(nachfolger);
    }
}
