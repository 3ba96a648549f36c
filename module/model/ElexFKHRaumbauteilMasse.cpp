/*
 * Works out the area, sides and perimeter of a room component. Entered measures come first; the
 * rest is taken from the host's component or, if the surface covers the whole room, from the
 * room's inner measures. The setters keep entries consistent: once both sides are known, a fixed
 * area is cleared. The functions for remaining area share one template that subtracts the zones
 * picked by a predicate.
 */
#include "model/ElexFKHRaumbauteil.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "frame/Numeric.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"

#include <algorithm>
#include <cmath>

namespace {

/// Length over width of the rectangle that stands in for a surface of unknown shape.
constexpr double kSeitenverhaeltnis = 1.5;

double getOeffnungen(const RaumBauteil& raumbauteil)
{
    // An opening counts as often as its anzahl says: two windows of 1.5 m² take away 3 m².
    double summe = 0;
    for (const RaumBauteil* kind : raumbauteil.children<RaumBauteil>(ElementTyp::Raumbauteil))
        if (RaumbauteilArt::istOeffnung(kind->art))
            summe += kind->getFlaeche() * kind->anzahl;
    return summe;
}

/// The host measures walls from outside. One that runs along a whole side of the room is laid over its inner measure.
double getInnereWandlaenge(const RaumBauteil& wand, const Raum* raum)
{
    // The outer length is compared with the room's two outer dimensions, width first. A wall that
    // matches neither, such as one along part of a side, keeps its outer length.
    const double aussen = wand.getLaengeWert();
    if (raum && aussen > 0 && isNearlyEqual(aussen, raum->bodenBreite))
        return raum->breite.getValue();
    if (raum && aussen > 0 && isNearlyEqual(aussen, raum->bodenLaenge))
        return raum->laenge.getValue();
    return aussen;
}

template <typename Pruefung>
double getFlaecheOhne(const CElexFKHRaumbauteil& daten, Pruefung wirdAbgezogen)
{
    if (!daten.aktiv)
        return 0;
    double rest = daten.getFlaeche();
    // An area of zero is returned untouched. A positive one can end below zero when the selected
    // zones add up to more than the surface.
    if (rest > 0)
        for (const CKreisZone* zone : daten.getZonen())
            if (wirdAbgezogen(*zone))
                rest -= zone->flaeche;
    return rest;
}

} // namespace

bool CElexFKHRaumbauteil::bedecktRaum() const
{
    // Equal area is the only test; the shapes are not compared.
    const Raum* raum = getRaum();
    return raum && isNearlyEqual(raum->getGrundflaeche(), getRaumbauteil()->getFlaeche());
}

double CElexFKHRaumbauteil::getFlaeche() const
{
    if (isFlaecheVorgegeben())
        return flaeche;
    // Openings are subtracted only on this path: an entered area is taken as net, and without a
    // host component there are none to find.
    const RaumBauteil* raumbauteil = getRaumbauteil();
    if (!raumbauteil)
        return getLaenge() * getBreite();

    double brutto = raumbauteil->getFlaeche();
    // Walls, and surfaces with an entered side, are computed from the sides, so a side that is
    // still unknown makes the gross area zero.
    if (RaumbauteilArt::istWand(raumbauteil->art) || isLaengeVorgegeben() || isBreiteVorgegeben())
        brutto = getLaenge() * getBreite();
    else if (bedecktRaum())
        brutto = getRaum()->getFlaeche();
    // Openings larger than the surface give 0, not a negative area.
    return std::max(0.0, brutto - getOeffnungen(*raumbauteil));
}

double CElexFKHRaumbauteil::getLaenge() const
{
    if (isLaengeVorgegeben())
        return laenge;
    // A fixed area says nothing about the sides, so a side that was not entered is reported as 0,
    // meaning unknown.
    if (isFlaecheVorgegeben())
        return 0;
    const int art = getArt();
    if (RaumbauteilArt::istWand(art))
        return getInnereWandlaenge(*getRaumbauteil(), getRaum());
    // What the host calls a room's width is its first dimension, and so the length of the surface.
    return RaumbauteilArt::istWaagerecht(art) && bedecktRaum() ? getRaum()->breite.getValue() : 0;
}

double CElexFKHRaumbauteil::getBreite() const
{
    if (isBreiteVorgegeben())
        return breite;
    const Raum* raum = getRaum();
    if (isFlaecheVorgegeben() || !raum)
        return 0;
    const int art = getArt();
    if (RaumbauteilArt::istWand(art))
        return raum->getHoehe();
    return RaumbauteilArt::istWaagerecht(art) && bedecktRaum() ? raum->laenge.getValue() : 0;
}

double CElexFKHRaumbauteil::getUmfang() const
{
    // A perimeter from CAD wins because it follows the real outline, which area and sides cannot
    // reproduce.
    if (umfangCad > 0)
        return umfangCad;
    double langeSeite = getLaenge();
    double kurzeSeite = getBreite();
    if (langeSeite <= 0 || kurzeSeite <= 0) {
        // For 24 m² the long side is the root of 1.5 * 24 = 36, so 6 m, the short one 4 m and the
        // perimeter 20 m.
        langeSeite = std::sqrt(kSeitenverhaeltnis * getFlaeche());
        kurzeSeite = langeSeite / kSeitenverhaeltnis;
    }
    return 2 * (langeSeite + kurzeSeite);
}

void CElexFKHRaumbauteil::setFlaeche(double wert)
{
    flaeche = wert;
    // The CAD perimeter belonged to the previous outline and would otherwise still override the
    // new measures in getUmfang.
    umfangCad = 0;
    setzeGroessenName(owner);
}

void CElexFKHRaumbauteil::setLaenge(double wert)
{
    laenge = wert;
    masseGeaendert(breite);
}

void CElexFKHRaumbauteil::setBreite(double wert)
{
    breite = wert;
    masseGeaendert(laenge);
}

void CElexFKHRaumbauteil::masseGeaendert(double anderesMass)
{
    // With both sides known, the area follows from them, so a fixed one is dropped; setFlaeche
    // also renews the name. With only one side, the fixed area has to stay.
    if (anderesMass > 0)
        setFlaeche(0);
    else
        setzeGroessenName(owner);
}

double CElexFKHRaumbauteil::getFlaecheOhneBlindflaechen() const
{
    return getFlaecheOhne(*this, [](const CKreisZone& zone) { return zone.kreisTyp == KreisTyp::Blindflaeche; });
}

double CElexFKHRaumbauteil::getFlaecheOhneBlindUndZuleitungsflaechen() const
{
    return getFlaecheOhne(*this, [](const CKreisZone& zone) {
        return zone.kreisTyp == KreisTyp::Blindflaeche || zone.kreisTyp == KreisTyp::Zuleitung;
    });
}

double CElexFKHRaumbauteil::getFlaecheOhneFesteZonen() const
{
    return getFlaecheOhne(*this, [](const CKreisZone& zone) { return zone.flaecheFest; });
}
