/*
 * Interpolates with the axes swapped, the spread as a function of the value, so that the target is
 * put in directly and no equation has to be solved. No points give 0, a single point gives its own
 * spread.
 */
#include "circuits/hydraulics/Stuetzpunkte.h"

#include "frame/Numeric.h"

namespace {

double aufGerade(const Stuetzpunkt& a, const Stuetzpunkt& b, double ziel)
{
    return a.spreizung + (b.spreizung - a.spreizung) * divideOrZero(ziel - a.wert, b.wert - a.wert);
}

} // namespace

double interpoliereSpreizung(std::span<const Stuetzpunkt> punkte, double ziel)
{
    double spreizung = 0;
    for (const Stuetzpunkt& i : punkte) {
        double gewicht = 1;
        for (const Stuetzpunkt& j : punkte) {
            if (&i == &j)
                continue;
            // Has to come before the division below, which would otherwise run into a zero
            // difference.
            if (isNearlyZero(i.wert - j.wert))
                return aufGerade(punkte.front(), punkte.back(), ziel);
            gewicht *= (ziel - j.wert) / (i.wert - j.wert);
        }
        spreizung += gewicht * i.spreizung;
    }
    return spreizung;
}
