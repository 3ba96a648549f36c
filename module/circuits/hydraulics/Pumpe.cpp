/*
 * Describes the circuit pump by a quadratic characteristic and its non-return valve by a quadratic
 * loss, and solves the characteristic for the speed that a given loss requires.
 */
#include "circuits/hydraulics/Pumpe.h"

#include "pendrix/UnitFactors.h"

#include <algorithm>
#include <cmath>

namespace {

// The pump's characteristic, with q in m³/h: H = a n² - b n q - c q²
constexpr double kA = 5.66244e-08;
constexpr double kB = 0.000236188;
constexpr double kC = 9.796919141;

constexpr double kMbarJeMeter = 100;

} // namespace

double berechneRueckflussverhindererVerlust(double volumenstrom)
{
    const double q = volumenstrom / kLiterProM3;
    // The constant term leaves about 20.9 mbar even without flow.
    return (5.688063687 * q * q + 0.16177393 * q + 0.209060541) * kMbarJeMeter;
}

double berechnePumpenFoerderhoehe(double drehzahl, double volumenstrom)
{
    const double q = volumenstrom / kLiterProM3;
    return kA * drehzahl * drehzahl - kB * drehzahl * q - kC * q * q;
}

double berechnePumpenDrehzahl(double volumenstrom, double druckverlust, double reserve)
{
    const double q = volumenstrom / kLiterProM3;
    const double hoehe = (druckverlust + berechneRueckflussverhindererVerlust(volumenstrom)) / kMbarJeMeter + reserve;
    // The characteristic set equal to the head is a quadratic equation in n. This is its vertex,
    // and the larger root is the speed; the clamp keeps the square root real if the head asked for
    // is strongly negative.
    const double scheitel = kB * q / (2 * kA);
    return scheitel + std::sqrt(std::max(0.0, scheitel * scheitel + (hoehe + kC * q * q) / kA));
}
