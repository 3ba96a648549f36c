#pragma once

#include "circuits/zones/KreisTyp.h"

#include <vector>

class CKreisZone;
class CProElement;

/// Whether the feed lines of a deleted zone, or its drawn objects, go with it.
enum class Mitloeschen { Fragen, Ja, Nein };

// The deleting operations answer false when the user cancelled; then nothing is deleted. The zones that they append to
// a list are gone, and only serve for comparison.

bool loescheKreiszone(CKreisZone* zone, Mitloeschen zuleitungen, Mitloeschen cad,
                      std::vector<CKreisZone*>* geloescht = nullptr);
/// Asks each question at most once for the whole list.
bool loescheKreiszonen(const std::vector<CKreisZone*>& zonen, Mitloeschen zuleitungen, Mitloeschen cad);
/// Deletes every zone of a room component.
bool loescheKreiszonenListe(CProElement* raumbauteil, Mitloeschen zuleitungen, Mitloeschen cad);

/// Removes the feed lines that serve only this zone, with their drawn objects. The zone stays.
bool loescheZuleitungskette(CKreisZone* zone, std::vector<CKreisZone*>* entfernt = nullptr);

/// 1 to delete the zones' drawn objects, 0 to leave them, -1 when the user cancelled.
int frageCadElementeLoeschen(Mitloeschen cad, const std::vector<CKreisZone*>& zonen);

/// Changes the zone's kind and connects it as the new kind needs; false when nothing changed.
bool aendereKreisTyp(CKreisZone* zone, enKreisTyp typ);
