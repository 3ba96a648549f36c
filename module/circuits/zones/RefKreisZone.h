#pragma once

#include "frame/ElementTyp.h"
#include "koravel/ProElement.h"

#include <vector>

class CKreisZone;

using ZonenListe = std::vector<CKreisZone*>;

/// Stands for a circuit zone in the hydraulic tree. The references below it are the zones that its water runs on to;
/// while there are any, its zone has a return-line partner.
class CRefKreisZone : public CProElement
{
public:
    CRefKreisZone();

    /// The linked zone, or null.
    CKreisZone* getZone() const;
    /// Whether the linked zone is a ring feed line.
    bool istRingZuleitung() const;
    /// Whether its water is shared with other references beside it.
    bool istParallel() const { return getParent() && getParent()->getChildCount() > 1; }
    /// The nearest reference above this one, when it is that of a ring feed line; else null.
    CRefKreisZone* getRingDavor() const;

    /// Pipe length of the zone and of all zones behind it, m.
    double getRohrlaenge() const;

    /// Appends the zone and those behind it in flow order, and brings the surroundings in their case blocks up to
    /// date. False without a zone.
    bool berechneRuecklaufZonen(ZonenListe& liste, bool kuehlfall);
    /// Appends the partners of the same zones in return order.
    void aktualisiereRuecklaufZonen(ZonenListe& liste);

    /// Hands the references below it to its parent.
    void lasseNachfolgerAufruecken();

    CString getStorageKey() const override { return "RefKZ"; }
    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;
    /// That of its zone.
    CString getTypName() const override;
    int getBildIndex() const override;
    double getWert(int wertId, double fallback = 0) const override;
    bool setWert(int wertId, double wert) override;
    bool isValidParent(const CProElement* candidate) const override;
    CProElement* insertChild(CProElement* child, int index = -1) override;
    bool removeChild(CProElement* child, bool destroy) override;
    void relink() override;
    /// A zone that is no longer connected gives off nothing.
    void onRemoved() override;
};
