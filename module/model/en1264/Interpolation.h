#pragma once

#include "model/en1264/Spline.h"

#include <array>
#include <span>
#include <vector>

/// A value read from a table. An argument outside its axis is moved to the nearer end.
struct Tabellenwert
{
    double wert = 0;
    bool begrenzt = false; ///< An argument lay outside its axis.
};

/// A table over one ascending axis, prepared once for natural cubic spline interpolation.
struct Tabelle1D
{
    Tabelle1D(std::span<const double> achse, std::span<const double> werte);

    CSpline kurve;
};

/// A table over two ascending axes: a spline along each row, then one across the rows.
struct Tabelle2D
{
    /// `werte` holds one row per value of `zeilenAchse`, each with one value per value of `spaltenAchse`.
    Tabelle2D(std::span<const double> spaltenAchse, std::span<const double> zeilenAchse, std::span<const double> werte);

    struct Zeile
    {
        double y;
        Tabelle1D werte;
        /// The second derivative across the rows. A spline is linear in its values, so this can be interpolated along
        /// the row like the values, and a lookup needs only the two neighbouring rows.
        Tabelle1D kruemmung;
    };
    std::vector<Zeile> zeilen;
};

Tabellenwert interpoliereTabelle1D(const Tabelle1D& tabelle, double x);
Tabellenwert interpoliereTabelle2D(const Tabelle2D& tabelle, double x, double y);

/// The covering resistances R_λ,B in m²K/W at which EN 1264 states a system's curves.
inline constexpr std::array<double, 4> kBelagStuetzstellen = {0.0, 0.05, 0.10, 0.15};

/// A curve's values at `kBelagStuetzstellen`.
using BelagKurve = std::array<double, kBelagStuetzstellen.size()>;

/// The cubic polynomial through the curve's four values; the resistance is limited to 0 ... 0.15 m²K/W.
double lagrangeRLambda(double belagWiderstand, const BelagKurve& kurve);
