#pragma once

#include "framework/Controls.h"
#include "framework/DialogExt.h"

class CProElement;

/// Picks the system of a room component from the project's pre-selection. When none fits, it says so and cancels.
class CChooseVorauswahlBauEleDlg : public CDialogExt
{
public:
    CChooseVorauswahlBauEleDlg();

    /// The choice for a new component, where the only system that fits is taken unasked. Null when cancelled.
    static CProElement* runDialog(int raumbauteilArt, bool kuehlfall);

    bool m_bKuehlfall = false;
    int m_nRaumbauteilArt = 0;
    /// When exactly one system fits, the dialog ends with it and never appears.
    bool m_bEinzigesUebernehmen = false;
    /// The system to show as selected; after IDOK the chosen one.
    CProElement* m_pGewaehlt = nullptr;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void fuelleBaum();
    void OnSelchangedBaum();
    void OnSystemvorauswahl();

    CTreeCtrl<CProElement*> m_baum;
    CtavImageWnd m_bild;
};
