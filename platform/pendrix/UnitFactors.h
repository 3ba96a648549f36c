#pragma once

// Factors between the units in which values are stored and those in which formulas want them.

inline constexpr double kMmProM = 1000;
inline constexpr double kMmProCm = 10;
inline constexpr double kCmProM = 100;
inline constexpr double kMm2ProM2 = 1e6;
inline constexpr double kLiterProM3 = 1000;

inline constexpr double kMinutenProStunde = 60;
inline constexpr double kSekundenProStunde = 3600;

inline constexpr double kPascalProMbar = 100;
inline constexpr double kMbarProBar = 1000;
