#pragma once

#include "koravel/ProElex.h"

#include <vector>

class CElexVerteiler;

/// The module's data on a strand: how its manifolds are balanced.
class CElexFKHStrang : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FKHStrangElex";

    CElexFKHStrang();

    /// The data object of a strand; null for any other element, and for null.
    static CElexFKHStrang* von(const CProElement* strang);

    /// Each manifold is preset for its own worst circuit; otherwise all are for the worst of the strand.
    bool abgleichProVerteiler = true;

    /// The data objects of the heating manifolds directly below the strand.
    std::vector<CElexVerteiler*> getVerteiler() const;
    /// The largest circuit loss at the strand's manifolds in mbar, with the valves as preset or fully open.
    double getMaxKreisDruckverlust(bool kuehlung, bool voreingestellt) const;

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
};
