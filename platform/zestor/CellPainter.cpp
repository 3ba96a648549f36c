/*
 * Draws single grid cells and tells how much room they need, reading contents and flags from the
 * model and font, palette and style from the widget. Painting goes from back to front: background,
 * tint of a marked cell, text or check box, button, and last the frame of the current cell. The
 * measuring methods use the same paddings, indent and button width as the painting, so a change to
 * one side must be made to the other.
 */
#include "zestor/CellPainter.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int kPaddingX = 4;
constexpr int kPaddingY = 4;
constexpr int kIndent = 12;
constexpr int kButtonWidth = 14;
constexpr int kMarkAlpha = 36;
constexpr QRgb kInactiveInk = 0x5C6670;
constexpr QRgb kInactiveBackground = 0xF4F5F7;
constexpr QRgb kUserFixedInk = 0x14508C;

} // namespace

QRect CellPainter::buttonRect(const QRect& cell)
{
    // The button takes the last 14 pixels: in a cell 100 wide it starts 86 from the left.
    return cell.adjusted(cell.width() - kButtonWidth, 0, 0, 0);
}

QFont CellPainter::font(const GridCell& cell) const
{
    QFont font = m_widget.font();
    font.setBold(cell.flags & GridFlag::UserFixed);
    font.setItalic(cell.flags & GridFlag::Summary);
    return font;
}

QColor CellPainter::background(const GridCell& cell) const
{
    // Normal is not looked up in the table, so that such a cell can show whether it is active. An
    // index past the table's end is treated the same way, while any other colour holds for active
    // and inactive cells alike.
    if (cell.colorIndex != GridColor::Normal && cell.colorIndex < m_model.colors.size())
        return m_model.colors.value(cell.colorIndex);
    return cell.active ? m_widget.palette().color(QPalette::Base) : QColor(kInactiveBackground);
}

QColor CellPainter::ink(const GridCell& cell) const
{
    // The ink of a fixed value outranks that of an inactive cell.
    if (cell.flags & GridFlag::UserFixed)
        return kUserFixedInk;
    return cell.active ? m_widget.palette().color(QPalette::Text) : QColor(kInactiveInk);
}

Qt::Alignment CellPainter::alignment(CellPosition position) const
{
    const unsigned flags = m_model.cell(position).flags;
    // Columns of other types than text go right whatever their flags, and for texts AlignRight
    // wins over Centered.
    if (m_model.column(position.col).type != ColumnType::Text || (flags & GridFlag::AlignRight))
        return Qt::AlignRight;
    // A cell with an indent stays on the left even if it is Centered.
    return (flags & GridFlag::Centered) && indent(position) == 0 ? Qt::AlignHCenter : Qt::AlignLeft;
}

int CellPainter::indent(CellPosition position) const
{
    const int level = m_model.row(position.row).level;
    return level > 0 && position.col == m_model.treeColumn() ? level * kIndent : 0;
}

int CellPainter::neededWidth(CellPosition position) const
{
    const QFontMetrics metrics(font(m_model.cell(position)));
    int width = 0;
    for (const CString& line : m_model.text(position).split('\n', Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(line));
    // The button replaces the right padding, hence the subtraction. A text 50 wide at level 1 with
    // a button needs 50 + 12 + 8 + 2 + 10 = 82, and paint() then leaves it 52, two more than the
    // text.
    return width + indent(position) + 2 * kPaddingX + 2 + (m_model.hasButton(position) ? kButtonWidth - kPaddingX : 0);
}

int CellPainter::rowHeight(int row) const
{
    // Two lines with a spacing of 15 give 30 + 8 + 1 = 39 pixels.
    return m_model.lines(row) * m_widget.fontMetrics().lineSpacing() + 2 * kPaddingY + 1;
}

void CellPainter::paint(QPainter& painter, const QRect& rect, CellPosition position, Emphasis emphasis) const
{
    const GridCell& cell = m_model.cell(position);
    // Naming the Active group keeps the highlight the same when the window loses the focus.
    const QColor highlight = m_widget.palette().color(QPalette::Active, QPalette::Highlight);
    painter.save();
    painter.fillRect(rect, background(cell));
    if (emphasis.marked)
        painter.fillRect(rect, QColor(highlight.red(), highlight.green(), highlight.blue(), kMarkAlpha));

    const bool hasButton = m_model.hasButton(position);
    if (m_model.column(position.col).type == ColumnType::CheckBox)
        paintCheckBox(painter, rect, cell);
    else
        paintText(painter, rect.adjusted(kPaddingX, 0, hasButton ? -kButtonWidth : -kPaddingX, 0), position);
    if (hasButton)
        paintButton(painter, buttonRect(rect), emphasis.current);

    if (emphasis.current) {
        painter.setPen(QPen(highlight, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // A pen 2 wide reaches one pixel to either side of its path, so moving the path in by 1
        // keeps the frame inside the cell.
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

void CellPainter::paintText(QPainter& painter, const QRect& rect, CellPosition position) const
{
    const GridCell& cell = m_model.cell(position);
    const QRect area = rect.adjusted(indent(position), 0, 0, 0);
    painter.setFont(font(cell));
    painter.setPen(ink(cell));
    // Empty lines are kept here, unlike in neededWidth(), because they take up height.
    QStringList lines = m_model.text(position).split('\n');
    // Each line is shortened by itself, so one long line leaves the others whole. The font must be
    // set by now, as the painter's metrics follow it.
    for (CString& line : lines)
        line = painter.fontMetrics().elidedText(line, Qt::ElideRight, area.width());
    painter.drawText(area, alignment(position) | Qt::AlignVCenter, lines.join('\n'));
}

void CellPainter::paintCheckBox(QPainter& painter, const QRect& rect, const GridCell& cell) const
{
    // An empty value shows no box at all, and an inactive cell shows one only if it is checked.
    if (cell.value.isEmpty() || (!cell.active && !cell.value.isChecked()))
        return;
    QStyleOptionButton option;
    option.palette = m_widget.palette();
    option.palette.setCurrentColorGroup(cell.active ? QPalette::Active : QPalette::Disabled);
    option.state = cell.value.isChecked() ? QStyle::State_On : QStyle::State_Off;
    option.state.setFlag(QStyle::State_Enabled, cell.active);
    const int side = m_widget.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    option.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, rect);
    m_widget.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
}

void CellPainter::paintButton(QPainter& painter, const QRect& rect, bool current) const
{
    if (current)
        painter.fillRect(rect, m_widget.palette().color(QPalette::Active, QPalette::Highlight));
    const QPointF middle = QRectF(rect).center();
    const QPointF arrow[] = {middle + QPointF(-3, -1.5), middle + QPointF(3, -1.5), middle + QPointF(0, 2)};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_widget.palette().color(current ? QPalette::HighlightedText : QPalette::Mid));
    painter.drawPolygon(arrow, std::size(arrow));
    // The frame of the current cell is drawn next with the same painter and needs sharp edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
}
