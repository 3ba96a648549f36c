#pragma once

#include "circuits/editing/RaumDialoge.h"
#include "framework/Controls.h"
#include "framework/DialogExt.h"
#include "koravel/HtWert.h"

/// Asks for the area of an edge zone, and how it is connected.
class CRandzonenDatenDlg : public CDialogExt
{
public:
    /// Nothing when cancelled.
    static std::optional<RandzonenWahl> runDialog();

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(KeyMessage& message) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    CRandzonenDatenDlg();

    void OnKillFocusSeite();
    void OnKillFocusFlaeche();
    void OnMassAusCad();

    CHtWert m_laenge{WertArt::Laenge};
    CHtWert m_tiefe{WertArt::Laenge, 1};
    CHtWert m_flaeche{WertArt::Flaeche};
    CComboBox<RandzonenWahl::Ausfuehrung> m_cbAusfuehrung;
    RandzonenWahl m_wahl;
};
