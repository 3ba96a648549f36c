/*
 * Turns cell positions into mouse and key events on a grid, and reads cells back from its model.
 * Mouse actions on cells go through reveal, which activates the window and scrolls before it
 * measures, so the point handed to FormDriver lies in the viewport. Reads of the model fetch it
 * through a call that first lets queued work run, so a check made right after an action sees its
 * outcome.
 */
#include "ui/support/GridDriver.h"

#include "zestor/CellPainter.h"
#include "zestor/GridView.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <stdexcept>

// Throws when the form has no such control or when it is another kind of widget, as the cast is to
// a reference. The form driver is copied, so a temporary will do, but the widgets must outlive
// this object.
GridDriver::GridDriver(const FormDriver& form)
    : m_form(form), m_view(dynamic_cast<GridView&>(form.control(kGridControl)))
{}

const GridModel& GridDriver::model() const
{
    settle();
    return m_view.contents();
}

const GridCell& GridDriver::cell(int col, int row) const
{
    // Stops a bad position before it is used. The read that follows does not settle again, so the
    // check still holds for it.
    if (!model().contains({col, row}))
        throw std::runtime_error("no cell (" + std::to_string(col) + ", " + std::to_string(row) + ")");
    return m_view.contents().cell({col, row});
}

QRect GridDriver::reveal(int col, int row) const
{
    m_form.activate();
    // Scrolling moves the cells, so a rectangle measured before it would point at the wrong place.
    m_view.scrollTo(model().index(row, col));
    const QRect rect = m_view.cellRect({col, row});
    if (rect.isEmpty())
        throw std::runtime_error("cell (" + std::to_string(col) + ", " + std::to_string(row) + ") is not shown");
    return rect;
}

void GridDriver::click(int col, int row, Qt::KeyboardModifiers modifiers) const
{
    FormDriver::clickAt(*m_view.viewport(), reveal(col, row).center(), Qt::LeftButton, modifiers);
}

void GridDriver::doubleClick(int col, int row) const
{
    FormDriver::doubleClickAt(*m_view.viewport(), reveal(col, row).center());
}

void GridDriver::rightClick(int col, int row) const
{
    FormDriver::clickAt(*m_view.viewport(), reveal(col, row).center(), Qt::RightButton);
}

void GridDriver::clickButton(int col, int row) const
{
    EXPECT_TRUE(model().hasButton({col, row})) << "cell (" << col << ", " << row << ") has no button";
    FormDriver::clickAt(*m_view.viewport(), CellPainter::buttonRect(reveal(col, row)).center());
}

void GridDriver::clickHeader(int col) const
{
    m_form.activate();
    const QHeaderView& header = *m_view.horizontalHeader();
    FormDriver::clickAt(*header.viewport(),
                        {header.sectionViewportPosition(col) + header.sectionSize(col) / 2, header.height() / 2});
}

void GridDriver::clickAppendRow() const
{
    // Rows count from 0, so with three data rows this is row 3, just below the last.
    click(0, rows());
}

void GridDriver::clickBelowRows(Qt::MouseButton button) const
{
    m_form.activate();
    FormDriver::clickAt(*m_view.viewport(), m_view.viewport()->rect().bottomLeft() + QPoint(5, -5), button);
}

void GridDriver::mark(int firstRow, int lastRow, int col) const
{
    click(col, firstRow);
    click(col, lastRow, Qt::ShiftModifier);
}

void GridDriver::enter(int col, int row, const CString& text) const
{
    if (current() != CellPosition{col, row})
        click(col, row);
    m_form.focus(kGridControl);
    // A failure leaves only this function: nothing is typed, but the caller goes on.
    ASSERT_TRUE(isEditable(col, row)) << "cell (" << col << ", " << row << ") takes no typing";
    // Typing nothing would leave the old value, so an empty text presses Delete instead.
    if (text.isEmpty()) {
        m_form.press(Qt::Key_Delete);
        return;
    }
    m_form.typeText(text);
    m_form.press(Qt::Key_Return);
}

int GridDriver::rows() const
{
    return model().dataRows();
}

CString GridDriver::text(int col, int row) const
{
    // Read first for every column type, because cell throws for a bad position before the column
    // is looked up.
    const bool checked = cell(col, row).value.isChecked();
    if (model().column(col).type == ColumnType::CheckBox)
        return checked ? "x" : "";
    return model().text({col, row});
}

CString GridDriver::rowText(int row) const
{
    QStringList texts;
    for (int col = 0; col < model().columnCount(); ++col)
        if (isColumnShown(col))
            texts << text(col, row);
    return texts.join(" | ");
}

QStringList GridDriver::columnTexts(int col) const
{
    QStringList texts;
    for (int row = 0; row < rows(); ++row)
        texts << text(col, row);
    return texts;
}

CString GridDriver::title(int col) const
{
    return model().headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
}

CString GridDriver::tip(int col, int row) const
{
    return model().toolTip({col, row});
}

bool GridDriver::isColumnShown(int col) const
{
    return col < model().columnCount() && !m_view.isColumnHidden(col);
}

bool GridDriver::isEditable(int col, int row) const
{
    return model().isEditable({col, row});
}

bool GridDriver::isActive(int col, int row) const
{
    return cell(col, row).active;
}

bool GridDriver::isUserFixed(int col, int row) const
{
    return cell(col, row).flags & GridFlag::UserFixed;
}

int GridDriver::colorIndex(int col, int row) const
{
    return cell(col, row).colorIndex;
}

int GridDriver::level(int row) const
{
    // Called only for its bounds check, which throws before the row is read.
    cell(0, row);
    return model().row(row).level;
}

CellPosition GridDriver::current() const
{
    return m_view.current();
}

RowRange GridDriver::markedRows() const
{
    return m_view.markedRows();
}
