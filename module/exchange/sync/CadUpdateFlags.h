#pragma once

/// What an update of a laying area sends to the drawing and takes from it. The CAD side gets the same numbers.
namespace CadUpdateFlags {
inline constexpr unsigned VerlegeabstandMuster = 0x01;
inline constexpr unsigned Beschriftung = 0x02;
inline constexpr unsigned Berechnungsergebnisse = 0x04;
inline constexpr unsigned Flaechenermittlung = 0x08;
inline constexpr unsigned Materialermittlung = 0x10;
inline constexpr unsigned Anbindung = 0x20;

inline constexpr unsigned ZuCad = VerlegeabstandMuster | Beschriftung | Berechnungsergebnisse;
inline constexpr unsigned VonCad = Flaechenermittlung | Materialermittlung | Anbindung;
inline constexpr unsigned Alle = ZuCad | VonCad;
} // namespace CadUpdateFlags
