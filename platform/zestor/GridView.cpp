/*
 * Shows the model's cached answers and keeps the current cell, marking, scroll position and row
 * heights in step with them. A model that becomes stale queues one refresh, which asks the owner
 * again, corrects the positions held here and lays out the rows anew. Moves go through moveTo,
 * which sets the new cell first, then tells the owner and takes the cell back on refusal. Any
 * notification can change the rows, so positions are checked again afterwards.
 */
#include "zestor/GridView.h"

#include "zestor/CellPainter.h"
#include "zestor/GridHeader.h"

#include <QAbstractItemDelegate>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <utility>

class GridView::Delegate : public QAbstractItemDelegate
{
public:
    explicit Delegate(GridView& view) : QAbstractItemDelegate(&view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CellPosition position{index.column(), index.row()};
        if (m_view.m_model->contains(position))
            CellPainter(*m_view.m_model, m_view)
                .paint(*painter, option.rect, position,
                       {m_view.markedRows().contains(position.row), position == m_view.current()});
    }

    // Row heights are set explicitly in refresh(), so the delegate offers no size.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }

private:
    GridView& m_view;
};

// The editor is a child of the viewport, so cellRect() can be used as its geometry without
// conversion.
GridView::GridView() : m_editor(new QLineEdit(viewport()))
{
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setAutoScroll(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    verticalHeader()->hide();
    // Keeps the style's minimum from enlarging the heights that refresh() sets.
    verticalHeader()->setMinimumSectionSize(1);

    m_editor->hide();
    m_editor->installEventFilter(this);
}

void GridView::attach(GridModel& model)
{
    m_model = &model;
    m_header = new GridHeader(model, this);
    setHorizontalHeader(m_header);
    setItemDelegate(new Delegate(*this));
    setModel(&model);
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int col) {
        finishInput();
        m_model->notify(ZGN_HEADERCLICK, {col, -1});
    });
    // The callback lies in the model, so the QPointer makes a call after the view's end do
    // nothing.
    model.onStale = [view = QPointer(this)] {
        if (view)
            view->scheduleRefresh();
    };
    model.invalidate(-1);
}

const GridModel& GridView::contents()
{
    refresh();
    return *m_model;
}

void GridView::scheduleRefresh()
{
    // Several changes before the next pass of the event loop share one refresh.
    if (std::exchange(m_refreshScheduled, true))
        return;
    // A hidden page may be bound to nothing, or to what no longer exists. It is asked when it is shown again.
    const auto refreshIfShown = [this] {
        // Cleared before refreshing, so that a change made meanwhile can queue another refresh.
        m_refreshScheduled = false;
        if (isVisible())
            refresh();
    };
    QMetaObject::invokeMethod(this, refreshIfShown, Qt::QueuedConnection);
}

void GridView::refresh()
{
    // A call from within the owner's answers returns here, and the caller goes on with the rows as
    // they stand.
    if (!m_model || m_model->isAsking() || !m_model->isStale())
        return;

    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    m_model->refresh();

    const int lastRow = m_model->dataRows() - 1;
    // With five rows left, a current row 7 becomes 4. With none left it becomes -1, and the cell
    // is reset to no cell at all.
    m_current = {std::min(m_current.col, m_model->columnCount() - 1), std::min(m_current.row, lastRow)};
    m_anchorRow = std::min(m_anchorRow, lastRow);
    if (!m_model->contains(m_current))
        m_current = {};
    if (m_edited && !m_model->isEditable(*m_edited))
        hideEditor();

    m_header->arrange();
    const CellPainter cells(*m_model, *this);
    for (int row = 0; row < m_model->rowCount(); ++row)
        setRowHeight(row, cells.rowHeight(row));
    // The scroll bars get their new ranges here. Restoring the old values earlier could cut them
    // off at outdated limits.
    updateGeometries();
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
    viewport()->update();

    // The wish is taken out before goTo(), which refreshes again and would otherwise meet it a
    // second time. A wish for the row that is already current is dropped, even if its column
    // differs.
    if (const auto wanted = std::exchange(m_wanted, std::nullopt); wanted && wanted->row != m_current.row)
        goTo(*wanted);
}

RowRange GridView::markedRows() const
{
    if (m_current.row < 0)
        return {};
    // The marking may run upwards: anchor 5 and current row 2 give rows 2 to 5.
    return {std::min(m_anchorRow, m_current.row), std::max(m_anchorRow, m_current.row)};
}

QRect GridView::cellRect(CellPosition position) const
{
    return m_model ? visualRect(m_model->index(position.row, position.col)) : QRect();
}

CellPosition GridView::cellAt(QPoint point) const
{
    const int row = rowAt(point.y());
    // A point below the last row gives rowCount(), while one above the viewport keeps -1. The
    // column is -1 beside the columns.
    return {columnAt(point.x()), row < 0 && point.y() >= 0 ? m_model->rowCount() : row};
}

void GridView::goTo(CellPosition position)
{
    if (m_model->isAsking()) {
        // The rows are incomplete while the owner is being asked, so the move waits for the end of
        // refresh(). A later wish replaces an earlier one.
        m_wanted = position;
        return;
    }
    finishInput();
    refresh();
    if (position.col < 0)
        position.col = m_header->shownColumns().value(0);
    moveTo(position);
}

bool GridView::moveTo(CellPosition target, bool extendMarking)
{
    refresh();
    if (!m_model->contains(target))
        return false;

    // Set before the owner is told, so that a handler reading the current cell already sees the
    // new one.
    const CellPosition before = std::exchange(m_current, target);
    const int anchorBefore = m_anchorRow;
    // Extending needs a row to start from; without one, the marking begins at the target.
    if (!extendMarking || before.row < 0)
        m_anchorRow = target.row;
    viewport()->update();

    if (target.row != before.row && !m_model->notify(ZGN_ROWCHANGE, {target.col, target.row})) {
        m_current = before;
        m_anchorRow = anchorBefore;
        return false;
    }
    scrollTo(m_model->index(target.row, target.col));
    // The marking can change while the row stays: with rows 2 to 5 marked and 5 current, a plain
    // click on 5 moves the anchor from 2 to 5. A move within the row alone sends nothing.
    if (target.row != before.row || m_anchorRow != anchorBefore)
        m_model->notify(ZGN_SELCHANGE, {target.col, target.row});
    refresh();
    // The owner may have accepted the row and then moved elsewhere or reloaded, so acceptance
    // alone does not mean the target is current.
    return m_current == target;
}

void GridView::clearCurrent()
{
    // Drops an open entry without delivering it.
    hideEditor();
    if (m_model)
        m_model->invalidate(std::exchange(m_current, {}).row);
}

void GridView::setTopRow(int row)
{
    // A negative row also gives up the current cell; row 0 only scrolls.
    if (row < 0)
        clearCurrent();
    if (row <= 0)
        scrollToTop();
    else
        scrollTo(contents().index(row, m_header->shownColumns().value(0)), PositionAtTop);
}

void GridView::repaintHeading()
{
    horizontalHeader()->viewport()->update();
}

void GridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!m_model || m_model->rowCount() == m_model->dataRows())
        return;

    // The append row follows the data, so its index equals their number. It is painted over the
    // whole width, not cell by cell.
    const int row = m_model->dataRows();
    const QRect line(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
    QPainter painter(viewport());
    painter.fillRect(line, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    painter.drawText(line.adjusted(fontMetrics().height() / 2, 0, 0, 0), Qt::AlignVCenter, m_model->appendRowText());
}

void GridView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Catches up on a refresh that was skipped while the grid was hidden.
    scheduleRefresh();
}

// Hiding by the window system, such as minimising, is spontaneous and keeps the cell and the
// scroll position.
void GridView::hideEvent(QHideEvent* event)
{
    // A page is hidden between two elements, and a row of the one means nothing for the other.
    if (!event->spontaneous()) {
        clearCurrent();
        scrollToTop();
    }
    QTableView::hideEvent(event);
}

bool GridView::viewportEvent(QEvent* event)
{
    if (m_header && event->type() == QEvent::Resize)
        m_header->fitTo(viewport()->width());
    if (!m_model || event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    showToolTip(*static_cast<QHelpEvent*>(event));
    return true;
}

void GridView::showToolTip(const QHelpEvent& event)
{
    refresh();
    const CellPosition position = cellAt(event.pos());
    CString tip;
    if (m_model->contains(position)) {
        tip = m_model->toolTip(position);
        // Without a tip from the owner, a text too wide for its column is shown in full. An empty
        // tip hides one still showing.
        if (tip.isEmpty() && CellPainter(*m_model, *this).neededWidth(position) > columnWidth(position.col))
            tip = m_model->text(position);
    }
    QToolTip::showText(event.globalPos(), tip, viewport(), cellRect(position));
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    if (m_edited)
        m_editor->setGeometry(cellRect(*m_edited));
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The append row's text stays at the left edge.
    if (dx != 0)
        viewport()->update();
}
