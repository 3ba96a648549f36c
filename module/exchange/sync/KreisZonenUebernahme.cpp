/*
 * Takes over the circuit zones of the drawing's answer. A zone is found by its key or made below
 * its laying area, then gets its area, module and pipe, and is last connected to the manifold or
 * element that its node names. Since several nodes can name the same outlet or element, two maps
 * in the class remember connections between the calls, and one object has to serve a whole answer.
 * A new zone that cannot be connected goes to teileFlaecheInZonen instead.
 */
#include "exchange/sync/KreisZonenUebernahme.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/ZonenVerketten.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "exchange/metadata/Verlegedaten.h"
#include "exchange/sync/ZonenWerte.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Node.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>

namespace {

/// A drawn pipe shorter than this share of the computed length is taken for a sketch.
constexpr double kKleinsterGezeichneterAnteil = 0.2;

/// In m.
struct Rohrlaengen
{
    // The zone and its partner share one pipe; each holds its part of the length.
    double zone = 0;
    double partner = 0;

    double gesamt() const { return zone + partner; }
};

/// A length, or an area, is never negative.
double mass(const CNode& node, const CString& name)
{
    return std::max(node.GetDblLeafValue(name), 0.0);
}

Rohrlaengen rohrlaengen(const CKreisZone& zone, const Rohrlaengen& gezeichnet)
{
    const CFBHRasterdaten& raster = zone.getSystemDaten();
    const double flaeche = zone.flaechenFaktor * zone.flaeche;
    const double ausAbstand = raster.verlegeabstand > 0 ? flaeche * kMmProM / raster.verlegeabstand : 0;
    const bool gezeichneteGelten = zone.istZuleitung() || CElexFKHProjekt::aktuell()->cadGezeichneteRohrlaengen;
    // With 10 m² at 200 mm the computed length is 50 m, so drawn pipe counts from 10 m: 30 + 15 m
    // are taken as drawn, 4 + 4 m are not. A feed line uses its drawn length whatever the project
    // option says, but has to pass the same test.
    if (gezeichneteGelten && gezeichnet.gesamt() >= kKleinsterGezeichneterAnteil * ausAbstand)
        return gezeichnet;

    // The catalogue's pipe per m² goes before the length from the spacing, except for a feed line.
    const bool ausKatalog = raster.rohrProQm > 0 && !zone.istZuleitung();
    const double gesamt = roundToDecimals(ausKatalog ? flaeche * raster.rohrProQm : ausAbstand, 2);
    // The computed length is split in the ratio of the drawn ones: 50 m with 6 and 2 m drawn
    // become 37.5 and 12.5. With nothing drawn the zone's part is 0 and the partner gets it all.
    const double anteil = gesamt * divideOrZero(gezeichnet.zone, gezeichnet.gesamt());
    return {anteil, gesamt - anteil};
}

/// The design asks no output of a zone whose pipe lies wholly in its partner.
Rohrlaengen mitEigenemAnteil(const Rohrlaengen& laengen)
{
    // Moves just what the zone lacks, and no more than the partner has, so the total stays the
    // same. If the minimum were 0.5, lengths of 0 and 30 would become 0.5 and 29.5.
    const double fehlt = std::min(std::max(CKreisZone::kKleinsterRohrAnteil - laengen.zone, 0.0), laengen.partner);
    return {laengen.zone + fehlt, laengen.partner - fehlt};
}

// Both halves get the same total and their own share: 30 and 20 m give a total of 50 on each.
void setzeRohrlaenge(CKreisZone& teil, double anteil, double gesamt)
{
    teil.rohrlaenge = gesamt;
    teil.rohrlaengeAnteil = anteil;
    teil.rohrlaengeFest = true;
}

void setzeRohr(CKreisZone& zone, const CBauteilElementFHK& bauteil, const CNode& node)
{
    // The raster entry has to be chosen first, because rohrlaengen takes the spacing and the pipe
    // per m² from the zone's system data.
    zone.systemIndex = bauteil.findRasterZuAbstand(node.GetDblLeafValue("pipeSpacing"));
    zone.abstandFest = true;

    Rohrlaengen laengen = rohrlaengen(zone, {mass(node, "pipeLen1"), mass(node, "pipeLen2")});
    if (zone.istHeizzone())
        laengen = mitEigenemAnteil(laengen);
    CKreisZone& partner = zone.erzeugePartner();
    partner.systemIndex = zone.systemIndex;
    setzeRohrlaenge(zone, laengen.zone, laengen.gesamt());
    setzeRohrlaenge(partner, laengen.partner, laengen.gesamt());
}

void setzeVerlegung(CKreisZone& zone, const CBauteilElementFHK& bauteil, const CNode& node)
{
    zone.verlegemuster = static_cast<enVerlegemuster>(node.GetIntLeafValue("pipeLayout"));
    // Area and module are set before the pipe, whose computed length depends on them.
    zone.flaeche = mass(node, "area");
    zone.flaecheFest = true;
    uebernehmeModul(zone, bauteil, getStrLeaf(node, "systemKey"));
    // The raster entry nearest to a blind area's spacing of 0 would fill it with pipe.
    if (zone.kreisTyp != KreisTyp::Blindflaeche)
        setzeRohr(zone, bauteil, node);
    zone.berechneRohrlaenge();
}

CKreisZone* cadKreisZoneAnlegen(const CNode& node)
{
    CProElement* raumbauteil = findElementByCADKey(getStrLeaf(node, "isoAreaId"));
    // Without a component element or a room around it no zone is made, and the node is skipped.
    if (!CElexFKHRaumbauteil::bauteilElementVon(raumbauteil))
        return nullptr;
    const CElexFKHRaum* raum = CElexFKHRaum::von(raumbauteil->getParentOfType(ElementTyp::Raum));
    if (!raum)
        return nullptr;

    auto* zone = createElement<CKreisZone>();
    saveElementCADKey(zone, getStrLeaf(node, "elementId"));
    // Counted before the zone is inserted: in a room with three zones it gets the number 4.
    zone->nummer = raum->getAnzahlKreiszonen() + 1;
    zone->setKreisTypAusSchluessel(getStrLeaf(node, "zoneType"));
    raumbauteil->insertChild(zone);
    return zone;
}

} // namespace

CKreisZone* CKreisZonenUebernahme::cadKreisZoneUebernehmen(const CNode& node)
{
    CProElement* bekannt = findElementByCADKey(getStrLeaf(node, "elementId"));
    // If the key belongs to another kind of element, the result is null and no second element is
    // made for that key.
    CKreisZone* zone = bekannt ? elementCast<CKreisZone>(bekannt) : cadKreisZoneAnlegen(node);
    if (zone)
        cadKreisZoneDatenSetzen(*zone, node, !bekannt);
    return zone;
}

void CKreisZonenUebernahme::cadKreisZoneDatenSetzen(CKreisZone& zone, const CNode& node, bool neu)
{
    // A zone without a component element keeps its values and is not connected either.
    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    if (!bauteil)
        return;
    setzeVerlegung(zone, *bauteil, node);
    // A known zone whose node names no usable target keeps the connection that the project gave
    // it.
    if (!verbinde(zone, node) && neu)
        teileFlaecheInZonen({&zone}, Verkettung::Einzeln);
    zone.cadText = zone.getSystemKey();
    zone.setModified();
}

bool CKreisZonenUebernahme::verbinde(CKreisZone& zone, const CNode& node)
{
    // False tells the caller that nothing was connected: there is no target, it is the zone
    // itself, the zone is a blind area, or the target is of a kind that takes no zone.
    CProElement* ziel = findElementByCADKey(getStrLeaf(node, "conElementId"));
    if (!ziel || ziel == &zone || zone.kreisTyp == KreisTyp::Blindflaeche)
        return false;
    if (ziel->getTyp() == ElementTyp::Verteiler)
        verbindeMitVerteiler(zone, *ziel, node.GetIntLeafValue("conAnsNr"));
    else if (ziel->getVerknuepftesElement(ElementTyp::RefKreisZone) || elementCast<CKreisEingang>(ziel))
        verbindeHinter(zone, *ziel);
    else
        return false;
    return true;
}

void CKreisZonenUebernahme::verbindeMitVerteiler(CKreisZone& zone, CProElement& verteiler, int anschlussNummer)
{
    // Zones without an outlet number do not share one.
    if (anschlussNummer >= 1) {
        // The first zone at an outlet is entered and connected to the manifold. A later one finds
        // the entry taken and goes behind the first: of two zones at outlet 3, the second hangs
        // behind the other.
        const auto [erste, frei] = cadAnschlussZonen.try_emplace({verteiler.getId(), anschlussNummer}, &zone);
        if (!frei) {
            verbindeHinter(zone, *erste->second);
            return;
        }
    }
    // Connecting anew would lose the connection's feed length, room, control and name.
    if (!hatEigenenAnschluss(zone, verteiler))
        zone.anbinden(&verteiler);
    // Set for a kept connection too, as the drawing may have moved the zone to another outlet.
    setzeAnschlussNummer(zone.getKreisEingang(), anschlussNummer);
}

void CKreisZonenUebernahme::verbindeHinter(CKreisZone& zone, CProElement& ziel)
{
    // Circuits that the project has side by side behind one feed line must not end up in series.
    if (haengtDirektHinter(zone, ziel)) {
        // An entry that is already there stays, so the first zone met behind the target remains
        // the noted one.
        cadAnschlussKetten.try_emplace(&ziel, &zone);
        return;
    }
    const auto kette = cadAnschlussKetten.find(&ziel);
    CProElement* davor = kette == cadAnschlussKetten.end() ? &ziel : kette->second;
    if (!haengtDirektHinter(zone, *davor))
        zone.anbinden(davor);
    cadAnschlussKetten[davor] = &zone;
}
