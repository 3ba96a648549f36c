#pragma once

#include "koravel/ProElex.h"

/// The module's data on a storey or a flat.
class CFHKGeschossDaten : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FHKGE";

    CFHKGeschossDaten();

    /// The data object of a storey or a flat; null for any other element, and for null.
    static CFHKGeschossDaten* von(const CProElement* geschossOderWohnung);

    bool isSchnellauslegung() const { return m_schnellauslegung; }
    /// Storeys and flats that are made later start with the same setting.
    void setSchnellauslegung(bool an);

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
    CString getActivationQuestion() const override;
    /// With quick design on, a new room comes with a heated floor.
    KindAnlage createChildElement(CProElement*& created) override;

private:
    bool m_schnellauslegung;
};
