#pragma once

/// The values of a system key that the exchange reads itself, counted from 1.
namespace SystemKeyWert {
inline constexpr int BauteilArt = 3;
// Of a circuit zone; the last two also of a laying plate
inline constexpr int Verlegemuster = 6;
inline constexpr int Verlegeabstand = 7; ///< mm
inline constexpr int Tabelle = 8;
inline constexpr int Datensatz = 9;
} // namespace SystemKeyWert
