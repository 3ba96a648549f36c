#pragma once

class CKreisZone;
class CProElement;

/// The manifold that takes a new circuit of the room component (when null, the zone's), made if there is none with a
/// free outlet. Null without a component, or when a manifold is needed and the plant has no strand.
CProElement* findeOderErzeugeVerteiler(CKreisZone* zone, CProElement* raumbauteil = nullptr,
                                       CProElement* bevorzugt = nullptr);
