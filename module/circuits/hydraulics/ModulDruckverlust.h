#pragma once

#include <array>

/// How the pressure loss of a zone is computed. The catalogue gives the number, and four values p1 to p4, per module.
namespace DruckverlustModell {
inline constexpr int Rohr = 0;     ///< No module: the friction of the laid pipe.
inline constexpr int KvWert = 1;   ///< p1 is a flow coefficient in l/h.
inline constexpr int ZetaWert = 2; ///< p1 is a resistance coefficient, p2 its cross-section.
inline constexpr int Linear = 3;   ///< Per m², p1 times the circuit's flow per m² plus p2.
inline constexpr int Polynom = 4;  ///< A cubic in the volume flow, in bar.
inline constexpr int Register = 5; ///< Registers in a row, joined by p1 of connecting pipe and p2 couplings.
} // namespace DruckverlustModell

/// A prefabricated module and the water that runs through it.
struct ModulStroemung
{
    int modell = DruckverlustModell::Rohr;
    std::array<double, 4> werte{};
    double massenstrom = 0;        ///< kg/h
    double temperatur = 0;         ///< °C
    double laenge = 0;             ///< mm
    double flaeche = 0;            ///< m²
    double kreisFlaeche = 0;       ///< m², of the whole circuit
    bool folgtAufRegister = false; ///< It is joined to a register in front of it.
};

/// Pressure loss in mbar; 0 for an unknown model.
double berechneModulDruckverlust(const ModulStroemung& modul);
