#pragma once

// What every way of reading a circuit zone from the drawing does alike.

#include "pendrix/Text.h"

class CBauteilElementFHK;
class CKreisEingang;
class CKreisZone;
class CProElement;

/// Gives the zone the module that its system key names, with its measures and its share of the zone's area.
/// False, and no change, for a feed line and for a key that names no module table of the build-up.
bool uebernehmeModul(CKreisZone& zone, const CBauteilElementFHK& bauteil, const CString& systemKey);

/// The share of the zone's area that its module covers becomes the area factor; the former one stays for a zone
/// without a module or without an area.
void setzeModulFlaechenFaktor(CKreisZone& zone);

/// Gives a connection of a manifold the outlet number; one that had it gets the connection's former number.
/// Nothing happens for a number below 1, and for a connection that does not hang directly at a manifold.
void setzeAnschlussNummer(CKreisEingang* eingang, int nummer);

/// Whether the zone has a connection of the manifold to itself, apart from the zones behind it.
bool hatEigenenAnschluss(const CKreisZone& zone, const CProElement& verteiler);

/// Whether the zone follows the other one in a circuit, with no zone between them.
bool haengtDirektHinter(const CKreisZone& zone, const CProElement& andereZone);
