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
    /// Reduces the branch to the zones in front of which a feed line can be put.
    void sichteZweig(HTREEITEM item);
    void sichteZone(const CKreisZone& zone, HTREEITEM item);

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
