#pragma once

#include <span>

/// A value that a circuit gives at a trial spread.
struct Stuetzpunkt
{
    double wert = 0;
    double spreizung = 0;
};

/// The spread at which the value is `ziel`, on the Lagrange polynomial through the points. Where two points have the
/// same value there is no such polynomial, and the straight line between the first and the last point is taken.
double interpoliereSpreizung(std::span<const Stuetzpunkt> punkte, double ziel);
