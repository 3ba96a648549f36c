#pragma once

#include "frame/Numeric.h"
#include "ombrell/MatTypen.h"

#include <vector>

/// A length of pipe that one circuit takes from one roll.
struct RollenAbschnitt
{
    double laenge = 0.0; ///< m
    int* ziel = nullptr; ///< The roll index of the circuit's connection while planning; null in a finished plan.
};

/// A roll of pipe: a type from the catalogue while it has no parts, a planned roll once it has.
class CRolle
{
public:
    CRolle() = default;
    CRolle(double rollenLaenge, double listenMenge, MatRecord rollenArtikel)
        : laenge(rollenLaenge), menge(listenMenge), artikel(rollenArtikel)
    {}

    /// Decimals of a metre that pipe lengths on rolls are rounded to: centimetres for a circuit, micrometres for
    /// what a roll has left, so that parts in centimetres that fill a roll exactly leave nothing and no less.
    static constexpr int kStellenKreis = 2;
    static constexpr int kStellenRest = 6;

    double getRestlaenge() const
    {
        double belegt = 0.0;
        for (const RollenAbschnitt& abschnitt : abschnitte)
            belegt += abschnitt.laenge;
        return roundToDecimals(laenge - belegt, kStellenRest);
    }

    void addAbschnitt(double abschnittLaenge, int* ziel) { abschnitte.push_back({abschnittLaenge, ziel}); }

    std::vector<RollenAbschnitt> abschnitte; ///< In the order they were put on.
    double laenge = 0.0;                     ///< m
    double menge = 0.0;                      ///< The quantity with which the material list carries the article.
    MatRecord artikel = 0;
};
