#include "circuits/hydraulics/Waermeabgabe.h"

#include "frame/Numeric.h"
#include "koravel/elements/RaumBauteil.h"

#include <algorithm>
#include <cmath>

namespace {

/// Excess temperature where the air moves freely: at a heated floor or a cooled ceiling. q = 8.92 Δθ^1.1
double uebertemperaturMitAuftrieb(double q)
{
    return std::pow(std::max(q, 0.0) / 8.92, 1 / 1.1);
}

/// Excess temperature where the air lies still: at a cooled floor or a heated ceiling. q = 6.5 Δθ
double uebertemperaturOhneAuftrieb(double q)
{
    return q / 6.5;
}

double oberflaechenUebertemperatur(double q, int bauteilArt, bool kuehlung)
{
    constexpr double kAlphaWand = 8;
    switch (bauteilArt) {
    case RaumbauteilArt::Fussboden:
        return kuehlung ? uebertemperaturOhneAuftrieb(q) : uebertemperaturMitAuftrieb(q);
    case RaumbauteilArt::Decke:
    case RaumbauteilArt::Dach:
        return kuehlung ? uebertemperaturMitAuftrieb(q) : uebertemperaturOhneAuftrieb(q);
    case RaumbauteilArt::Aussenwand:
    case RaumbauteilArt::Innenwand:
        return q / kAlphaWand;
    default:
        return 0;
    }
}

} // namespace

double berechneLogUebertemperatur(double tV, double tR, double tI, double exponent, bool kuehlung)
{
    const double mittel = uebertemperatur(tV, tR, kuehlung) / std::log((tV - tI) / (tR - tI));
    return finiteOrZero(std::pow(mittel, isNearlyZero(exponent) ? 1 : exponent));
}

double begrenzteDifferenz(double q, double rOben, double rUnten, double thetaI, double thetaU, bool kuehlung)
{
    if (rUnten == 0)
        return q;
    return std::max(0.0, (q * rOben + uebertemperatur(thetaI, thetaU, kuehlung)) / rUnten);
}

double berechneOberflaechentemperatur(double q, double thetaI, int bauteilArt, bool kuehlung)
{
    const double differenz = oberflaechenUebertemperatur(q, bauteilArt, kuehlung);
    return kuehlung ? thetaI - differenz : thetaI + differenz;
}
