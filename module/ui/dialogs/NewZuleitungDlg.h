#pragma once

#include "circuits/editing/RaumDialoge.h"
#include "framework/Controls.h"
#include "framework/DialogExt.h"

/// Asks which circuit a new feed line serves, and how long it is in the room that it crosses.
class CNewZuleitungDlg : public CDialogExt
{
public:
    /// Nothing when cancelled.
    static std::optional<NeueZuleitung> runDialog(CProElement* raum);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(KeyMessage& message) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    explicit CNewZuleitungDlg(CProElement* raum);

    void fuelleStrangBaum();
    void fuelleAnbindungen(const CProElement& element, HTREEITEM item);
    void fuelleGeschossBaum();
    /// Adds the zones, which the host's tree hides, and drops the branches that have none.
    void fuelleZweig(HTREEITEM item);
    /// Leaves out a zone that is not connected, or is fed from its own room or from the feed line's.
    void fuegeKreisEin(CKreisZone& zone, HTREEITEM raumbauteil);

    bool zeigtStrang() const;
    void OnSelchangeReiter();
    void OnSelchangedBaum();
    void OnMassAusCad();

    CTreeCtrl<CProElement*> m_strangBaum;
    CTreeCtrl<CProElement*> m_geschossBaum;
    CTabCtrl m_reiter;
    CProElement* m_pRaum;
    NeueZuleitung m_wahl;
};
