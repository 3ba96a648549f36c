/*
 * Lets the user edit quantities in a copy of the project's accessories. The grid gets its cells
 * from OnGridGetValue and passes entries to OnGridSetValue, which changes nothing but the
 * quantity. The project's list is replaced, and the views refreshed, only after OK and only if the
 * copy differs.
 */
#include "koravel/views/ZubehoerDlg.h"

#include "koravel/Host.h"
#include "koravel/HtExtensionModule.h"
#include "koravel/HtProjekt.h"
#include "ombrell/Katalog.h"
#include "pendrix/Translation.h"

namespace {

constexpr double kGroessteMenge = 1e6;

FormTemplate zubehoerForm()
{
    using namespace form;
    return {0, "Zubehör",
            column(grid().width(80).height(12), note("Artikel mit der Menge 0 erscheinen nicht in der Materialliste."),
                   okCancel())};
}

} // namespace

CZubehoerDlg::CZubehoerDlg(CMatArtikelListe zubehoer, CString titel)
    : CDialogExt(zubehoerForm()), liste(std::move(zubehoer)), m_titel(std::move(titel))
{}

MessageMap CZubehoerDlg::GetMessageMap()
{
    return {onGrid(ZGN_GETVALUE, &CZubehoerDlg::OnGridGetValue), onGrid(ZGN_SETVALUE, &CZubehoerDlg::OnGridSetValue)};
}

void CZubehoerDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    SetWindowText(m_titel);
    m_grid.SubclassDlgItem(kGridControl, *this);
    // The columns must be added in the order of Spalte, because the handlers compare nCol with its
    // values: Menge is 0, Einheit is 1.
    m_grid.AddColumn(ColumnType::Number, "Menge"_tr, "%.2f", 8);
    m_grid.AddColumn(ColumnType::Text, "Einheit"_tr, "", 6, GridFlag::DisplayOnly);
    m_grid.AddColumn(ColumnType::Text, "Artikelnummer"_tr, "", 14, GridFlag::DisplayOnly);
    m_grid.AddColumn(ColumnType::Text, "Bezeichnung"_tr, "", 40, GridFlag::DisplayOnly);
    m_grid.RedrawCells();
}

void CZubehoerDlg::OnOK()
{
    // Ends an open cell edit first, so that its quantity can still reach the list before the
    // dialog closes.
    m_grid.EndEdit();
    CDialogExt::OnOK();
}

MatEintrag* CZubehoerDlg::eintragAt(int row)
{
    // A row outside the list, such as -1, gives null, which both handlers check for.
    return row >= 0 && row < liste.size() ? &liste[row] : nullptr;
}

void CZubehoerDlg::OnGridGetValue(ZestorGridNotify& cell)
{
    const MatEintrag* eintrag = eintragAt(cell.nRow);
    if (!eintrag)
        return;
    cell.bOk = true;
    switch (cell.nCol) {
    case Menge:
        cell.value = double{eintrag->menge};
        break;
    case Einheit:
        cell.value = getArtikelEinheit(eintrag->record);
        break;
    case ArtikelNummer:
        cell.value = matArtikelNummer(eintrag->record);
        break;
    default:
        cell.value = eintrag->getText();
    }
}

void CZubehoerDlg::OnGridSetValue(ZestorGridNotify& cell)
{
    MatEintrag* eintrag = eintragAt(cell.nRow);
    const double menge = cell.value.number();
    // Both limits are included: 0 and 1000000 pass, -1 does not. NaN fails the comparisons and is
    // refused as well.
    cell.bOk = eintrag && cell.nCol == Menge && menge >= 0 && menge <= kGroessteMenge;
    if (cell.bOk)
        eintrag->menge = static_cast<float>(menge);
}

void CHtExtensionModule::zeigeZubehoer(const CString& titel)
{
    if (!projektZubehoer)
        return;
    CZubehoerDlg dialog(*projektZubehoer, titel);
    if (dialog.DoModal() != IDOK || dialog.liste == *projektZubehoer)
        return;
    *projektZubehoer = dialog.liste;
    getAktProjekt()->setModified();
    updateAllViews();
}
