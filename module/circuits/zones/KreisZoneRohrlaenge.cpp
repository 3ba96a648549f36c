#include "circuits/zones/KreisZone.h"

#include "frame/Numeric.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>

namespace {

/// The dimension, in mm, along which a feed line runs; null for a zone that is given by its area.
double* laufLaenge(CKreisZone& zone)
{
    if (zone.feedAlongLength)
        return &zone.laenge;
    return zone.feedAlongWidth ? &zone.breite : nullptr;
}

double bedeckteFlaeche(const CKreisZone& zone)
{
    return zone.flaechenFaktor * zone.flaeche;
}

/// The fixed length over the one that the raster entry would give: infinite without area, 0 without a raster entry.
double laengenVerhaeltnis(const CKreisZone& zone)
{
    return zone.rohrlaenge * zone.getSystemDaten().getTeilung() / bedeckteFlaeche(zone);
}

void passeRasterAnLaengeAn(CKreisZone& zone)
{
    constexpr double kKleinstesVerhaeltnis = 0.8;
    constexpr double kGroesstesVerhaeltnis = 1.2;

    zone.abstandFest = true;
    double verhaeltnis = laengenVerhaeltnis(zone);
    // Without area the length asks for no spacing in particular, and the zone keeps its own.
    const bool passtNicht = verhaeltnis < kKleinstesVerhaeltnis || verhaeltnis > kGroesstesVerhaeltnis;
    if (passtNicht && bedeckteFlaeche(zone) > 0) {
        const CBauteilElementFHK* bauteil = zone.getBauteilElement();
        zone.systemIndex = bauteil ? bauteil->findRasterZuAbstand(zone.flaeche / zone.rohrlaenge * kMmProM) : -1;
        verhaeltnis = laengenVerhaeltnis(zone);
    }
    // As exact as it is stored, so that a project gives the same results when it has been read again.
    if (isValueSet(verhaeltnis))
        zone.rasterVerhaeltnis = roundToDecimals(verhaeltnis, 4);
}

void uebernehmeFesteLaenge(CKreisZone& zone)
{
    zone.rohrlaenge = zone.rohrlaengeAnteil + (zone.partner ? zone.partner->rohrlaengeAnteil : 0);
    if (zone.kreisTyp == KreisTyp::Blindflaeche) {
        zone.systemIndex = -1;
    } else if (zone.rohrlaenge == 0) {
        return;
    } else if (double* lauf = laufLaenge(zone)) {
        *lauf = zone.rohrlaenge / 2 * kMmProM;
        zone.flaeche = zone.rohrlaenge * zone.getSystemDaten().getTeilung();
    } else {
        passeRasterAnLaengeAn(zone);
    }
}

/// The part of a computed length that lies in front of the zones behind.
double vorlaufAnteil(const CKreisZone& zone)
{
    // The water returns past a module, not through it.
    constexpr double kRuecklaufImModul = 0.001;

    if (zone.istVorgeschaltet())
        return zone.rohrlaenge / 2;
    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    if (bauteil && bauteil->getVerlegeArt() == VerlegeArt::Module)
        return std::max(zone.rohrlaenge - kRuecklaufImModul, 0.0);
    return std::min(std::max(zone.laenge / kMmProM, CKreisZone::kKleinsterRohrAnteil), zone.rohrlaenge);
}

void berechneLaengeAusRaster(CKreisZone& zone)
{
    const CFBHRasterdaten& raster = zone.getSystemDaten();
    if (raster.rohrProQm > 0 && !zone.istVorgeschaltet())
        zone.rohrlaenge = roundToDecimals(bedeckteFlaeche(zone) * raster.rohrProQm, 2);
    else if (raster.verlegeabstand > 0)
        zone.rohrlaenge = roundToDecimals(bedeckteFlaeche(zone) / raster.getTeilung(), 2);

    CKreisZone* partner = zone.partner.get();
    if (!partner) {
        zone.rohrlaengeAnteil = zone.rohrlaenge;
    } else if (zone.rohrlaengeFest) {
        partner->rohrlaengeAnteil = std::max(zone.rohrlaenge - zone.rohrlaengeAnteil, CKreisZone::kKleinsterRohrAnteil);
    } else if (partner->rohrlaengeFest) {
        zone.rohrlaengeAnteil = std::max(zone.rohrlaenge - partner->rohrlaengeAnteil, CKreisZone::kKleinsterRohrAnteil);
    } else {
        zone.rohrlaengeAnteil = vorlaufAnteil(zone);
        partner->rohrlaengeAnteil = zone.rohrlaenge - zone.rohrlaengeAnteil;
    }
}

void teileWirksameFlaeche(CKreisZone& zone, CKreisZone& partner, bool laengeFest)
{
    const double ganze = bedeckteFlaeche(zone);
    const double laenge = zone.rohrlaengeAnteil + partner.rohrlaengeAnteil;
    if (laenge > 0) {
        zone.wirksameFlaeche = ganze * zone.rohrlaengeAnteil / laenge;
        partner.wirksameFlaeche = std::max(ganze - zone.wirksameFlaeche, 0.0);
    } else {
        zone.wirksameFlaeche = laengeFest ? zone.flaeche : ganze;
        partner.wirksameFlaeche = 0;
    }
}

} // namespace

void CKreisZone::berechneRohrlaenge()
{
    resetMaterial();
    if (owner) {
        owner->berechneRohrlaenge();
        return;
    }

    if (const double* lauf = laufLaenge(*this)) {
        flaeche = 2 * (*lauf / kMmProM) * getSystemDaten().getTeilung();
        flaecheFest = true;
    }

    rasterVerhaeltnis = 1;
    const bool laengeFest = rohrlaengeFest && (!partner || partner->rohrlaengeFest);
    if (laengeFest)
        uebernehmeFesteLaenge(*this);
    else
        berechneLaengeAusRaster(*this);

    if (partner) {
        partner->rohrlaenge = rohrlaenge;
        teileWirksameFlaeche(*this, *partner, laengeFest);
    } else {
        wirksameFlaeche = bedeckteFlaeche(*this);
    }
}
