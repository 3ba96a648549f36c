#pragma once

#include "pendrix/Text.h"

#include <set>
#include <vector>

class CBauteilElementFHK;
class CKreisZone;
class CNode;
class RaumBauteil;

/// A circuit from the drawing, and the keys of the objects that its flow pipe comes from and goes on to.
struct sKreisZoneMitAnschlussHandles
{
    CKreisZone* zone = nullptr;
    CString vorlaufEintritt;
    CString vorlaufAustritt;
};

/// Makes the circuits that are drawn in one laying area the zones of its room component.
class CGeholteKreise
{
public:
    CGeholteKreise(RaumBauteil& raumbauteil, const CBauteilElementFHK& bauteil)
        : m_raumbauteil(raumbauteil), m_bauteil(bauteil)
    {}

    /// Skips a circuit whose key belongs to anything but a zone of this component.
    void uebernehme(const CNode& kreis);
    /// Of pipe that is laid at exactly two spacings, the closer one is taken for edge zones if it is close enough.
    void erkenneRandzonen() const;

    const std::vector<sKreisZoneMitAnschlussHandles>& getKreise() const { return m_kreise; }
    std::vector<CKreisZone*> getZonen() const;

private:
    CKreisZone* findeOderErzeuge(const CNode& kreis);
    void setzeRing(CKreisZone& zone, const CNode& kreis) const;
    void setzeVerlegung(CKreisZone& zone, const CNode& kreis) const;

    RaumBauteil& m_raumbauteil;
    const CBauteilElementFHK& m_bauteil;
    std::vector<sKreisZoneMitAnschlussHandles> m_kreise;
    std::set<int> m_raster;
    int m_naechsterPlatz = 0;
    bool m_mitModulOderRing = false;
};
