/*
 * Turns the circuit nodes of one drawn laying area into zones of a room component. Each node goes
 * through uebernehme, which finds or creates the zone, copies its area and its ring or laying
 * data, and keeps it with its flow handles. The raster entries gathered on the way feed
 * erkenneRandzonen, which therefore has to run after the last circuit.
 */
#include "exchange/commands/GeholteKreise.h"

#include "circuits/zones/KreisZone.h"
#include "exchange/commands/CadAntwort.h"
#include "exchange/metadata/Verlegedaten.h"
#include "exchange/sync/SystemKeyWert.h"
#include "exchange/sync/ZonenWerte.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Node.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>

namespace {

/// In mm; pipe at this spacing or a wider one is never taken for an edge zone.
constexpr int kRandzonenGrenze = 150;

} // namespace

void CGeholteKreise::uebernehme(const CNode& kreis)
{
    CKreisZone* zone = findeOderErzeuge(kreis);
    if (!zone)
        return;
    saveElementCADKey(zone, getStrLeaf(kreis, "elementId"));
    CElexFKHRaumbauteil::von(&m_raumbauteil)->aktiv = true;

    zone->flaeche = std::max(kreis.GetDblLeafValue("Area"), 0.0);
    zone->flaecheFest = true;
    const bool ring = getStrLeaf(kreis, "RohrDat") == u"ZR";
    if (ring)
        setzeRing(*zone, kreis);
    else
        setzeVerlegung(*zone, kreis);
    // An existing partner is dropped and made again, after the zone has received its area and
    // laying data.
    if (zone->istVorgeschaltet()) {
        zone->partner.reset();
        zone->erzeugePartner();
    }
    // uebernehmeModul stands before the ring test because || would otherwise skip it for rings.
    if (uebernehmeModul(*zone, m_bauteil, getStrLeaf(kreis, "SysKey")) || ring)
        m_mitModulOderRing = true;

    // A blind area has no pipe, so its spacing says nothing.
    if (zone->kreisTyp != KreisTyp::Blindflaeche)
        m_raster.insert(zone->systemIndex);
    m_kreise.push_back({zone, getStrLeaf(kreis, "Hdl_VorlaufEintritt"), getStrLeaf(kreis, "Hdl_VorlaufAustritt")});
}

CKreisZone* CGeholteKreise::findeOderErzeuge(const CNode& kreis)
{
    const CString art = getStrLeaf(kreis, "RohrDat");
    const bool ansEnde = art.startsWith(u'Z', Qt::CaseInsensitive);
    CProElement* bekannt = elementZu(kreis);
    auto* zone = elementCast<CKreisZone>(bekannt);
    if (!bekannt) {
        const CElexFKHRaum* raum = CElexFKHRaum::von(m_raumbauteil.getParentOfType(ElementTyp::Raum));
        zone = createElement<CKreisZone>();
        // The number continues the room's count, so with 4 zones present the new one becomes 5.
        // The component has to stand in a room.
        zone->nummer = raum->getAnzahlKreiszonen() + 1;
        zone->setKreisTypAusSchluessel(art);
        m_raumbauteil.insertChild(zone, ansEnde ? -1 : m_naechsterPlatz);
    }
    if (!zone || !zone->isChildOf(&m_raumbauteil))
        return nullptr;
    // A known zone moves the insertion point as well: after one at child index 3, the next new
    // zone goes to 4. Zones whose kind starts with Z are appended at the end and leave the point
    // alone.
    if (!ansEnde)
        m_naechsterPlatz = m_raumbauteil.getChildIndex(zone) + 1;
    return zone;
}

void CGeholteKreise::setzeRing(CKreisZone& zone, const CNode& kreis) const
{
    zone.rohrlaengeAnteil = std::max(kreis.GetDblLeafValue("PipeLen1"), 0.0);
    zone.rohrlaengeFest = true;
    zone.rohrlaenge = 2 * zone.rohrlaengeAnteil;
    zone.verlegemuster = Verlegemuster::Keines;
    if (zone.rohrlaenge > 0) {
        // Spacing is area divided by pipe length: 10 m² with a PipeLen1 of 50 m gives 100 m of
        // pipe and a spacing of 100 mm. Without pipe there is nothing to divide by, and the raster
        // entry stays.
        zone.systemIndex = m_bauteil.findRasterZuAbstand(zone.flaeche / zone.rohrlaenge * kMmProM);
        zone.abstandFest = true;
    }
}

void CGeholteKreise::setzeVerlegung(CKreisZone& zone, const CNode& kreis) const
{
    zone.verlegemuster = static_cast<enVerlegemuster>(kreis.GetIntLeafValue("SysKey", SystemKeyWert::Verlegemuster));
    // With a raster entry it would be filled with pipe.
    if (zone.kreisTyp == KreisTyp::Blindflaeche)
        return;
    zone.systemIndex = m_bauteil.findRasterZuAbstand(kreis.GetDblLeafValue("SysKey", SystemKeyWert::Verlegeabstand));
    zone.abstandFest = true;
}

void CGeholteKreise::erkenneRandzonen() const
{
    // The set is sorted, so its first element is the lower raster index. One module or ring among
    // the circuits is enough to leave the types of all zones unchanged.
    if (m_raster.size() != 2 || m_mitModulOderRing)
        return;
    for (CKreisZone* zone : getZonen()) {
        if (zone->systemIndex == *m_raster.begin() && zone->getSystemDaten().verlegeabstand < kRandzonenGrenze &&
            !zone->istZuleitung() && zone->kreisTyp != KreisTyp::Blindflaeche)
            zone->kreisTyp = KreisTyp::Randzone;
    }
}

std::vector<CKreisZone*> CGeholteKreise::getZonen() const
{
    std::vector<CKreisZone*> zonen(m_kreise.size());
    std::ranges::transform(m_kreise, zonen.begin(), &sKreisZoneMitAnschlussHandles::zone);
    return zonen;
}
