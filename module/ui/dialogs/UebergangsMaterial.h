#pragma once

#include "framework/DialogExt.h"

/// Asks for a room component's expansion joints and door passages. Lengths in m.
class CUebergangsMaterial : public CDialogExt
{
public:
    /// The last two are what was found in the drawing; they are only shown.
    CUebergangsMaterial(int nDehnfugen, int nTueren, double dDehnfugenLaenge, bool bAusCad, int nCadDurchfuehrungen,
                        double dCadLaenge);

    int m_nDehnfugen; ///< passages through expansion joints
    int m_nTueren;
    double m_dDehnfugenLaenge;
    bool m_bAusCad;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    int m_nCadDurchfuehrungen;
    double m_dCadLaenge;
};
