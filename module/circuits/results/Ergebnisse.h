#pragma once

class CKreisEingang;
class CKreisZone;
class CProElement;

// Each of these fills the host's result pane with two lists of lines. A value line reads label, tab, value, " $ ",
// unit.

/// The whole circuit of a connection.
void getErgebnisseKreis(CKreisEingang* anschluss, bool kuehlfall);

/// A zone that is fed by a ring; for any other zone, its whole circuit.
void getErgebnisseKreisflaeche(const CKreisZone* zone, bool kuehlfall);

/// System, areas and outputs of a room component.
void getErgebnisseRaumbauteil(const CProElement* raumbauteil, bool kuehlfall);

/// Areas, loads and coverage of all rooms of the building, a storey or a flat.
void getErgebnisseBauteile(const CProElement* element, bool kuehlfall);
