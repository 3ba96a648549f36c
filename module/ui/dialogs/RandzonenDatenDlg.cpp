#include "ui/dialogs/RandzonenDatenDlg.h"

#include "koravel/views/ValueExchange.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/RandzoneForm.h"
#include "ui/CadMass.h"

using RandzoneForm::Control;

namespace {

void DDX_Mass(CDataExchange& dx, int control, CHtWert& mass)
{
    DDX_HtWert(dx, control, mass);
    if (dx.isSaving() && mass.getValue() < 0)
        dx.Fail(control, "Eingegebener Wert ist unzulässig"_tr);
}

} // namespace

std::optional<RandzonenWahl> CRandzonenDatenDlg::runDialog()
{
    CRandzonenDatenDlg dialog;
    return dialog.DoModal() == IDOK ? std::optional(dialog.m_wahl) : std::nullopt;
}

CRandzonenDatenDlg::CRandzonenDatenDlg() : CDialogExt(RandzoneForm::create()) {}

MessageMap CRandzonenDatenDlg::GetMessageMap()
{
    using Dialog = CRandzonenDatenDlg;
    return {
        onKillFocus({Control::Laenge, Control::Tiefe}, &Dialog::OnKillFocusSeite),
        onKillFocus(Control::Flaeche, &Dialog::OnKillFocusFlaeche),
        onClick(Control::MassAusCad, &Dialog::OnMassAusCad),
    };
}

void CRandzonenDatenDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Ausfuehrung, m_cbAusfuehrung);
    DDX_Mass(dx, Control::Laenge, m_laenge);
    DDX_Mass(dx, Control::Tiefe, m_tiefe);
    DDX_Mass(dx, Control::Flaeche, m_flaeche);
}

bool CRandzonenDatenDlg::PreTranslateMessage(KeyMessage& message)
{
    if (!message.released(Qt::Key_F9))
        return false;
    OnMassAusCad();
    return true;
}

void CRandzonenDatenDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    m_cbAusfuehrung.AddString("einfache Randzone - Anbindung an Verteiler"_tr, RandzonenWahl::Einfach);
    m_cbAusfuehrung.AddString("integrierte Randzone - in Reihe"_tr, RandzonenWahl::InReihe);
    m_cbAusfuehrung.AddString("integrierte Randzone - parallel"_tr, RandzonenWahl::Parallel);
    m_cbAusfuehrung.SetCurSel(0);
}

void CRandzonenDatenDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_flaeche.getValue() == 0) {
        showMessage("Bitte geben Sie zunächst eine Fläche an."_tr);
        return;
    }
    m_wahl = {m_cbAusfuehrung.GetCurData(), m_flaeche.getValue()};
    EndDialog(IDOK);
}

void CRandzonenDatenDlg::OnKillFocusSeite()
{
    if (!UpdateData(true))
        return;
    if (const double flaeche = m_laenge.getValue() * m_tiefe.getValue(); flaeche != 0)
        m_flaeche.setValue(flaeche);
    UpdateData(false);
}

void CRandzonenDatenDlg::OnKillFocusFlaeche()
{
    if (!UpdateData(true))
        return;
    if (m_flaeche.weichtAbVon(m_laenge.getValue() * m_tiefe.getValue())) {
        m_laenge.setValue(0);
        m_tiefe.setValue(0);
    }
    UpdateData(false);
}

void CRandzonenDatenDlg::OnMassAusCad()
{
    if (const int fokus = GetFocusId(); fokus == Control::Laenge || fokus == Control::Tiefe)
        greifeMassAb(*this, fokus, WertArt::Laenge);
    else
        greifeMassAb(*this, Control::Flaeche, WertArt::Flaeche);
}
