#pragma once

#include <cmath>

inline constexpr double kZeroTolerance = 1e-10;
inline constexpr double kEqualTolerance = 0.01;

/// False for NaN and infinity.
inline bool isNearlyZero(double x, double tolerance = kZeroTolerance)
{
    return std::abs(x) < tolerance;
}

inline bool isNearlyEqual(double a, double b, double tolerance = kEqualTolerance)
{
    return isNearlyZero(a - b, tolerance);
}

/// A stored value counts as set when it is finite and not nearly zero.
inline bool isValueSet(double x)
{
    return std::isfinite(x) && !isNearlyZero(x);
}

/// Halves round towards plus infinity; negative decimals round to tens, hundreds and so on.
inline double roundToDecimals(double x, int decimals)
{
    if (x == 0.0)
        return 0.0;
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5) / scale;
}

/// Cuts a computed value to a whole number, towards zero. A value that misses a whole number only through the
/// rounding of the arithmetic, by less than a millionth, counts as that number: a share of whole watts stays whole.
inline double truncateComputed(double x)
{
    constexpr int kRundungsStellen = 6;
    return std::trunc(roundToDecimals(x, kRundungsStellen));
}

inline double finiteOrZero(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

/// The quotient, or 0 where there is none.
inline double divideOrZero(double dividend, double divisor)
{
    return divisor == 0.0 ? 0.0 : finiteOrZero(dividend / divisor);
}

/// Also true when the difference is not finite.
inline bool dblDiffer(double a, double b, double tolerance)
{
    return !isNearlyEqual(a, b, tolerance);
}

inline bool dblGreater(double a, double b, double tolerance)
{
    return a > b && dblDiffer(a, b, tolerance);
}

inline bool dblLess(double a, double b, double tolerance)
{
    return a < b && dblDiffer(a, b, tolerance);
}

inline bool dblGreaterEqualInt(double a, int b, double tolerance)
{
    return a > b || isNearlyEqual(a, b, tolerance);
}

inline bool dblExceedsInt(double a, int b, double tolerance)
{
    return dblGreater(a, b, tolerance);
}

inline bool dblDifferInt(double a, int b, double tolerance)
{
    return dblDiffer(a, b, tolerance);
}
