#pragma once

#include "framework/DialogExt.h"
#include "koravel/HtWert.h"

#include <array>

class CElexFKHProjekt;
struct AuslegungsDaten;

/// "Grenz-Oberflächentemperaturen": edits the project's limits of one design case, and stores them on OK.
class CGrenzOfTempDlg : public CDialogExt
{
public:
    CGrenzOfTempDlg(CElexFKHProjekt* projekt, bool kuehlfall);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void OnStandard();
    void OnKillFocusTemperatur() { UpdateData(true); }

    void uebernimm(const AuslegungsDaten& daten);
    /// Tells the user of the first value that is out of range.
    bool pruefeBereich();

    CElexFKHProjekt* m_pProjekt;
    bool m_bKuehlfall;
    std::array<CHtWert, 5> m_temperaturen; ///< In the order of the form.
    bool m_bZuleitungen = false;
};
