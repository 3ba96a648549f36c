/*
 * Gives density and viscosity of water from fits over the temperature, and derives volume flows
 * and pipe contents from them and from the geometry.
 */
#include "circuits/hydraulics/Wasser.h"

#include "pendrix/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Far beyond this, in either direction, the fits turn negative. No heating water gets there, but a typing error does.
constexpr double kGrenzeDerNaeherung = 150;

} // namespace

double wasserDichte(double temperatur)
{
    // Within the limits the density stays above 907 kg/m³, so berechneVolumenstrom can divide by
    // it without a check.
    const double t = std::clamp(temperatur, -kGrenzeDerNaeherung, kGrenzeDerNaeherung);
    return 1000.7 - 0.0657 * t - 0.0037 * t * t;
}

double wasserViskositaet(double temperatur)
{
    // The logarithm does not exist at 0 °C and below.
    constexpr double kKaeltestesWasser = 0.1;
    return (2.3265 - 0.4468 * std::log(std::clamp(temperatur, kKaeltestesWasser, kGrenzeDerNaeherung))) * 1e-6;
}

double berechneVolumenstrom(double massenstrom, double temperatur)
{
    return massenstrom / wasserDichte(temperatur) * kLiterProM3;
}

double berechneVolumenstromMittel(double massenstrom, double vorlauf, double spreizung)
{
    return berechneVolumenstrom(massenstrom, vorlauf - spreizung * 0.5);
}

double rohrInhalt(double durchmesser, double laenge)
{
    // Radius in m: 20 mm and 100 m give 0.01² * π * 100 m³, about 31.4 l.
    const double radius = durchmesser / 2 / kMmProM;
    return std::numbers::pi * radius * radius * laenge * kLiterProM3;
}
