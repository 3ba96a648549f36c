#include "circuits/zones/KreisZone.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/KreisGrenzen.h"
#include "circuits/editing/ZonenVerketten.h"
#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/Pumpe.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"

namespace {

/// Designs the circuit with the zone's raster entry. False when a fixed pipe length has chosen another entry.
bool probiereRaster(CKreisZone& zone, CKreisEingang& anschluss, bool kuehlfall)
{
    const int index = zone.systemIndex;
    zone.berechneRohrlaenge();
    anschluss.auslegen(kuehlfall);
    return zone.systemIndex == index;
}

/// For a zone that is to give all it can: the narrowest spacing at which its surface keeps the limit.
void sucheEngstesRaster(CKreisZone& zone, const CBauteilElementFHK& bauteil, CKreisEingang& anschluss, bool kuehlfall)
{
    constexpr double kGeduldeteUeberschreitung = 0.2;

    bauteil.findErstesRaster(zone.systemIndex, true);
    do {
        if (zone.getSystemDaten().verlegeabstand == 0)
            continue;
        if (!probiereRaster(zone, anschluss, kuehlfall) ||
            !dblExceedsInt(zone.getGrenzUeberschreitung(kuehlfall), 0, kGeduldeteUeberschreitung))
            return;
    } while (bauteil.findNaechstesRaster(zone.systemIndex, true));
}

/// The zone, and the edge zones that it gives its output together with. Edge zones beside an occupied zone share its
/// inlet and its spread and keep the narrowest spacing, so the spread that gives the circuit's output leaves them more
/// than their share and the occupied zone less: asked for its own share alone, it would end at the narrowest spacing
/// too. An edge zone that gives all it can has no share to count, and one of another room heats that room.
std::vector<const CKreisZone*> zonenMitGemeinsamerLeistung(const CKreisZone& zone, bool kuehlfall)
{
    std::vector<const CKreisZone*> zonen{&zone};
    const CRefKreisZone* referenz = zone.kreisTyp == KreisTyp::Aufenthaltszone ? zone.getReferenz() : nullptr;
    const CProElement* abzweig = referenz ? referenz->getParent() : nullptr;
    if (!abzweig)
        return zonen;
    const CProElement* raum = zone.getRaum();
    for (const CRefKreisZone* daneben : abzweig->children<CRefKreisZone>()) {
        const CKreisZone* rand = daneben != referenz ? daneben->getZone() : nullptr;
        if (rand && rand->kreisTyp == KreisTyp::Randzone && !rand->getFallDaten(kuehlfall).maxLeistung &&
            rand->getRaum() == raum)
            zonen.push_back(rand);
    }
    return zonen;
}

/// The widest spacing that gives the required output, or at which the surface reaches its limit.
void sucheWeitestesRaster(CKreisZone& zone, const CBauteilElementFHK& bauteil, CKreisEingang& anschluss, bool kuehlfall)
{
    constexpr double kTemperaturToleranz = 0.05;
    constexpr double kLeistungsToleranz = 1;

    const std::vector<const CKreisZone*> gemeinsam = zonenMitGemeinsamerLeistung(zone, kuehlfall);
    int sollLeistung = 0;
    for (const CKreisZone* beteiligt : gemeinsam)
        sollLeistung += beteiligt->getFallDaten(kuehlfall).sollLeistung;
    const auto leistung = [&] {
        double summe = 0;
        for (const CKreisZone* beteiligt : gemeinsam)
            summe += beteiligt->flaeche * beteiligt->getFallDaten(kuehlfall).waermestromdichte;
        return summe;
    };

    bauteil.findLetztesRaster(zone.systemIndex, true);
    do {
        if (zone.getSystemDaten().verlegeabstand == 0 || !probiereRaster(zone, anschluss, kuehlfall) ||
            dblGreaterEqualInt(zone.getGrenzUeberschreitung(kuehlfall), 0, kTemperaturToleranz) ||
            dblGreaterEqualInt(leistung(), sollLeistung, kLeistungsToleranz))
            return;
    } while (bauteil.findVorherigesRaster(zone.systemIndex, true));
}

/// Whether the designed circuit, with a connection line of the project's mean length, keeps the pressure limits.
bool haeltDruckGrenzen(sAnschlussFallDaten& fall, const CBauteilElementFHK& bauteil, const CElexFKHProjekt& projekt,
                       bool mitPumpe, bool kuehlfall)
{
    const double temperatur = mittlereWasserTemperatur(fall.vorlaufTemperatur, fall.spreizung, kuehlfall);
    const double leitung = berechneRohrDruckverlust2(projekt.mittlereAnbindelaenge, fall.massenstrom, temperatur,
                                                     bauteil.getRohrInnendurchmesser(false),
                                                     bauteil.getRohrWert3(false), &fall.geschwindigkeit);
    const double druckverlust = leitung + fall.druckverlustArmatur + fall.druckverlustKreis;
    if (druckverlust > 0 && druckverlust > bauteil.getMaxDruckverlust())
        return false;
    return !mitPumpe || berechnePumpenDrehzahl(berechneVolumenstrom(fall.massenstrom, temperatur), druckverlust,
                                               projekt.foerderhoehenReserve) <= kMaxPumpenDrehzahl;
}

} // namespace

void CKreisZone::berechnen(CBauteilElementFHK* bauteil, bool kuehlfall)
{
    if (!bauteil || kreisTyp == KreisTyp::Blindflaeche || kreisTyp == KreisTyp::Anbindeflaeche)
        return;
    const CRefKreisZone* referenz = getReferenz();
    CKreisEingang* anschluss = referenz ? referenz->getParentOfClass<CKreisEingang>() : nullptr;
    if (!anschluss)
        return;

    if (CElexFKHRaumbauteil* daten = getRaumbauteilDaten())
        daten->letzterFallKuehlung = kuehlfall;
    aktualisiereTemperaturen(kuehlfall);

    if (abstandFest)
        anschluss->auslegen(kuehlfall);
    else if (kreisTyp == KreisTyp::Randzone || istVorgeschaltet() || getFallDaten(kuehlfall).maxLeistung)
        sucheEngstesRaster(*this, *bauteil, *anschluss, kuehlfall);
    else
        sucheWeitestesRaster(*this, *bauteil, *anschluss, kuehlfall);

    anschluss->setModified(0, false);
    setModified(0, false);
}

void CKreisZone::teileInKreiseAuf(CBauteilElementFHK* bauteil, bool kuehlfall)
{
    constexpr double kKuerzesterKreis = 6;
    constexpr double kKleinsteFlaeche = 1;

    CKreisEingang* anschluss = getKreisEingang();
    const CElexVerteiler* verteiler =
        anschluss ? CElexVerteiler::von(anschluss->getParentOfType(ElementTyp::Verteiler)) : nullptr;
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    if (!bauteil || !verteiler || !projekt)
        return;
    if (bauteil->getMaxKreislaenge() - (anschluss->getGesamtRohrlaenge(true) - rohrlaenge) < kKuerzesterKreis)
        return;

    rohrlaengeFest = false;
    if (partner)
        partner->rohrlaengeFest = false;
    if (bauteil->rohr.record == 0)
        return;

    sKreisFallDaten& fall = getFallDaten(kuehlfall);
    const double ganzeFlaeche = flaeche;
    const double ganzeLeistung = fall.sollLeistung;
    const auto genuegtTeilungIn = [&](int kreise) {
        flaeche = ganzeFlaeche / kreise;
        if (!fall.maxLeistung)
            fall.sollLeistung = truncateToInt(roundToDecimals(ganzeLeistung / kreise, 0));
        const bool zuKlein = flaeche < kKleinsteFlaeche;
        berechneRohrlaenge();
        if (zuKlein)
            return true;
        berechnen(bauteil, kuehlfall);
        return rohrlaenge + projekt->mittlereAnbindelaenge <= bauteil->getMaxKreislaenge() &&
               haeltDruckGrenzen(anschluss->getFallDaten(kuehlfall), *bauteil, *projekt,
                                 verteiler->ventilModus == VentilModus::Pumpe, kuehlfall);
    };

    int kreise = 1;
    while (!genuegtTeilungIn(kreise)) {
        if (++kreise > kMaxKreiseJeFlaeche) {
            // Hundreds of circuits that all break the limits would only bury the check's message.
            genuegtTeilungIn(1);
            return;
        }
    }
    for (; kreise > 1; --kreise) {
        if (CKreisZone* kopie = fuegeZoneInKetteHinzu(this))
            kopie->berechnen(bauteil, kuehlfall);
    }
}
