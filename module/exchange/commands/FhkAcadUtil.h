#pragma once

#include <vector>

class CKreisZone;
class CProElement;

/// The commands that draw in the connected CAD, take drawn objects over, and delete them. Without a connection they
/// do nothing and answer false.
namespace CFhkAcadUtil {

/// The user picks a circuit and draws its feed line, whose pieces become zones. True when there was such a piece.
bool zuleitungZeichnen();
/// The user draws an expansion joint, which goes to the room component it lies in. False when cancelled.
bool dehnfugeZeichnen();
/// Draws zones of one laying area, or all of them when the area is the only element; true when something was drawn.
bool kreiseZeichnen(const std::vector<CProElement*>& elemente);
/// Takes the manifolds, laying areas and circuits that the user picks in the drawing into the room of the element. A
/// room component serves the first laying area that the project does not know. False when nothing was picked.
bool kreiseHolen(CProElement* ziel);

/// Deletes the drawn objects of laying areas with their zones, of zones, and of the zones of connections.
bool cadElementeLoeschen(const std::vector<CProElement*>& elemente);
/// Deletes the zone's pipe area and label. Also true when it has neither.
bool kreisZoneInCadLoeschen(CKreisZone* zone);
/// Deletes the laying area without looking at its zones. Also true when it is not drawn.
bool verlegeflaecheInCadLoeschen(CProElement* raumbauteil);
/// Deletes the object and the label that the element's current or last-saved keys name, and clears those keys. False
/// when there are none.
bool elementInCadLoeschen(CProElement* element, bool lastSavedKeys);

} // namespace CFhkAcadUtil
