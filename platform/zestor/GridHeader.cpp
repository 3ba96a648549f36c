/*
 * Sizes and orders the grid's columns and paints their titles. arrange() loads the layout kept for
 * the model, measures each column's natural width and lets fitTo() share out the room; fitTo()
 * alone is enough when only the available width changes. The header's signals report what the user
 * drags and are stored at once, but the same signals follow from the code's own moves and resizes,
 * so m_arranging is set around those.
 */
#include "zestor/GridHeader.h"

#include "zestor/CellPainter.h"
#include "zestor/GridModel.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int kTitlePadding = 4;
/// Longer texts are cut short and shown whole as a tooltip.
constexpr int kMostCharacters = 60;
/// Measuring is slow, so further down only a text of record length is measured.
constexpr int kMeasuredRows = 50;
/// A few narrow columns are not spread over a wide window.
constexpr double kMostGrowth = 1.8;

} // namespace

GridHeader::GridHeader(const GridModel& model, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_model(model)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(fontMetrics().height());
    connect(this, &QHeaderView::sectionResized, this, [this](int col, int, int width) { keepWidth(col, width); });
    connect(this, &QHeaderView::sectionMoved, this, [this] { keepOrder(); });
    // A width of 0 hands the column back to its contents. The call is queued so that it runs after
    // the header has finished with the mouse event.
    connect(
        this, &QHeaderView::sectionHandleDoubleClicked, this,
        [this](int col) {
            keepWidth(col, 0);
            fitTo(m_availableWidth);
        },
        Qt::QueuedConnection);
}

void GridHeader::arrange()
{
    const int columns = m_model.columnCount();
    // The layout is loaded again only for another name or number of columns, so in a grid without
    // a name the user's changes survive a refresh.
    if (m_layout.widths.size() != columns || m_layoutName != m_model.layoutName()) {
        m_layoutName = m_model.layoutName();
        m_layout = ColumnLayout::load(m_layoutName, columns);
    }

    const QScopedValueRollback arranging(m_arranging, true);
    m_naturalWidths.clear();
    for (int col = 0; col < columns; ++col) {
        setSectionHidden(col, m_model.column(col).flags & GridFlag::Hidden);
        // Positions left of `col` are already settled, and the section wanted here is still at
        // `col` or to the right of it, so the move disturbs none of them.
        moveSection(visualIndex(m_layout.order[col]), col);
        m_naturalWidths.append(naturalWidth(col));
    }
    fitTo(m_availableWidth);
}

int GridHeader::naturalWidth(int col) const
{
    const GridColumn& column = m_model.column(col);
    const int character = fontMetrics().horizontalAdvance('0');
    int width = std::max(column.width * character + 2 * kTitlePadding,
                         fontMetrics().size(0, column.title).width() + 2 * kTitlePadding);
    const CellPainter cells(m_model, *this);
    qsizetype longest = 0;
    for (int row = 0; row < m_model.dataRows(); ++row) {
        const qsizetype length = m_model.text({col, row}).size();
        // Past the first 50 rows, a text is measured only if it has more characters than each one
        // before it.
        if (row < kMeasuredRows || length > longest)
            width = std::max(width, cells.neededWidth({col, row}));
        longest = std::max(longest, length);
    }
    // With digits 7 pixels wide, no column asks for more than 420.
    return std::min(width, kMostCharacters * character);
}

void GridHeader::fitTo(int width)
{
    m_availableWidth = width;
    // Before arrange() has measured the present sections, the width is only remembered, and
    // arrange() then uses it.
    if (m_naturalWidths.size() != count())
        return;

    int flexible = 0;
    for (const int col : shownColumns()) {
        if (m_layout.widths[col] > 0)
            width -= m_layout.widths[col];
        else
            flexible += m_naturalWidths[col];
    }
    // Too little room gives no spare, so columns keep their natural widths and may run past the
    // window. Otherwise growth stops at 0.8 of the natural sum.
    int spare = std::clamp(width - flexible, 0, static_cast<int>(flexible * (kMostGrowth - 1)));

    const QScopedValueRollback arranging(m_arranging, true);
    for (const int col : shownColumns()) {
        if (m_layout.widths[col] > 0) {
            resizeSection(col, m_layout.widths[col]);
            continue;
        }
        // Dividing what is left by what is left loses no pixel to rounding. With 100 spare,
        // columns of 100 and 200 get 100 * 100 / 300 = 33 and then 67 * 200 / 200 = 67.
        const int share = spare * m_naturalWidths[col] / flexible;
        resizeSection(col, m_naturalWidths[col] + share);
        spare -= share;
        flexible -= m_naturalWidths[col];
    }
}

QList<int> GridHeader::shownColumns() const
{
    QList<int> columns;
    for (int position = 0; position < count(); ++position)
        if (!isSectionHidden(logicalIndex(position)))
            columns.append(logicalIndex(position));
    return columns;
}

void GridHeader::keepWidth(int col, int width)
{
    // Sections can also be resized before a layout with that many columns is loaded, hence the
    // check of the range.
    if (m_arranging || col >= m_layout.widths.size())
        return;
    m_layout.widths[col] = width;
    m_layout.save(m_layoutName);
}

void GridHeader::keepOrder()
{
    if (m_arranging)
        return;
    // Moving one section shifts those between its old and new place, so the whole order is read
    // anew.
    for (int position = 0; position < m_layout.order.size(); ++position)
        m_layout.order[position] = logicalIndex(position);
    m_layout.save(m_layoutName);
}

QSize GridHeader::sizeHint() const
{
    // The title with the most line breaks sets the height for all.
    int lines = 1;
    for (int col = 0; col < m_model.columnCount(); ++col)
        lines = std::max(lines, static_cast<int>(m_model.column(col).title.count('\n')) + 1);
    return {length(), lines * fontMetrics().lineSpacing() + 2 * kTitlePadding + 1};
}

void GridHeader::paintBackground(QPainter& painter, const QRect& rect) const
{
    // The accent is painted over the first fill, so a translucent one is tinted by it; one with
    // alpha 0 adds nothing.
    painter.fillRect(rect, palette().color(m_model.accent.alpha() == 0 ? QPalette::Window : QPalette::Base));
    painter.fillRect(rect, m_model.accent);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void GridHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    // The sections end at their total length less the scroll offset: 400 wide and scrolled by 50,
    // the empty rest starts at 350.
    if (const QRect rest = viewport()->rect().adjusted(length() - offset(), 0, 0, 0); rest.isValid())
        paintBackground(painter, rest);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    paintBackground(*painter, rect);
    painter->setPen(QColor(0, 0, 0, 36));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(palette().color(QPalette::WindowText));
    painter->drawText(rect.adjusted(0, kTitlePadding, -1, 0), Qt::AlignHCenter | Qt::AlignTop,
                      m_model.column(section).title);
}
