#pragma once

#include "framework/Controls.h"
#include "framework/DialogExt.h"

class CProElement;

/// "Regelung wählen": the user picks one of the single-room controls directly below an element.
class CChooseRegelungDlg : public CDialogExt
{
public:
    CProElement* m_pWurzel = nullptr;
    /// The control to preselect, and afterwards the chosen one. May be null.
    CProElement* m_pRegelung = nullptr;

    CChooseRegelungDlg();

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    void OnSelchangedTree();
    void OnDblclkTree();

    CTreeCtrl<CProElement*> m_tree;
};
