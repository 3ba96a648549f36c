/*
 * Turns the mass flow through one prefabricated module into a pressure loss, with the formula that
 * the module's catalogue number selects. The volume flow is derived first, from mass flow and
 * temperature, and feeds every formula but the register's, whose fits take the mass flow as it is.
 */
#include "circuits/hydraulics/ModulDruckverlust.h"

#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/Wasser.h"
#include "frame/Numeric.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>
#include <cmath>

namespace {

/// Fits of measured losses, over the mass flow.
double registerDruckverlust(const ModulStroemung& modul)
{
    const double m = modul.massenstrom;
    const double eigener =
        (0.05570205 * std::pow(m, 1.21782645) + 0.000248926 * std::pow(m, 1.726661222) * modul.laenge / kMmProM) * 0.1;
    if (!modul.folgtAufRegister)
        return eigener;

    // Both fits turn negative at low flow, the pipe's below about 32 kg/h and the couplings' below
    // about 25. Each is therefore cut off at 0 by itself, so that neither reduces the register's
    // own loss.
    const double verbindungsrohr = 0.1 * modul.werte[0] / 80 * (0.0031 * m * m - 0.0236 * m - 2.4112);
    const double kupplungen = (0.0641 * m + 0.0006 * m * m - 1.9764) * std::trunc(modul.werte[1]) * 0.1;
    return eigener + std::max(0.0, verbindungsrohr) + std::max(0.0, kupplungen);
}

} // namespace

double berechneModulDruckverlust(const ModulStroemung& modul)
{
    const auto [p1, p2, p3, p4] = modul.werte;
    const double v = berechneVolumenstrom(modul.massenstrom, modul.temperatur);

    switch (modul.modell) {
    case DruckverlustModell::KvWert:
        return berechneKvDruckverlust(v, p1 / kLiterProM3);
    case DruckverlustModell::ZetaWert: {
        const double w = divideOrZero(v, p2) / kSekundenProStunde;
        return w * w * p1 * wasserDichte(modul.temperatur) * 0.5 / kPascalProMbar;
    }
    case DruckverlustModell::Linear:
        // With 120 l/h, p1 = 0.5, p2 = 1 and a circuit of 12 m², a module of 10 m² loses (5 + 1) *
        // 10 = 60 mbar.
        return std::max(0.0, divideOrZero(v * p1, modul.kreisFlaeche) + p2) * modul.flaeche;
    case DruckverlustModell::Polynom:
        return (p1 + p2 * v + p3 * v * v + p4 * v * v * v) * kMbarProBar;
    case DruckverlustModell::Register:
        return registerDruckverlust(modul);
    default:
        return 0;
    }
}
