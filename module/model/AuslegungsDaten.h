#pragma once

/// The project's design defaults of one case.
struct AuslegungsDaten
{
    double maxSpreizung = 0;   ///< K, of a circuit
    double minSpreizung = 0;   ///< K, of a circuit
    double spreizungWert2 = 0; ///< K; only stored
    double spreizungWert3 = 0; ///< K; only stored

    // Limit surface temperatures in °C
    double grenzBoden = 0;
    double grenzDecke = 0;
    double grenzWand = 0;
    double grenzBad = 0;      ///< floors in bathrooms
    double grenzRandzone = 0; ///< floors in edge zones

    bool operator==(const AuslegungsDaten&) const = default;
};

inline constexpr AuslegungsDaten kVorgabeHeizen{25, 5, 20, 2, 29, 33, 35, 33, 35};
inline constexpr AuslegungsDaten kVorgabeKuehlen{10, 3, 10, 2, 18, 18, 18, 0, 0};
