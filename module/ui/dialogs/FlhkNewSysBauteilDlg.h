#pragma once

#include "framework/DialogExt.h"
#include "ui/SystemKaskade.h"

class CProElement;

/// "Neues Systembauteil": creates a system component from the installed catalogues.
class CFlhkNewSysBauteilDlg : public CDialogExt
{
public:
    /// A systems table or a system group that is given is selected and cannot be changed. Null when cancelled.
    static CProElement* runDialog(CMatTable* systeme, CMatTable* gruppe);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    CFlhkNewSysBauteilDlg(CMatTable* systeme, CMatTable* gruppe);

    void fuelleSystemgruppen();
    void fuelleSysteme();
    void fuelleRohre();

    CtavImageWnd m_bild;
    SystemKaskade m_auswahl;
    CMatTable* m_pVorgabeSysteme;
    CMatTable* m_pVorgabeGruppe;
    CProElement* m_pErgebnis = nullptr;
};
