#pragma once

// What the host's own commands do to the tree. Each ends with baumGeaendert().

class CProElement;
class Raum;

/// Marks the project modified, and queues the refreshes of the tree and the views.
void baumGeaendert();

/// Creates a room below a flat, or below the first flat of a storey, which is made when there is none. Null for any
/// other parent.
Raum* erzeugeRaum(CProElement* geschossOderWohnung);

/// The user's command "new room": a data object of the parent may create the room in the host's place.
CProElement* befehlNeuerRaum(CProElement* geschossOderWohnung);

/// Moves the element through its parents' own removal and insertion, then relinks it and all below it. False, with
/// nothing changed, when it may not hang there.
bool verschiebeElement(CProElement* element, CProElement* ziel, int index = -1);

/// Appends a copy of the element and all below it to `ziel`, and relinks the copies. Null when it may not hang there.
CProElement* kopiereElement(CProElement* element, CProElement* ziel);

/// Switches a design case on or off for the element and all below it.
void setAuslegungAktiv(CProElement* element, int modul, bool an);
