/*
 * Creates a system component from a choice that is narrowed step by step. A change of component
 * type or manufacturer refills the groups and then the systems, a change of group refills the
 * systems, and a change of system refills the pipes. The combo boxes and the chosen type live in
 * m_auswahl, which also supplies the picture and builds the component on OK.
 */
#include "ui/dialogs/FlhkNewSysBauteilDlg.h"

#include "frame/SolvantoApp.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/FkhQds.h"
#include "resources/forms/NeuesSystemForm.h"
#include "ui/pages/FhkPage.h"

using NeuesSystemForm::Control;

CProElement* CFlhkNewSysBauteilDlg::runDialog(CMatTable* systeme, CMatTable* gruppe)
{
    CFlhkNewSysBauteilDlg dialog(systeme, gruppe);
    return dialog.DoModal() == IDOK ? dialog.m_pErgebnis : nullptr;
}

CFlhkNewSysBauteilDlg::CFlhkNewSysBauteilDlg(CMatTable* systeme, CMatTable* gruppe)
    : CDialogExt(NeuesSystemForm::create()), m_pVorgabeSysteme(systeme), m_pVorgabeGruppe(gruppe)
{}

MessageMap CFlhkNewSysBauteilDlg::GetMessageMap()
{
    using Dialog = CFlhkNewSysBauteilDlg;
    return {
        onClick({Control::Boden, Control::Decke, Control::Wand}, &Dialog::fuelleSystemgruppen),
        onSelChange(Control::Hersteller, &Dialog::fuelleSystemgruppen),
        onSelChange(Control::Systemgruppe, &Dialog::fuelleSysteme),
        onSelChange(Control::System, &Dialog::fuelleRohre),
    };
}

void CFlhkNewSysBauteilDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Bild, m_bild);
    DDX_Control(dx, Control::Hersteller, m_auswahl.m_cbHersteller);
    DDX_Control(dx, Control::Systemgruppe, m_auswahl.m_cbSystemgruppe);
    DDX_Control(dx, Control::System, m_auswahl.m_cbSystem);
    DDX_Control(dx, Control::Rohr, m_auswahl.m_cbRohr);
    DDX_Radio(dx, Control::Boden, m_auswahl.m_nBauteilArt);
}

void CFlhkNewSysBauteilDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    theApp.LoadSystemCatalogue(false);

    // With a single manufacturer the title takes the place of the combo box. The hidden box is
    // still filled, since the choice is read from it.
    const bool einzigerHersteller = getSystemDatensaetze().size() == 1;
    m_auswahl.m_cbHersteller.ShowWindow(!einzigerHersteller);
    GetDlgItem(Control::SystemgruppeTitel).ShowWindow(einzigerHersteller);

    m_auswahl.fuelleHersteller();
    // The box is locked only if the given table was found in it; otherwise the user can choose
    // freely.
    m_auswahl.m_cbHersteller.EnableWindow(!m_auswahl.m_cbHersteller.SelectData(m_pVorgabeSysteme));
    fuelleSystemgruppen();
}

void CFlhkNewSysBauteilDlg::fuelleSystemgruppen()
{
    // Fetches the clicked radio button into m_nBauteilArt before the groups are filled.
    UpdateData(true);
    m_auswahl.fuelleSystemgruppen();
    // The given group has to be selected again after each refill, and the box is unlocked when the
    // new list does not contain it.
    m_auswahl.m_cbSystemgruppe.EnableWindow(!m_auswahl.m_cbSystemgruppe.SelectData(m_pVorgabeGruppe));
    fuelleSysteme();
}

void CFlhkNewSysBauteilDlg::fuelleSysteme()
{
    m_auswahl.fuelleSysteme();
    // Loaded after the refill, so that the picture belongs to the new selection.
    m_bild.Load(m_auswahl.getBild());
}

void CFlhkNewSysBauteilDlg::fuelleRohre()
{
    m_auswahl.fuelleRohre();
    m_bild.Load(m_auswahl.getBild());
}

void CFlhkNewSysBauteilDlg::OnOK()
{
    m_pErgebnis = m_auswahl.erzeugeBauteil();
    // If no component came about, the project is not marked as changed and the dialog ends like a
    // cancelled one, so runDialog returns null.
    if (m_pErgebnis)
        projektGeaendert();
    EndDialog(m_pErgebnis ? IDOK : IDCANCEL);
}
