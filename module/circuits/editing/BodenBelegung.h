#pragma once

// Laying a whole floor from a few values, as quick design and the import of a web design do.

class CProElement;

/// Adds circuits over the free laying area, with an edge zone of the area (m²) unless that is 0. The project says
/// whether edge zones get circuits of their own. `verteiler` is the preferred manifold.
void belegeBoden(CProElement& boden, double randzonenFlaeche, bool kuehlfall, CProElement* verteiler = nullptr);

/// Removes the occupied and edge zones, and answers the first manifold that served one of them, or null.
CProElement* entferneHeizzonen(CProElement& boden);

/// Gives the connections of all the floor's zones this length (m), if it is above 0.
void setzeAnbindelaenge(const CProElement& boden, double laenge);
