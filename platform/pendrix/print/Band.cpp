#include "pendrix/print/Band.h"

#include <QPainter>

namespace printing {
namespace {

void paintRule(QPainter& painter, const Rule& rule, double y, double width)
{
    if (rule.width > 0)
        painter.fillRect(QRectF(0, y - rule.width / 2, width, rule.width), QColor(rule.colour));
}

double indent(const BandText& cell, const TextLine& line)
{
    const double spare = cell.width - line.width;
    return cell.align == Align::Right ? spare : cell.align == Align::Centre ? spare / 2 : 0;
}

void paintText(QPainter& painter, const Band& band, const BandText& cell, const Slice& slice)
{
    if (const QColor ink(cell.text->ink.value_or(band.style->ink)); painter.pen().color() != ink)
        painter.setPen(ink);
    const int end = std::min(slice.firstLine + slice.lineCount, static_cast<int>(cell.text->lines.size()));
    double baseline = slice.top + band.style->padding + band.line.baseline;
    for (int index = slice.firstLine; index < end; ++index, baseline += band.line.height) {
        const TextLine& line = cell.text->lines[static_cast<std::size_t>(index)];
        for (const QGlyphRun& run : line.runs)
            painter.drawGlyphRun({cell.left + indent(cell, line), baseline}, run);
    }
}

} // namespace

void Band::addText(TextShaper& shaper, const CString& text, double left, double width, Align align,
                   std::optional<bool> bold)
{
    if (text.isEmpty())
        return;
    const double inner = width - 2 * style->inset;
    texts.push_back({shaper.shape(text, *style, bold.value_or(style->bold), inner), left + style->inset, inner, align});
    lineCount = std::max(lineCount, static_cast<int>(texts.back().text->lines.size()));
}

Band makeRow(TextShaper& shaper, const Style& style)
{
    return {.style = &style,
            .line = shaper.metrics(style),
            .spaceAbove = style.spaceAbove,
            .keepWithNext = style.keepWithNext};
}

void paintBackground(QPainter& painter, const Band& band, const Slice& slice, double width)
{
    if (band.style && band.style->background != 0)
        painter.fillRect(QRectF(0, slice.top, width, band.height(slice.lineCount)), QColor(band.style->background));
}

void paintContent(QPainter& painter, const Band& band, const Slice& slice, double width)
{
    if (!band.picture.isNull())
        painter.drawImage(QRectF({(width - band.pictureSize.width()) / 2, slice.top}, band.pictureSize), band.picture);
    if (!band.style)
        return;
    paintRule(painter, band.style->ruleAbove, slice.top, width);
    paintRule(painter, band.style->ruleBelow, slice.top + band.height(slice.lineCount), width);
    for (const BandText& cell : band.texts)
        paintText(painter, band, cell, slice);
}

} // namespace printing
