#pragma once

#include <vector>

class CKreisZone;
class CProElement;

/// Each zone on a circuit of its own, or circuits filled up to the limits; at the manifold or on one Tichelmann line.
enum class Verkettung { Einzeln, InReihe, TichelmannEinzeln, TichelmannInReihe };

/// Connects zones of one room component anew. On false the connections made so far stay.
bool teileFlaecheInZonen(const std::vector<CKreisZone*>& zonen, Verkettung verkettung);

/// Adds a copy of the zone, with copies of the feed lines it hangs behind, as a new circuit.
CKreisZone* fuegeZoneInKetteHinzu(CKreisZone* zone);

/// The component's zones in the order of their circuits in the plant.
std::vector<CKreisZone*> getSortierteZonen(CProElement* raumbauteil, bool mitZuleitungen);
