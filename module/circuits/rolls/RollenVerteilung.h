#pragma once

#include "circuits/rolls/Rolle.h"

#include <algorithm>
#include <cstddef>
#include <vector>

/// Cuts the parts from rolls of the type `typen[typ]`, or of the shorter types after it where that leaves less waste,
/// and appends the rolls to `ergebnis`. Without either option the parts must be sorted longest first.
/// False when a part that may not be split is longer than the roll.
bool verteileAufRollen(std::vector<CRolle>& ergebnis, const std::vector<CRolle>& typen, std::size_t typ,
                       std::vector<RollenAbschnitt> abschnitte, bool reihenfolgeBeachten, bool stueckelungZulassen);

/// Sorts parts or rolls, longest first. The order in which this exchange leaves equal lengths decides the roll numbers
/// on labels and site lists, so it is not left to the library's sort.
template <class T>
void sortiereNachLaenge(std::vector<T>& stuecke)
{
    for (auto platz = stuecke.begin(); platz != stuecke.end(); ++platz)
        for (auto spaeter = platz + 1; spaeter != stuecke.end(); ++spaeter)
            if (spaeter->laenge > platz->laenge)
                std::iter_swap(platz, spaeter);
}
