#pragma once

#include "framework/Controls.h"
#include "model/buildup/SystemArten.h"
#include "ombrell/MatTypen.h"

class CBauteilElementFHK;

/// The four lists in which the user narrows the catalogue down to one system with one pipe. Filling a list selects its
/// first entry and fills the lists that depend on it.
struct SystemKaskade
{
    CItemList<CMatTable*> m_cbHersteller;
    CItemList<CMatTable*> m_cbSystemgruppe;
    CItemList<MatRecord> m_cbSystem;
    CItemList<MatRecord> m_cbRohr;
    int m_nBauteilArt = BauteilArt::Boden;
    bool kuehlfall = false;

    void fuelleHersteller();
    void fuelleSystemgruppen();
    void fuelleSysteme();
    void fuelleRohre();

    bool istVollstaendig() const { return m_cbRohr.GetCurSel() >= 0; }
    /// The picture file of the selected system, or else the selected maker's logo.
    CString getBild() const;
    /// Puts the selected system into the project, with its maker's material group. Null when that fails.
    CBauteilElementFHK* erzeugeBauteil() const;
};
