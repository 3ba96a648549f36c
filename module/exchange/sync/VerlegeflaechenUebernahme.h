#pragma once

// Laying areas from the children "isoArea" of the drawing's answer.

#include "pendrix/Text.h"

class CNode;
class Raum;
class RaumBauteil;

/// Finds or creates the room component with the node's key, and takes over system and area when the system key
/// differs. A system that the catalogue does not know is reported in `meldungen`. Null when there is no component.
RaumBauteil* cadVerlegeflaecheUebernehmen(const CNode& node, QStringList& meldungen);

/// Whether the component can carry a build-up of this BauteilArt.
bool passtZuBauteilArt(const RaumBauteil& raumbauteil, int bauteilArt);
/// Appends a floor, a ceiling or an outer wall; null for an unknown BauteilArt.
RaumBauteil* neuesRaumbauteilFuer(Raum& raum, int bauteilArt);
