#include "ui/dialogs/UebergangsMaterial.h"

#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/forms/UebergangsMaterialForm.h"

using UebergangsMaterialForm::Control;

namespace {

/// A negative entry would be taken off the material that the drawing asks for.
template <class Zahl>
void DDX_Menge(CDataExchange& dx, int control, Zahl& menge)
{
    DDX_Text(dx, control, menge);
    if (dx.isSaving() && menge < 0)
        dx.Fail(control, "Eingegebener Wert ist unzulässig"_tr);
}

} // namespace

CUebergangsMaterial::CUebergangsMaterial(int nDehnfugen, int nTueren, double dDehnfugenLaenge, bool bAusCad,
                                         int nCadDurchfuehrungen, double dCadLaenge)
    : CDialogExt(UebergangsMaterialForm::create()), m_nDehnfugen(nDehnfugen), m_nTueren(nTueren),
      m_dDehnfugenLaenge(dDehnfugenLaenge), m_bAusCad(bAusCad), m_nCadDurchfuehrungen(nCadDurchfuehrungen),
      m_dCadLaenge(dCadLaenge)
{}

void CUebergangsMaterial::DoDataExchange(CDataExchange& dx)
{
    DDX_Menge(dx, Control::Dehnfugen, m_nDehnfugen);
    DDX_Menge(dx, Control::Tueren, m_nTueren);
    DDX_Menge(dx, Control::DehnfugenLaenge, m_dDehnfugenLaenge);
    DDX_Check(dx, Control::AusCad, m_bAusCad);
}

void CUebergangsMaterial::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    SetDlgItemText(Control::AusCad,
                   Format("Dehnfugen aus CAD berücksichtigen\n(z.Zt. %i Durchführungen auf %.2fm Länge)"_tr,
                          m_nCadDurchfuehrungen, m_dCadLaenge));
}
