/*
 * Holds a copy of the grid's rows that is filled by asking the owner window for one cell at a
 * time. Changes only mark rows or columns as stale and call onStale; refresh() then asks again and
 * must run before the accessors show anything new. Column changes go to m_columns, while readers
 * see m_shownColumns, the set that matches the stored rows. While the owner answers, it may change
 * the row being asked for, which findRow() directs to m_askedRow.
 */
#include "zestor/GridModel.h"

#include "framework/FormWnd.h"
#include "pendrix/Format.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

constexpr QChar kAlternativeSeparator = u'|';
constexpr auto kDefaultFormat = "%.2f";

} // namespace

// The colours stand in the order of the GridColor indices, from Normal at 0 to Drawn at 5.
GridModel::GridModel()
    : colors{Qt::white, QColor(0xF8B9B3), QColor(0xFFEFA8), QColor(0xE1E4E8), QColor(0xEDF4FC), QColor(0xE3F3DF)}
{}

bool GridModel::notify(int code, ZestorGridNotify record)
{
    // An owner that does not handle the code counts as agreeing; only one that handles it and
    // leaves bOk false refuses.
    return !m_owner->Notify(code, kGridControl, &record) || record.bOk;
}

CString GridModel::toolTip(CellPosition position) const
{
    ZestorGridNotify record(position.col, position.row);
    m_owner->Query(ZGN_CELLTIP, kGridControl, &record);
    return record.value.text();
}

int GridModel::addColumn(GridColumn column)
{
    m_columns.push_back(std::move(column));
    invalidateColumns();
    // The index is that in m_columns; columnCount() does not include the new column until the next
    // refresh.
    return static_cast<int>(m_columns.size()) - 1;
}

void GridModel::removeAllColumns()
{
    m_columns.clear();
    invalidateColumns();
}

void GridModel::setLayoutName(const CString& key)
{
    m_layoutName = key;
    invalidateColumns();
}

void GridModel::setAppendRowText(const CString& text)
{
    CString lines = text;
    lines.remove('\r');
    // Setting the same text again causes no refresh.
    if (std::exchange(m_appendRowText, lines) != lines)
        invalidate(-1);
}

void GridModel::invalidateColumns()
{
    m_columnsStale = true;
    invalidate(-1);
}

void GridModel::invalidate(int row)
{
    // What the owner changes while answering goes into the row being read, so marking it stale
    // would only ask for one more refresh.
    if (m_asking)
        return;
    // A row outside the stored ones may mean that the number of rows has changed, so everything is
    // read again.
    if (row < 0 || row >= dataRows())
        m_allStale = true;
    else
        m_staleRows.insert(row);
    if (onStale)
        onStale();
}

void GridModel::refresh()
{
    // The owner may cause a refresh from within its answer, which must not start a second round of
    // questions.
    if (m_asking || !isStale())
        return;
    if (m_allStale || !refreshStaleRows())
        refreshAll();
    m_allStale = false;
    m_staleRows.clear();
}

bool GridModel::refreshStaleRows()
{
    for (const int index : m_staleRows) {
        std::optional<GridRow> answer = askRow(index);
        // If a stale row no longer exists, the count is wrong too, and refresh() falls back to
        // reading all.
        if (!answer)
            return false;
        m_rows[index] = std::move(*answer);
    }
    return true;
}

void GridModel::refreshAll()
{
    std::vector<GridRow> rows;
    // The number of rows is found by asking until the owner refuses one. The old rows stay in
    // place meanwhile, so readers never meet a half-filled table.
    while (std::optional<GridRow> answer = askRow(static_cast<int>(rows.size())))
        rows.push_back(std::move(*answer));

    const bool showsAppendRow = !m_appendRowText.isEmpty();
    // A reset makes views drop their selection and current cell, so it is kept for changes of
    // shape; new values alone replace the old ones quietly.
    const bool shapeChanges = m_columnsStale || rows.size() != m_rows.size() || showsAppendRow != m_showsAppendRow;
    if (shapeChanges)
        beginResetModel();
    m_rows = std::move(rows);
    m_shownColumns = m_columns;
    m_showsAppendRow = showsAppendRow;
    m_columnsStale = false;
    if (shapeChanges)
        endResetModel();
}

std::optional<GridRow> GridModel::askRow(int row)
{
    // With no columns there is no first cell to refuse, and refreshAll() would never end.
    if (m_columns.empty())
        return std::nullopt;

    const QScopedValueRollback asking(m_asking, true);
    const QScopedValueRollback index(m_askedIndex, row);
    m_askedRow = {};
    // Cells start with their column's flags, so flags set on a cell last only until its row is
    // asked for again.
    for (const GridColumn& column : m_columns)
        m_askedRow.cells.push_back({{}, column.flags});

    for (int col = 0; col < std::ssize(m_askedRow.cells); ++col) {
        ZestorGridNotify record(col, row);
        m_owner->Query(ZGN_GETVALUE, kGridControl, &record);
        // A refusal in column 0 means that the row does not exist; in any other column it just
        // leaves the cell empty.
        if (record.bOk)
            m_askedRow.cells[col].value = std::move(record.value);
        else if (col == 0)
            return std::nullopt;
    }
    return std::move(m_askedRow);
}

GridRow* GridModel::findRow(int row)
{
    // The row being asked for hides the stored one of the same index, which is about to be
    // replaced.
    if (m_asking && row == m_askedIndex)
        return &m_askedRow;
    return row >= 0 && row < dataRows() ? &m_rows[row] : nullptr;
}

void GridModel::changeCells(int col, int row, const std::function<void(GridCell&)>& change)
{
    GridRow* target = findRow(row);
    if (!target)
        return;
    // A negative column stands for the whole row.
    if (col < 0)
        std::ranges::for_each(target->cells, change);
    else if (col < std::ssize(target->cells))
        change(target->cells[col]);
}

void GridModel::changeFlags(int col, int row, unsigned flags, bool on)
{
    // `flags` is captured by reference, so the bit added below for single cells takes effect too.
    const auto apply = [&](unsigned& target) { target = on ? target | flags : target & ~flags; };
    if (row >= 0) {
        if (!on && (flags & GridFlag::NoTyping))
            flags |= GridFlag::DisplayOnly;
        changeCells(col, row, [&](GridCell& cell) { apply(cell.flags); });
        return;
    }
    // A negative row addresses the columns themselves, and a negative column then means all of
    // them.
    for (int index = 0; index < std::ssize(m_columns); ++index)
        if (col < 0 || col == index)
            apply(m_columns[index].flags);
    invalidateColumns();
}

bool GridModel::contains(CellPosition position) const
{
    return position.row >= 0 && position.row < dataRows() && position.col >= 0 && position.col < columnCount();
}

CString GridModel::text(CellPosition position) const
{
    const GridColumn& definition = column(position.col);
    const GridCell& content = cell(position);
    if (definition.type == ColumnType::CheckBox || (content.flags & GridFlag::Hidden))
        return {};
    // Of "12|13|14" the cell shows 12, and alternatives() gives 13 and 14. Empty values leave here
    // as well, so an empty number is blank and not 0.00.
    if (content.value.isText() || content.value.isEmpty())
        return content.value.text().section(kAlternativeSeparator, 0, 0).remove('\r');
    if (definition.type == ColumnType::Number)
        return Format(definition.format.isEmpty() ? kDefaultFormat : definition.format, content.value.number())
            .trimmed();
    return definition.type == ColumnType::WholeNumber ? CString::number(content.value.wholeNumber())
                                                      : content.value.text();
}

QStringList GridModel::alternatives(CellPosition position) const
{
    const CellValue& value = cell(position).value;
    return value.isText() ? value.text().split(kAlternativeSeparator).mid(1) : QStringList();
}

bool GridModel::isEditable(CellPosition position) const
{
    constexpr unsigned kLocked = GridFlag::NoTyping | GridFlag::DisplayOnly | GridFlag::Hidden;
    return contains(position) && cell(position).active && !(cell(position).flags & kLocked);
}

bool GridModel::hasButton(CellPosition position) const
{
    if (!contains(position))
        return false;
    const GridCell& content = cell(position);
    // Chooser consists of two bits, and one of them alone does not make a button.
    const bool isChooser = (content.flags & GridFlag::Chooser) == GridFlag::Chooser;
    return (isChooser && content.active) || !alternatives(position).isEmpty();
}

int GridModel::lines(int row) const
{
    // Rows past the data are taken to be the append row.
    if (row >= dataRows())
        return static_cast<int>(m_appendRowText.count('\n')) + 1;
    int lines = std::max(defaultLines, m_rows[row].lines);
    for (int col = 0; col < columnCount(); ++col)
        if (cell({col, row}).value.isText())
            lines = std::max(lines, static_cast<int>(text({col, row}).count('\n')) + 1);
    return lines;
}

int GridModel::treeColumn() const
{
    const auto found = std::ranges::find_if(m_shownColumns, [](const GridColumn& column) {
        return column.type == ColumnType::Text && !(column.flags & GridFlag::Hidden);
    });
    // Without a visible text column this is the column count, which matches no cell, so nothing is
    // indented.
    return static_cast<int>(found - m_shownColumns.begin());
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // The append row counts here but not in dataRows(), so contains() is false for it and data()
    // returns nothing.
    return parent.isValid() ? 0 : dataRows() + m_showsAppendRow;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shownColumns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const CellPosition position{index.column(), index.row()};
    return role == Qt::DisplayRole && contains(position) ? text(position) : QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool isTitle = orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount();
    return isTitle ? column(section).title : QVariant();
}
