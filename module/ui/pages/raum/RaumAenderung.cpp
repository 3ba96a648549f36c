/*
 * Carries a change of a component or a zone through to whatever depends on it. Both overloads of
 * uebernehmeAenderung end in uebernehme, which reads the flags of RaumAenderung and keeps a fixed
 * order: the zone, the material, the room's load, the pipe length and finally the shares of the
 * zones.
 */
#include "ui/pages/raum/RaumAenderung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"

#include <algorithm>

namespace {

bool gibtMaximalleistung(const CKreisZone* zone)
{
    // A maximum in either case counts, whichever one is displayed.
    return zone->heizFall.maxLeistung || zone->kuehlFall.maxLeistung;
}

void verwirfMaterial(CElexFKHRaumbauteil& bauteil)
{
    bauteil.resetArtikelSet();
    for (CKreisZone* zone : bauteil.getZonen())
        zone->resetMaterial();
}

/// What a zone at its maximum gives is missing from the shares of the others, so they follow whatever changes it.
bool aendertAnteileDerZonen(const CElexFKHRaumbauteil& bauteil, const CKreisZone* zone, const RaumAenderung& was)
{
    return was.bZoneGeometrie || was.bZoneLeistung || (was.bZoneNeuBerechnen && zone && gibtMaximalleistung(zone)) ||
           (was.bBauteilEinstellung && std::ranges::any_of(bauteil.getZonen(), gibtMaximalleistung));
}

void uebernehme(CElexFKHRaumbauteil& bauteil, CKreisZone* zone, bool kuehlfall, const RaumAenderung& was)
{
    CElexFKHRaum* raum = CElexFKHRaum::von(bauteil.getRaum());
    // A component without room data is left entirely unchanged.
    if (!raum)
        return;
    raum->setActive(modulCode(kuehlfall), true);

    if (was.bBauteilGeaendert || was.bLeistungNeuVerteilen || was.bBauteilEinstellung)
        bauteil.setModified();
    // The zone is calculated before the load is distributed over the room.
    if (zone && (was.bZoneGeometrie || was.bZoneLeistung || was.bZoneNeuBerechnen))
        zone->berechnen(bauteil.getBauteilElement(), kuehlfall);
    if (was.bBauteilGeaendert || was.bBauteilEinstellung)
        verwirfMaterial(bauteil);

    // Resizing a blind area counts as a change of area, resizing any other zone does not.
    const bool flaecheGeaendert =
        was.bBauteilGeaendert || (was.bZoneGeometrie && zone && zone->kreisTyp == KreisTyp::Blindflaeche);
    // A load set by hand does not follow the area, so the owner is not marked then.
    if (flaecheGeaendert && !raum->isLastManuell(kuehlfall))
        bauteil.owner->setModified(0, true);
    if (flaecheGeaendert || was.bLeistungNeuVerteilen)
        raum->verteileLeistung(kuehlfall, Verteilung::GeaenderteBerechnen);

    if (zone && (was.bZoneGeometrie || was.bZoneNeuBerechnen))
        zone->berechneRohrlaenge();
    // Recalculating a zone without a maximum does not reach the other zones; one with a maximum
    // does.
    if (aendertAnteileDerZonen(bauteil, zone, was))
        bauteil.verteileAufKreiszonen(kuehlfall, Verteilung::GeaenderteBerechnen);
    if (was.bZoneGeometrie)
        raum->setModified();
}

} // namespace

void uebernehmeAenderung(CElexFKHRaumbauteil& bauteil, bool kuehlfall, const RaumAenderung& aenderung)
{
    uebernehme(bauteil, nullptr, kuehlfall, aenderung);
}

void uebernehmeAenderung(CKreisZone& zone, bool kuehlfall, const RaumAenderung& aenderung)
{
    // A zone without component data is passed over.
    if (CElexFKHRaumbauteil* bauteil = zone.getRaumbauteilDaten())
        uebernehme(*bauteil, &zone, kuehlfall, aenderung);
}

bool aendereZonenTyp(CKreisZone& zone, enKreisTyp typ, bool kuehlfall)
{
    // If the type is not changed, neither results nor tree are touched.
    if (!aendereKreisTyp(&zone, typ))
        return false;
    uebernehmeAenderung(zone, kuehlfall, {.bZoneNeuBerechnen = true});
    updateProjektBaum();
    return true;
}
