#include "circuits/hydraulics/Wasser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double wasserDichte(double temperatur)
{
    return 1000.7 - 0.0657 * temperatur - 0.0037 * temperatur * temperatur;
}

double wasserViskositaet(double temperatur)
{
    constexpr double kKaeltestesWasser = 0.1;
    return (2.3265 - 0.4468 * std::log(std::max(temperatur, kKaeltestesWasser))) * 1e-6;
}

double berechneVolumenstrom(double massenstrom, double temperatur)
{
    return massenstrom / wasserDichte(temperatur) * 1000;
}

double berechneVolumenstromMittel(double massenstrom, double vorlauf, double spreizung)
{
    return berechneVolumenstrom(massenstrom, vorlauf - spreizung * 0.5);
}

double rohrInhalt(double durchmesser, double laenge)
{
    const double radius = durchmesser / 2 / 1000;
    return std::numbers::pi * radius * radius * laenge * 1000;
}
