#pragma once

class CProElement;
struct RaumZeile;

/// Whether the row has a zone to move: its own, or for a connection one that lies in the page's room.
bool hatVerschiebbareZone(const RaumZeile& zeile);

/// Moves the circuit of that zone to the manifold, with those of the other marked rows, or else, if the user agrees,
/// with those that follow it in its room component. False when the zone is at that manifold already.
bool verschiebeKreise(const RaumZeile& zeile, CProElement& verteiler);
