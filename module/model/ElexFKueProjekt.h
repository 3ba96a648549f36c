#pragma once

#include "koravel/ProElex.h"
#include "model/AuslegungsDaten.h"

/// The cooling case's data object on the building. Its values are only stored: the design reads those of
/// CElexFKHProjekt.
class CElexFKueProjekt : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FKGD";

    CElexFKueProjekt();

    /// The data object of a building; null for any other element, and for null.
    static CElexFKueProjekt* von(const CProElement* gebaeude);

    AuslegungsDaten auslegung = kVorgabeKuehlen;

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
    bool addToMaterialList(CProElement*) override { return true; }
    CString getActivationQuestion() const override;

private:
    void felder(CProAttBase io);

    int m_reserve = 1;
};
