/*
 * Shows the caller's pipes as grid rows and keeps a pointer to the pipe of the selected row. The
 * list is held by address and rows are positions in it, so it must outlive the dialog and stay
 * unchanged while it is open. The chosen pointer leads into that same list.
 */
#include "ui/dialogs/DimDialog.h"

#include "circuits/connections/FkhRohr.h"
#include "resources/forms/DimensionWahlForm.h"
#include "ui/Spalten.h"

#include <iterator>
#include <optional>

namespace {

template <auto Feld>
Zelle zeige(const CFkhRohr& rohr)
{
    return rohr.*Feld;
}

// clang-format off
constexpr Spalte<CFkhRohr> kSpalten[] = {
    {"DN",                      Ganzzahl{},    4, 0, &zeige<&CFkhRohr::dn>},
    {"Dimensionsbez.",          Text{},       20, 0, &zeige<&CFkhRohr::bezeichnung>},
    {"Innendurch-\nmesser[mm]", Zahl{"%.1f"},  8, 0, &zeige<&CFkhRohr::innendurchmesser>},
    {"Außendurch-\nmesser[mm]", Zahl{"%.1f"},  8, 0, &zeige<&CFkhRohr::aussendurchmesser>},
};
// clang-format on

} // namespace

CDimDialog::CDimDialog(const std::list<CFkhRohr>& rohre, const CFkhRohr* vorwahl)
    : CDialogExt(DimensionWahlForm::create()), m_pRohr(vorwahl), m_pRohre(&rohre)
{}

MessageMap CDimDialog::GetMessageMap()
{
    const auto zeileAn = [this](int zeile) {
        const CFkhRohr* rohr = rohrAn(zeile);
        // The columns work on a copy of the pipe; a row without a pipe gives an empty optional.
        return rohr ? std::optional(*rohr) : std::nullopt;
    };
    return {
        onGrid(ZGN_SELCHANGE, &CDimDialog::OnGridSelChange),
        onGrid(ZGN_DBLCLK, &CDimDialog::OnGridDblClk),
        spaltenHandler(m_grid, kSpalten, zeileAn),
    };
}

void CDimDialog::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    m_grid.SubclassDlgItem(kGridControl, *this);
    richteSpaltenEin(m_grid, kSpalten);
    m_grid.SetLayoutName("CDimDialog1");
    CZestorGrid::DeleteLayout("CDimDialog");

    for (int zeile = 0; zeile < std::ssize(*m_pRohre); ++zeile) {
        // Compares addresses, not values: the preselected pipe must be an element of the list
        // itself, as an equal copy would select nothing.
        if (rohrAn(zeile) == m_pRohr)
            m_grid.SelectRow(zeile);
    }
}

const CFkhRohr* CDimDialog::rohrAn(int zeile) const
{
    // A negative row gives null as well. The list has no random access, so each call walks from
    // its start.
    return zeile >= 0 && zeile < std::ssize(*m_pRohre) ? &*std::next(m_pRohre->begin(), zeile) : nullptr;
}

void CDimDialog::OnGridSelChange(ZestorGridNotify& zelle)
{
    m_pRohr = rohrAn(zelle.nRow);
    zelle.bOk = true;
}

void CDimDialog::OnGridDblClk(ZestorGridNotify& zelle)
{
    zelle.bOk = true;
    // Leaves m_pRohr as it stands, set by the selection change or by the preselection.
    EndDialog(IDOK);
}
