#pragma once

#include "pendrix/Text.h"

class CElexFKHRaum;
class CElexFKHRaumbauteil;
class CKreisZone;
class CProElement;

// Adding to the room tree. Each operation marks the project modified and shares the output out anew; the caller
// refreshes the views. Null means that nothing, or not everything, was added. `verteiler` is the preferred manifold.

/// A room component for one of the keys "RB-FB", "RB-AW", "RB-IW", "RB-DE" and "RB-DA".
CProElement* fuegeRaumbauteilHinzu(const CString& schluessel, CProElement* raum, bool kuehlfall);

/// Switches the component on and sees that it has an area and a build-up; false when it cannot take zones.
bool pruefeRaumbauteilFuerKreiszonen(CElexFKHRaumbauteil* daten, CElexFKHRaum* raumDaten, bool kuehlfall);

/// One zone of the kind that the key ends with: "AZ", "RZ", "ZU", "ZUR" or "BF".
CKreisZone* fuegeKreiszoneHinzu(const CString& schluessel, CProElement* raumbauteil, bool kuehlfall);

/// An occupied zone over the free laying area, divided into as many circuits as the limits ask for.
CKreisZone* fuegeKreisAufFreierFlaecheHinzu(CProElement* raumbauteil, bool kuehlfall, CProElement* verteiler = nullptr);

/// As much of the edge zone `gewuenscht` (m²) as the surface has room for once blind areas and feed lines are taken
/// off. More would order pipe and plates for a surface that is not there.
double randzoneAufFreierFlaeche(const CElexFKHRaumbauteil& daten, double gewuenscht);

/// Asks for an edge zone and adds it with an occupied zone.
CKreisZone* fuegeZonenMitRandzoneHinzu(CProElement* raumbauteil, bool kuehlfall);

/// An edge zone and an occupied zone, each on circuits of its own; answers the edge zone. Area in m².
CKreisZone* fuegeAufenthaltszoneHinzu(CProElement* raumbauteil, double randFlaeche, bool kuehlfall,
                                      CProElement* verteiler = nullptr);

/// An edge zone in one circuit with an occupied zone (of area 0: the rest), split into pairs until the circuits keep
/// the limits; answers the first edge zone. Areas in m².
CKreisZone* fuegeRandzoneHinzu(CProElement* raumbauteil, bool inReihe, double randFlaeche, double aufenthaltsFlaeche,
                               bool kuehlfall, CProElement* verteiler = nullptr);

/// Lets the user lay out the modules of a module system; answers the first zone.
CKreisZone* fuegeModulzonenHinzu(CProElement* raumbauteil, bool kuehlfall);
