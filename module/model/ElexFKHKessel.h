#pragma once

#include "koravel/ProElex.h"

/// The module's data object on the heat generator. It stores nothing, and presets the manifolds strand by strand.
class CElexFKHKessel : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FKHKesselElex";

    CElexFKHKessel() : CProElex(kStorageKey, Modul::Heizen) {}

    bool readAttribute(const CProAttribut&) override { return false; }
    ProNodePtr saveToNode() override { return nullptr; }
    bool calculate(int phase) override;
};
