#pragma once

#include "framework/Controls.h"
#include "framework/DialogExt.h"

class CBauteilElementFHK;

/// Chooses the insulation case and one of a build-up's options for it.
class ChooseDaemmungDlg : public CDialogExt
{
public:
    /// Case and option change only when the answer is true.
    static bool runDialog(const CBauteilElementFHK& bauteil, int& daemmFall, int& daemmOption);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    ChooseDaemmungDlg(const CBauteilElementFHK& bauteil, int daemmFall, int daemmOption);

    /// Reads the case, moves on by `schritt` options, and shows the option.
    void aktualisiere(int schritt);
    void aktualisiereSchrittButtons(int anzahl);
    CString getOptionText() const;
    void OnZeichnungNachCad();
    void OnBildNachCad();

    const CBauteilElementFHK& m_bauteil;
    int m_nDaemmFall;
    int m_nOption;
    CtavImageWnd m_bild;
    CString m_bildDatei;
};
