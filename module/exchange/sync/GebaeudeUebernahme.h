#pragma once

// Rooms, storeys, flats and manifolds from the children of the drawing's answer.

#include "pendrix/Text.h"

#include <QSet>

class CNode;
class CProElement;
class Raum;

/// The keys of the rooms in the answer.
QSet<CString> cadRaumKeys(const CNode& antwort);
/// Updates the room with the node's key. Without one, a room of the same number and name that is none of the drawn
/// rooms gets the key, or a new one. False when the key belongs to another kind of element.
bool cadRaumUebernehmen(const CNode& node, const QSet<CString>& gezeichneteRaeume);
/// Creates the manifold with the node's key when the project does not have it; an existing one stays as it is.
bool cadVerteilerUebernehmen(const CNode& node);

/// The room that a laying area names by its "roomId"; an unnamed one is made when the project does not have it.
/// Null when the key belongs to another kind of element.
Raum* cadRaumDerVerlegeflaeche(const CNode& node);

/// The storey of that name, or without a name the first one; made when there is none.
CProElement& cadKindElementSuchenOderAnlegen(const CString& floorName, int floorNr);
/// The same for a flat of the storey. Unless it is the storey's first by default, the project counts flats from now on.
CProElement& cadWohnungSuchenOderAnlegen(const CString& apartmentName, int apartmentNr, CProElement& geschoss);
