/*
 * Lays out equally sized sheets in a column and paints the part in sight. Sheet size and pitch are
 * computed anew from the viewport width and the zoom on every call, and scrolling, painting and
 * page numbers all rest on them. A change of zoom or view size must therefore be followed by
 * updateScrollBars().
 */
#include "window/PageView.h"

#include "pendrix/print/Document.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kGap = 14;
constexpr int kScrollStep = 40;
constexpr double kMinZoom = 0.3;
constexpr double kMaxZoom = 4;
constexpr QRgb kDesk = 0x8A939C;

} // namespace

PageView::PageView(const printing::Document& document) : m_document(document)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
}

QSize PageView::sheetSize() const
{
    // The unit of the page size cancels out: at zoom 1 a view 1028 wide leaves 1000 pixels, so a
    // 210 x 297 page becomes 1000 x 1414.
    const double width = std::max(1, viewport()->width() - 2 * kGap) * m_zoom;
    return (m_document.pageSize() * (width / m_document.pageSize().width())).toSize();
}

int PageView::pitch() const
{
    return sheetSize().height() + kGap;
}

int PageView::currentPage() const
{
    // Looks at most half a pitch down, so that the upper sheet counts when several fit. With pitch
    // 500, view height 2000 and position 500, the middle is 750, which is page 1.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
    return std::min(middle / pitch(), m_document.pageCount() - 1);
}

void PageView::showPage(int page)
{
    verticalScrollBar()->setValue(page * pitch());
}

void PageView::zoomBy(double factor)
{
    // Must be read before the zoom changes, as the same scroll position then means another page.
    const int page = currentPage();
    m_zoom = std::clamp(m_zoom * factor, kMinZoom, kMaxZoom);
    updateScrollBars();
    showPage(page);
    viewport()->update();
}

void PageView::updateScrollBars()
{
    const QSize view = viewport()->size();
    // The last sheet can always be brought to the top.
    const int height = (m_document.pageCount() - 1) * pitch() + std::max(pitch() + kGap, view.height());
    // With 3 pages, pitch 500 and view height 800 the height is 1800 and the range ends at 1000,
    // the top of page 2 counted from 0.
    verticalScrollBar()->setRange(0, height - view.height());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, sheetSize().width() + 2 * kGap - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (onScrolled)
        onScrolled();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(kDesk));
    const int left = std::max(kGap, (viewport()->width() - sheetSize().width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    // Starts at the sheet that the upper edge falls on: position 1200 with pitch 500 begins at
    // page 2, whose top lies at -186.
    for (int page = scrolled / pitch(); page < m_document.pageCount(); ++page) {
        const QRect sheet(QPoint(left, kGap + page * pitch() - scrolled), sheetSize());
        if (sheet.top() > viewport()->height())
            break;
        painter.fillRect(sheet, Qt::white);
        m_document.paintPage(painter, page, sheet);
    }
}
