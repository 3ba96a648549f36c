#include "ui/pages/geschoss/RaumHlpStruct.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"

#include <algorithm>

namespace {

/// Whether the zone has fixed values, or is more than a circuit of its own.
bool istAngepasst(const CKreisZone* zone)
{
    if (zone->flaecheFest || zone->abstandFest || zone->heizFall.leistungFest || zone->kuehlFall.leistungFest)
        return true;
    const CRefKreisZone* referenz = zone->getReferenz();
    if (!referenz)
        return zone->kreisTyp == KreisTyp::Blindflaeche;
    const auto* anschluss = elementCast<CKreisEingang>(referenz->getParent());
    return !anschluss || anschluss->heizFall.spreizungFest || anschluss->kuehlFall.spreizungFest;
}

void lieseAnbindelaenge(double& laenge, const ZonenListe& zonen)
{
    for (const CKreisZone* zone : zonen) {
        const CKreisEingang* anschluss = zone->getKreisEingang();
        if (!anschluss)
            continue;
        if (laenge == 0)
            laenge = anschluss->anbindelaenge;
        else if (dblDiffer(laenge, anschluss->anbindelaenge, kZeroTolerance))
            laenge = RaumHlpStruct::kLaengeVariiert;
    }
}

double randzonenFlaeche(const ZonenListe& zonen)
{
    double summe = 0;
    for (const CKreisZone* zone : zonen)
        if (zone->kreisTyp == KreisTyp::Randzone)
            summe += zone->flaeche;
    return summe;
}

/// A typed measure makes room and floor rectangles again.
void setzeMass(RaumHlpStruct& zeile, CHtWert& innen, double& aussen, CHtWert RaumBauteil::*amBoden, double wert)
{
    aussen = std::max(wert + aussen - innen.getValue(), 0.0);
    innen.setValue(wert);
    zeile.pRaum->setFlaecheEingegeben(false);
    if (zeile.pFussboden) {
        (zeile.pFussboden->*amBoden).setValue(aussen);
        zeile.pFussboden->setFlaecheEingegeben(false);
    }
    setzeGroessenName(zeile.pFussboden);
}

} // namespace

RaumHlpStruct::RaumHlpStruct(Raum& raum) : pRaum(&raum), pRaumDaten(CElexFKHRaum::von(&raum))
{
    // Behind a surface that was laid by hand only the floor still counts.
    bool vonHand = false;
    int aktive = 0;
    for (RaumBauteil* bauteil : raum.children<RaumBauteil>(ElementTyp::Raumbauteil)) {
        CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(bauteil);
        if (!daten)
            continue;
        if (!pFussboden && bauteil->art == RaumbauteilArt::Fussboden) {
            pFussboden = bauteil;
            pFussbodenDaten = daten;
        }
        if (!daten->aktiv || (vonHand && bauteil != pFussboden))
            continue;

        const ZonenListe zonen = daten->getZonen();
        lieseAnbindelaenge(dAnbindelaenge, zonen);
        if (bauteil == pFussboden)
            dRandzonenFlaeche = randzonenFlaeche(zonen);
        vonHand = ++aktive > 1 || bauteil->art != RaumbauteilArt::Fussboden || std::ranges::any_of(zonen, istAngepasst);
    }
}

void setRaumBreite(RaumHlpStruct& zeile, double breite)
{
    setzeMass(zeile, zeile.pRaum->breite, zeile.pRaum->bodenBreite, &RaumBauteil::breite, breite);
}

void setRaumLaenge(RaumHlpStruct& zeile, double laenge)
{
    setzeMass(zeile, zeile.pRaum->laenge, zeile.pRaum->bodenLaenge, &RaumBauteil::laenge, laenge);
}

void setRaumFlaeche(RaumHlpStruct& zeile, double flaeche)
{
    Raum& raum = *zeile.pRaum;
    raum.flaeche = raum.bodenFlaeche = flaeche;
    raum.bodenBreite = raum.bodenLaenge = 0;
    raum.breite.setValue(0);
    raum.laenge.setValue(0);
    if (RaumBauteil* boden = zeile.pFussboden) {
        boden->flaeche = flaeche;
        boden->breite.setValue(0);
        boden->laenge.setValue(0);
        setzeGroessenName(boden);
    }
}
