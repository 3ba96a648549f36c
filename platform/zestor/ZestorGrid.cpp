/*
 * Splits a grid into a model, which exists from construction and takes columns, colours and row or
 * cell states, and a view, which SubclassDlgItem joins to it later. Settings can therefore be made
 * before the control is there. Position, marking, scrolling and entry belong to the view: without
 * one, the queries give -1 or something empty and the commands do nothing. The view is held by a
 * QPointer, which becomes null by itself if the control is destroyed elsewhere.
 */
#include "zestor/ZestorGrid.h"

#include "framework/FormWnd.h"
#include "zestor/ColumnLayout.h"
#include "zestor/GridModel.h"
#include "zestor/GridView.h"

namespace {

constexpr int kLeastCharacters = 40;
constexpr int kLeastLines = 8;

// A COLORREF holds red in its lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
QColor toColor(COLORREF color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

form::Item form::grid()
{
    return Item([] { return new GridView; }, 1, 1).id(kGridControl).width(kLeastCharacters).height(kLeastLines);
}

CZestorGrid::CZestorGrid() : m_model(std::make_unique<GridModel>()) {}

CZestorGrid::~CZestorGrid()
{
    // The control must not outlive the model it shows.
    delete m_widget;
}

GridView* CZestorGrid::view() const
{
    // The cast needs no check, since SubclassDlgItem stores nothing but a GridView here.
    return static_cast<GridView*>(m_widget.data());
}

bool CZestorGrid::SubclassDlgItem(int id, CFormWnd& owner)
{
    auto* control = dynamic_cast<GridView*>(owner.GetDlgItem(id).widget());
    // A repeated call for the same control succeeds without attaching it twice. A control of
    // another kind gives false and leaves the former one in place.
    if (control && control != m_widget) {
        m_widget = control;
        m_model->setOwner(owner);
        control->attach(*m_model);
    }
    return control != nullptr;
}

int CZestorGrid::AddColumn(ColumnType type, const CString& title, const char* format, int width, unsigned flags)
{
    return m_model->addColumn({type, title, CString::fromUtf8(format), width, flags});
}

void CZestorGrid::DeleteAllColumns()
{
    m_model->removeAllColumns();
}

void CZestorGrid::SetLayoutName(const CString& key)
{
    m_model->setLayoutName(key);
}

void CZestorGrid::DeleteLayout(const CString& key)
{
    ColumnLayout::remove(key);
}

void CZestorGrid::SetAppendRowText(const CString& text)
{
    m_model->setAppendRowText(text);
}

void CZestorGrid::SetAccentColor(COLORREF color, int strength)
{
    m_model->accent = toColor(color);
    // The strength becomes the alpha value: 25 gives 0.25, and 150 counts as 100.
    m_model->accent.setAlphaF(std::clamp(strength, 0, 100) / 100.0f);
    if (view())
        view()->repaintHeading();
}

void CZestorGrid::SetColorTable(std::span<const COLORREF> colors)
{
    m_model->colors.clear();
    for (const COLORREF color : colors)
        m_model->colors.append(toColor(color));
}

void CZestorGrid::SetCellColorIndex(int col, int row, int index)
{
    m_model->changeCells(col, row, [index](GridCell& cell) { cell.colorIndex = index; });
}

void CZestorGrid::SetCellFlags(int col, int row, unsigned flags)
{
    m_model->changeFlags(col, row, flags, true);
}

void CZestorGrid::ClearCellFlags(int col, int row, unsigned flags)
{
    m_model->changeFlags(col, row, flags, false);
}

void CZestorGrid::SetCellHasValue(int col, int row, bool active)
{
    m_model->changeCells(col, row, [active](GridCell& cell) { cell.active = active; });
}

void CZestorGrid::SetRowLines(int row, int lines)
{
    // A negative row sets the default instead. A row that the model does not find is ignored.
    if (row < 0)
        m_model->defaultLines = lines;
    else if (GridRow* target = m_model->findRow(row))
        target->lines = lines;
}

void CZestorGrid::SetRowLevel(int row, int level)
{
    if (GridRow* target = m_model->findRow(row))
        target->level = std::max(level, 0);
}

void CZestorGrid::RedrawCells(int /*col*/, int row)
{
    // The column is ignored: the whole row is asked again.
    m_model->invalidate(row);
}

int CZestorGrid::GetCurrentRow() const
{
    return view() ? view()->current().row : -1;
}

int CZestorGrid::GetCurrentColumn() const
{
    return view() ? view()->current().col : -1;
}

bool CZestorGrid::HasCurrentCell() const
{
    if (GetCurrentRow() < 0)
        return false;
    // The owner is known here, because a current row needs a view, and SubclassDlgItem sets the
    // owner before it attaches one.
    const int focus = m_model->owner().GetFocusId();
    return focus == 0 || focus == kGridControl;
}

RowRange CZestorGrid::GetSelectedRows() const
{
    return view() ? view()->markedRows() : RowRange();
}

QRect CZestorGrid::GetCellRect(int col, int row) const
{
    // The view counts from its viewport, so the viewport's place in the control is added: a cell
    // at (10, 20) in a viewport at (0, 30) is given as (10, 50).
    return view() ? view()->cellRect({col, row}).translated(view()->viewport()->pos()) : QRect();
}

QPoint CZestorGrid::GetMenuPosition(int col, int row) const
{
    const QRect cell = GetCellRect(col, row);
    // A valid rectangle can only come from a view, so the view is there to be used. Otherwise the
    // mouse position serves.
    return cell.isValid() ? view()->mapToGlobal(cell.bottomLeft()) : QCursor::pos();
}

void CZestorGrid::SelectRow(int row)
{
    MoveToCell(GetCurrentColumn(), row);
}

void CZestorGrid::SelectRows(RowRange rows)
{
    // The first row has to be current before the marking is extended from it to the last.
    SelectRow(rows.first);
    if (view())
        view()->extendMarking(rows.last);
}

void CZestorGrid::MoveToCell(int col, int row)
{
    if (view())
        view()->goTo({col, row});
}

void CZestorGrid::SetTopRow(int row)
{
    if (view())
        view()->setTopRow(row);
}

void CZestorGrid::EndEdit()
{
    if (view())
        view()->finishInput();
}
