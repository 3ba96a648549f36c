#pragma once

#include "ui/support/FormDriver.h"
#include "zestor/GridModel.h"
#include "zestor/ZestorGrid.h"

class GridView;

/// Works and reads the grid of a page or dialog. Cells are (column, row), as the owner counts them.
class GridDriver
{
public:
    explicit GridDriver(const FormDriver& form);

    void click(int col, int row, Qt::KeyboardModifiers modifiers = {}) const;
    void doubleClick(int col, int row) const;
    void rightClick(int col, int row) const;
    /// The button of a chooser cell, or of a cell with a list.
    void clickButton(int col, int row) const;
    void clickHeader(int col) const;
    void clickAppendRow() const;
    void clickBelowRows(Qt::MouseButton button = Qt::LeftButton) const;
    /// Marks the rows by a click and a Shift click in the column.
    void mark(int firstRow, int lastRow, int col = 1) const;
    /// Clicks the cell, types over its value and presses Return. Fails the test when the cell takes no typing.
    void enter(int col, int row, const CString& text) const;

    int rows() const;
    /// As shown; a check box gives "x" or nothing.
    CString text(int col, int row) const;
    /// The texts of the shown cells, joined by " | ".
    CString rowText(int row) const;
    QStringList columnTexts(int col) const;
    CString title(int col) const;
    CString tip(int col, int row) const;
    bool isColumnShown(int col) const;
    bool isEditable(int col, int row) const;
    bool isActive(int col, int row) const;
    bool isUserFixed(int col, int row) const;
    int colorIndex(int col, int row) const;
    int level(int row) const;
    CellPosition current() const;
    RowRange markedRows() const;
    const GridModel& model() const;

private:
    const GridCell& cell(int col, int row) const;
    QRect reveal(int col, int row) const;

    FormDriver m_form;
    GridView& m_view;
};
