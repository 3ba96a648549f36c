#pragma once

#include <vector>

class CKreisZone;
class CProElement;

/// The commands that draw in the connected CAD, take drawn objects over, and delete them. Without a connection they
/// do nothing and answer false.
namespace CFhkAcadUtil {

/// The user picks circuits; their feed lines to a manifold are drawn and become zones.
void zuleitungZeichnen();
/// The user draws an expansion joint, which goes to the room component it lies in.
void dehnfugeZeichnen();
/// Draws the circuits of the zones or laying areas; true when something was drawn.
bool kreiseZeichnen(const std::vector<CProElement*>& elemente);
/// Takes drawn manifolds, laying areas and circuits into the project below the target; true when it took any.
bool kreiseHolen(CProElement* ziel);

/// Deletes the drawn objects of the elements and of their zones, references and connections.
bool cadElementeLoeschen(const std::vector<CProElement*>& elemente);
/// Also true when the zone has no drawn objects. The caller opens the CAD scope.
bool kreisZoneInCadLoeschen(CKreisZone* zone);
bool verlegeflaecheInCadLoeschen(CProElement* raumbauteil);
/// Deletes the element's drawn objects and clears its CAD keys, or those of its label.
bool elementInCadLoeschen(CProElement* element, bool etikett);

} // namespace CFhkAcadUtil
