/*
 * Lays out a list once, in the constructor, and then paints the same pages on any device. The
 * constructor composes the body, makes the header and footer rows, paginates the body between them
 * and adds those rows to the pages. A page is a list of slices that refer to bands by index, so
 * body and marginal rows share one vector. print() and toPdf() both end in paintPage(), which
 * scales the dots to the sheet.
 */
#include "pendrix/print/Document.h"

#include "pendrix/Format.h"
#include "pendrix/PrintEngine.h"
#include "pendrix/Translation.h"
#include "pendrix/print/Composer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace printing {
namespace {

// In tenths of a millimetre, upright; pageSize() swaps the sides for landscape.
constexpr QSizeF kA4(2100, 2970);
/// The wide margin is the edge that gets punched.
constexpr QMarginsF kPortraitMargins(200, 130, 150, 100);
// The order is left, top, right, bottom, so the punched edge is the top one here. This leaves a
// text area of 2730 by 1870 dots, against 1750 by 2740 in portrait.
constexpr QMarginsF kLandscapeMargins(120, 150, 120, 80);
constexpr double kGap = 40; ///< between the list and the header or the footer
constexpr double kMarginalFontSize = 8;
constexpr int kMaxMarginalLines = 3;
constexpr qsizetype kMaxMarginalLength = 500;

} // namespace

Document::Document(const Layout& layout, const CDataTree& tree, const CDC& dc) : m_landscape(layout.landscape)
{
    TextShaper shaper(layout.fontSize);
    std::optional<std::vector<Band>> bands = compose(layout.body, tree, shaper, textArea().width());
    // Leaves the document without pages and with an empty title.
    if (!bands)
        return;
    m_bands = std::move(*bands);

    // A shaper of its own keeps header and footer independent of the layout's font size.
    TextShaper marginal(kMarginalFontSize);
    const CString title = fillTemplate(layout.title, tree, kMaxMarginalLength);
    const CString subtitle = layout.subtitle ? fillTemplate(*layout.subtitle, tree, kMaxMarginalLength) : dc.subject;
    const Band titleRow = marginalRow(marginal, kTitleStyle, title);
    const Band subtitleRow = marginalRow(marginal, kSubtitleStyle, subtitle, Format("Projekt: %s"_tr, dc.project));
    // Measured on an empty row, because the page numbers are known only after pagination, which
    // needs this height.
    const double footerTop = textArea().height() - makeRow(marginal, kFooterStyle).height();
    m_title = title;
    takeTitleMark(m_title);

    // Must run before the marginal rows join m_bands, or they would be set as rows of the list.
    // All heights count from the top of the text area.
    m_pages = paginate(m_bands, titleRow.height() + subtitleRow.height() + kGap, footerTop - kGap);
    // One band serves all pages here, whereas the footer needs one per page for its number.
    addToPages(m_pages, titleRow, 0);
    addToPages(m_pages, subtitleRow, titleRow.height());
    const CString date = dc.date.toString("dd.MM.yyyy");
    int number = 0;
    for (Page& page : m_pages) {
        const CString pageNumber = Format("Seite %i von %i"_tr, ++number, pageCount());
        addToPages({&page, 1}, marginalRow(marginal, kFooterStyle, date, pageNumber), footerTop);
    }
}

Band Document::marginalRow(TextShaper& shaper, const Style& style, const CString& left, const CString& right) const
{
    const double leftWidth = right.isEmpty() ? textArea().width() : textArea().width() / 2;
    Band row = makeRow(shaper, style);
    row.addText(shaper, left, 0, leftWidth, Align::Left);
    row.addText(shaper, right, leftWidth, textArea().width() - leftWidth, Align::Right);
    // Further lines are left out, so a long title cannot crowd the list off the page.
    row.lineCount = std::min(row.lineCount, kMaxMarginalLines);
    return row;
}

void Document::addToPages(std::span<Page> pages, Band band, double top)
{
    // The slices take the index that the band will have once it is appended below, and its line
    // count before it is moved away.
    for (Page& page : pages)
        page.push_back({m_bands.size(), top, 0, band.lineCount});
    m_bands.push_back(std::move(band));
}

QPageLayout Document::pageLayout() const
{
    // No margins are set because paintPage() moves to the text area itself.
    return {QPageSize(QPageSize::A4), m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

QSizeF Document::pageSize() const
{
    return m_landscape ? kA4.transposed() : kA4;
}

QRectF Document::textArea() const
{
    return QRectF({0, 0}, pageSize()).marginsRemoved(m_landscape ? kLandscapeMargins : kPortraitMargins);
}

void Document::paintPage(QPainter& painter, int page, const QRectF& sheet) const
{
    // The smaller ratio makes the whole page fit undistorted: a sheet of 4200 by 5000 gives 2 and
    // about 1.68, so 1.68 is used. What is left over stays at the right or the bottom.
    const double scale = std::min(sheet.width() / pageSize().width(), sheet.height() / pageSize().height());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.translate(sheet.topLeft());
    painter.scale(scale, scale);
    painter.translate(textArea().topLeft());
    // A rule lies half in the next row, whose background must not cover it.
    for (const auto paint : {paintBackground, paintContent}) {
        for (const Slice& slice : m_pages.at(static_cast<std::size_t>(page)))
            paint(painter, m_bands[slice.band], slice, textArea().width());
    }
    painter.restore();
}

bool Document::print(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QPageRanges ranges = device.pageRanges();
    bool first = true;
    for (int page = 0; page < pageCount(); ++page) {
        // Page ranges count from 1, and empty ranges mean all pages.
        if (!ranges.isEmpty() && !ranges.contains(page + 1))
            continue;
        // The device begins with a page of its own, so only the later printed pages need a new
        // one. Skipped pages leave no blank sheets.
        if (!std::exchange(first, false) && !device.newPage())
            return false;
        paintPage(painter, page, QRectF(0, 0, device.width(), device.height()));
    }
    return painter.end();
}

QByteArray Document::toPdf() const
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(m_title);
    writer.setCreator(QCoreApplication::applicationName());
    // Resolution and layout must be set before print(), which takes the size of the sheet from the
    // device.
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(pageLayout());
    print(writer);
    // The painter has ended with print(), so the file is complete when it is read here.
    return file.data();
}

} // namespace printing
