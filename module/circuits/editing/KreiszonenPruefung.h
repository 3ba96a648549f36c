#pragma once

class CProElement;

enum class PruefModus { Pruefen, VerteilenUndPruefen, NurVerteilen, NurMarkieren };

/// What happens to a zone that exceeds a limit and has values fixed by the user. In the order of the buttons.
enum class FesteZoneAntwort { Fragen = -1, Ignorieren, Aufteilen, WerteEntfernen, Abbrechen };

/// Checks the circuits of a room component against the limits of its system, adding circuits where they are too long
/// and removing those that are not needed. False without a room or a build-up, or when the user cancelled.
bool pruefeKreiszonen(CProElement* raumbauteil, PruefModus modus, bool kuehlfall, FesteZoneAntwort* gemerkteAntwort);
