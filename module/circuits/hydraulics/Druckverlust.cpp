/*
 * Calculates velocity, Reynolds number, friction and pressure loss of water in pipes and fittings,
 * without any state between calls. The pipe losses all go through berechneRohrstroemung, which
 * finds the gradient per metre; its callers multiply by the length and convert to mbar. Single
 * resistances use the same velocity and dynamic pressure, whereas the valve loss follows from the
 * flow coefficient alone.
 */
#include "circuits/hydraulics/Druckverlust.h"

#include "circuits/hydraulics/Wasser.h"
#include "pendrix/UnitFactors.h"

#include <cmath>

namespace {

constexpr double kMbarJePascal = 1 / kPascalProMbar;
constexpr double kMeterJeMillimeter = 1 / kMmProM;

constexpr double kUeblicheGenauigkeit = 0.05;

/// Solves the Colebrook-White equation by substitution, until a step changes the result by less than a share of it.
double turbulenteReibungszahl(double reynoldszahl, double rauigkeit, double durchmesser, double genauigkeit)
{
    constexpr int kMaxSchritte = 100;
    constexpr double kStartwert = 0.01;

    // Must be above 0, as the first step divides by its root. With a Reynolds number of 10000, a
    // roughness of 0.007 mm and a diameter of 16 mm, the steps give 0.0375, 0.0308 and 0.0317; the
    // last differs by less than 5 % and ends the loop.
    double lambda = kStartwert;
    for (int schritt = 0; schritt < kMaxSchritte; ++schritt) {
        const double vorher = lambda;
        const double wurzel =
            1 / (-2 * std::log10(2.51 / (reynoldszahl * std::sqrt(lambda)) + rauigkeit / (3.71 * durchmesser)));
        lambda = wurzel * wurzel;
        // Negated so that a NaN ends the loop as well instead of running through all the steps.
        if (!(std::abs(lambda - vorher) > genauigkeit * lambda))
            break;
    }
    return lambda;
}

/// Dynamic pressure in Pa.
double staudruck(double geschwindigkeit, double temperatur)
{
    return wasserDichte(temperatur) * geschwindigkeit * geschwindigkeit / 2;
}

struct Rohrstroemung
{
    double geschwindigkeit = 0;
    // Friction gradient in Pa/m.
    double rWert = 0;
    double reynoldszahl = 0;
};

Rohrstroemung berechneRohrstroemung(double massenstrom, double durchmesser, double rauigkeit, double temperatur,
                                    double genauigkeit = kUeblicheGenauigkeit)
{
    const double w = berechneGeschwindigkeit(massenstrom, durchmesser, temperatur);
    const double re = berechneReynoldszahl(massenstrom, durchmesser, temperatur);
    // Without a roughness the velocity is still reported, but gradient and Reynolds number are 0.
    // The negated form catches NaN too.
    if (!(rauigkeit > 0 && w > 0 && re > 0))
        return {w, 0, 0};

    // Laminar flow does not depend on the roughness: a Reynolds number of 1600 gives 0.04. Exactly
    // at the critical value the turbulent branch applies.
    const double lambda =
        re < kKritischeReynoldszahl ? 64 / re : turbulenteReibungszahl(re, rauigkeit, durchmesser, genauigkeit);
    return {w, lambda * staudruck(w, temperatur) / (durchmesser * kMeterJeMillimeter), re};
}

} // namespace

double berechneGeschwindigkeit(double massenstrom, double durchmesser, double temperatur)
{
    // Five decimals on purpose: results must agree with designs that have already been handed out.
    constexpr double kPi = 3.14159;
    if (!(durchmesser > 0))
        return 0;
    const double querschnitt = kPi * durchmesser * durchmesser * 0.25 * (1 / kMm2ProM2);
    // kg/h become kg/s and mm² become m². 100 kg/h through 16 mm (0.000201 m²) at 1000 kg/m³ give
    // about 0.14 m/s.
    return massenstrom / kSekundenProStunde / (wasserDichte(temperatur) * querschnitt);
}

double berechneReynoldszahl(double massenstrom, double durchmesser, double temperatur)
{
    const double viskositaet = wasserViskositaet(temperatur);
    if (!(viskositaet > 0))
        return 0;
    const double w = berechneGeschwindigkeit(massenstrom, durchmesser, temperatur);
    return w * durchmesser * kMeterJeMillimeter / viskositaet;
}

double berechneRohrDruckverlust(double massenstrom, double durchmesser, double rauigkeit, double temperatur,
                                double laenge, double& geschwindigkeit, double& rWert, double& reynoldszahl,
                                double zeta)
{
    const double reibung = berechneRohrDruckverlust2(laenge, massenstrom, temperatur, durchmesser, rauigkeit,
                                                     &geschwindigkeit, &rWert, &reynoldszahl);
    // The gradient handed back covers friction only; the single resistances enter just the
    // returned loss.
    return zeta > 0 ? reibung + berechneEinzelwiderstand(zeta, durchmesser, massenstrom, temperatur) : reibung;
}

double berechneRohrDruckverlust2(double laenge, double massenstrom, double temperatur, double durchmesser,
                                 double rauigkeit, double* geschwindigkeit, double* rWert, double* reynoldszahl)
{
    const Rohrstroemung stroemung = berechneRohrstroemung(massenstrom, durchmesser, rauigkeit, temperatur);
    if (geschwindigkeit)
        *geschwindigkeit = stroemung.geschwindigkeit;
    if (rWert)
        *rWert = stroemung.rWert;
    if (reynoldszahl)
        *reynoldszahl = stroemung.reynoldszahl;
    return stroemung.rWert * laenge * kMbarJePascal;
}

double berechneRohrDruckverlustGenau(double laenge, double massenstrom, double temperatur, double durchmesser,
                                     double rauigkeit)
{
    constexpr double kGenauigkeit = 0.005;
    // The finer tolerance can take more steps, so the result may differ slightly from that of
    // berechneRohrDruckverlust2 for the same pipe.
    return berechneRohrstroemung(massenstrom, durchmesser, rauigkeit, temperatur, kGenauigkeit).rWert * laenge *
           kMbarJePascal;
}

double berechneEinzelwiderstand(double zeta, double durchmesser, double massenstrom, double temperatur)
{
    return zeta * staudruck(berechneGeschwindigkeit(massenstrom, durchmesser, temperatur), temperatur) * kMbarJePascal;
}

double berechneKvDruckverlust(double volumenstrom, double kv)
{
    if (kv == 0)
        return 0;
    // kv is the flow in m³/h at a loss of 1 bar, and the loss grows with the square of the flow:
    // 500 l/h at a kv of 1 give 0.5² = 0.25 bar, or 250 mbar.
    const double verhaeltnis = volumenstrom / kLiterProM3 / kv;
    return verhaeltnis * verhaeltnis * kMbarProBar;
}
