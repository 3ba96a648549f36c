#pragma once

#include <map>
#include <unordered_map>
#include <utility>

class CKreisZone;
class CNode;
class CProElement;

/// Takes over the children "pipeArea" of one answer of the drawing. Zones that are drawn to the same outlet, or to the
/// same zone, are put behind one another, so it remembers the connections made so far.
class CKreisZonenUebernahme
{
public:
    /// Finds or creates the zone with the node's key and sets its values and its connection. Null when the key belongs
    /// to another kind of element, or a new zone has no laying area with a build-up.
    CKreisZone* cadKreisZoneUebernehmen(const CNode& node);

private:
    void cadKreisZoneDatenSetzen(CKreisZone& zone, const CNode& node, bool neu);
    /// False when the node names nothing that a zone can be connected to, and for a blind area.
    bool verbinde(CKreisZone& zone, const CNode& node);
    void verbindeMitVerteiler(CKreisZone& zone, CProElement& verteiler, int anschlussNummer);
    void verbindeHinter(CKreisZone& zone, CProElement& ziel);

    /// The first zone at each outlet, by manifold and outlet number.
    std::map<std::pair<int, int>, CKreisZone*> cadAnschlussZonen;
    /// The zone that was last put behind an element.
    std::unordered_map<const CProElement*, CKreisZone*> cadAnschlussKetten;
};
