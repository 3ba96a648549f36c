#include "ui/dialogs/ChooseRegelungDlg.h"

#include "framework/DataExchange.h"
#include "koravel/ProElement.h"
#include "koravel/views/ElementBaum.h"
#include "resources/forms/RegelungWahlForm.h"

using RegelungWahlForm::Control;

namespace {

bool istRegelung(const CProElement* element)
{
    return element && element->getTyp() == ElementTyp::Regelung;
}

} // namespace

CChooseRegelungDlg::CChooseRegelungDlg() : CDialogExt(RegelungWahlForm::create()) {}

MessageMap CChooseRegelungDlg::GetMessageMap()
{
    return {
        onSelChange(Control::Baum, &CChooseRegelungDlg::OnSelchangedTree),
        onDoubleClick(Control::Baum, &CChooseRegelungDlg::OnDblclkTree),
    };
}

void CChooseRegelungDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Baum, m_tree);
}

void CChooseRegelungDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    for (HTREEITEM item : m_tree.GetChildren(fuelleElementBaum(m_tree, m_pWurzel))) {
        if (!istRegelung(m_tree.GetItemData(item)))
            m_tree.DeleteItem(item);
    }
    if (HTREEITEM vorwahl = m_tree.FindItem(m_pRegelung))
        m_tree.SelectItem(vorwahl);
}

void CChooseRegelungDlg::OnSelchangedTree()
{
    CProElement* element = m_tree.GetCurData();
    m_pRegelung = istRegelung(element) ? element : nullptr;
    GetDlgItem(IDOK).EnableWindow(m_pRegelung != nullptr);
}

void CChooseRegelungDlg::OnDblclkTree()
{
    // Any other item is opened or closed by the tree itself.
    if (istRegelung(m_tree.GetCurData()))
        EndDialog(IDOK);
}
