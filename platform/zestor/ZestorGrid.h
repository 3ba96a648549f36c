#pragma once

#include "framework/Form.h"
#include "zestor/GridColumn.h"
#include "zestor/GridNotify.h"

#include <QPointer>
#include <QRect>

#include <memory>
#include <span>

class GridModel;
class GridView;

namespace form {
/// The place of the form's grid.
Item grid();
} // namespace form

/// The rows first ... last; empty when last is below first.
struct RowRange
{
    int first = 0;
    int last = -1;

    int count() const { return last - first + 1; }
    bool contains(int row) const { return row >= first && row <= last; }
};

/// A virtual grid: it is told no row count and no values, but asks its owner for each cell until a row is refused.
/// It paints from the answers it got last, and asks again after RedrawCells. Cells are (column, row) from 0; -1 is all.
class CZestorGrid
{
public:
    CZestorGrid();
    ~CZestorGrid();
    CZestorGrid(const CZestorGrid&) = delete;
    CZestorGrid& operator=(const CZestorGrid&) = delete;

    /// Takes over the form's grid control and sends its notifications to `owner`.
    bool SubclassDlgItem(int id, CFormWnd& owner);

    /// A line break in the title comes before the unit. The width is a least width. Gives the column's index.
    int AddColumn(ColumnType type, const CString& title, const char* format, int width, unsigned flags = 0);
    void DeleteAllColumns();
    /// The widths and the order that the user gives the columns are kept under this key from one run to the next.
    void SetLayoutName(const CString& key);
    static void DeleteLayout(const CString& key);
    /// A line below the rows that invites the user to add one; empty for none.
    void SetAppendRowText(const CString& text);

    /// Tints the heading with this many percent of the colour.
    void SetAccentColor(COLORREF color, int strength);
    void SetColorTable(std::span<const COLORREF> colors);

    // What is set for a single row or cell holds until that row is asked again; set it in the value request.
    void SetCellColorIndex(int col, int row, int index);
    void SetCellFlags(int col, int row, unsigned flags);
    void ClearCellFlags(int col, int row, unsigned flags);
    /// An inactive cell still shows its value, greyed, and takes no entry.
    void SetCellHasValue(int col, int row, bool active);
    /// The least number of text lines; a row grows with the line breaks of its texts.
    void SetRowLines(int row, int lines);
    /// Indents the row's first text column.
    void SetRowLevel(int row, int level);

    void RedrawCells(int col = -1, int row = -1);

    /// Negative for none.
    int GetCurrentRow() const;
    int GetCurrentColumn() const;
    /// True while there is a current cell and the focus has not moved on to another control of the form.
    bool HasCurrentCell() const;
    /// The marked rows in ascending order. The current row is always among them.
    RowRange GetSelectedRows() const;
    /// In the grid's own coordinates.
    QRect GetCellRect(int col, int row) const;
    /// The lower left corner of a cell on the screen, where a popup menu belongs.
    QPoint GetMenuPosition(int col, int row) const;

    /// Makes the row current and visible, with the notifications of a click.
    void SelectRow(int row);
    /// Marks the rows, with the last one current.
    void SelectRows(RowRange rows);
    void MoveToCell(int col, int row);
    /// Scrolls the row to the top; -1 scrolls to the beginning and leaves no cell current.
    void SetTopRow(int row);
    /// Delivers the entry under way, if any.
    void EndEdit();

private:
    std::unique_ptr<GridModel> m_model;
    QPointer<QWidget> m_widget;
    GridView* view() const;
};
