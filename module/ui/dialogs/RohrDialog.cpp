#include "ui/dialogs/RohrDialog.h"

#include "framework/DataExchange.h"
#include "ombrell/Katalog.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "resources/Bitmap.h"
#include "resources/forms/RohrWahlForm.h"

using RohrWahlForm::Control;

CRohrDialog::CRohrDialog(CMatTable* rohr) : CDialogExt(RohrWahlForm::create()), m_nSatz(rohr) {}

MessageMap CRohrDialog::GetMessageMap()
{
    return {
        onSelChange(Control::Baum, &CRohrDialog::OnSelchangedTree),
        onDoubleClick(Control::Baum, &CRohrDialog::OnDblclkTree),
    };
}

void CRohrDialog::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Baum, m_tree);
}

void CRohrDialog::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    if (!matIsInstalled(matDataSetRoot(m_nSatz))) {
        EndDialog(IDCANCEL);
        return;
    }
    fuelleBaum(matRootTable(Format("%s\\Heizung.TichelmannSysteme", matGetDataSetPath(m_nSatz))));
    if (HTREEITEM vorwahl = m_tree.FindItem(m_nSatz))
        m_tree.SelectItem(vorwahl);
}

void CRohrDialog::fuelleBaum(const CMatTable* systeme)
{
    const QIcon bild = resourceIcon(Bitmap::Rohr);
    for (const CMatTable* system : matSubTables(systeme)) {
        HTREEITEM item = m_tree.InsertItem(matGetSetCategory(system), nullptr, nullptr, bild);
        for (CMatTable* rohr : matSubTables(matTable(system, "Rohr")))
            m_tree.InsertItem(matGetSetCategory(rohr), rohr, item, bild);
    }
}

void CRohrDialog::OnSelchangedTree()
{
    CMatTable* rohr = m_tree.GetCurData();
    if (rohr)
        m_nSatz = rohr;
    GetDlgItem(IDOK).EnableWindow(rohr != nullptr);
}

void CRohrDialog::OnDblclkTree()
{
    if (m_tree.GetCurData())
        EndDialog(IDOK);
}
