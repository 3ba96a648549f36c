#pragma once

#include "circuits/zones/KreisTyp.h"

class CElexFKHRaumbauteil;
class CKreisZone;

/// What the user has changed on the room page.
struct RaumAenderung
{
    bool bBauteilGeaendert = false;     ///< whether a component is used, or its measures
    bool bLeistungNeuVerteilen = false; ///< a component's output
    bool bBauteilEinstellung = false;   ///< its system, insulation, covering, or the temperature behind it
    bool bZoneGeometrie = false;        ///< a side or the area of a zone
    bool bZoneLeistung = false;         ///< a zone's output or length factor
    bool bZoneNeuBerechnen = false;     ///< a zone's kind, spacing or connection
};

/// Shares out and designs anew what depends on the change, and switches the case on for the room.
void uebernehmeAenderung(CElexFKHRaumbauteil& bauteil, bool kuehlfall, const RaumAenderung& aenderung);
void uebernehmeAenderung(CKreisZone& zone, bool kuehlfall, const RaumAenderung& aenderung);

/// Changes the zone's kind and takes that over; false when nothing changed.
bool aendereZonenTyp(CKreisZone& zone, enKreisTyp typ, bool kuehlfall);
