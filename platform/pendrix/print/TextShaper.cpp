/*
 * Turns cell texts into positioned glyph runs and remembers the result. A request picks a face by
 * style and weight, then looks in that face's store by text and whole width. Only on a miss is the
 * text shaped: the title mark comes off first, then each paragraph loses its subscript tags and is
 * wrapped into lines whose baseline is at height 0.
 */
#include "pendrix/print/TextShaper.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>

namespace printing {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kSubscriptDrop = 0.17; ///< of the font size

constexpr std::pair<QStringView, QRgb> kTitleMarks[] = {
    {u"<font color=#ff0000>", 0xC4161C},
    {u"<font color=#0000ff>", 0x1347B8},
};

/// Takes the pairs of tags out of the text, and answers what stood between them.
QList<QTextLayout::FormatRange> takeSubscripts(CString& text)
{
    constexpr QStringView kOpen = u"<sub>";
    constexpr QStringView kClose = u"</sub>";

    QList<QTextLayout::FormatRange> ranges;
    CString plain;
    // This view points into `text`, which therefore must not change until the last of `rest` has
    // been copied into `plain`.
    QStringView rest = text;
    for (qsizetype open = rest.indexOf(kOpen); open >= 0; open = rest.indexOf(kOpen)) {
        const qsizetype close = rest.indexOf(kClose, open);
        // An opening tag without a closing one stays in the text as it stands, with all that
        // follows it.
        if (close < 0)
            break;
        const QStringView lowered = rest.first(close).sliced(open + kOpen.size());
        plain.append(rest.first(open));
        QTextCharFormat format;
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        // Ranges count in the text without tags: H, a subscript 2 and O become "H2O" with a range
        // at 1 of length 1.
        ranges.append({static_cast<int>(plain.size()), static_cast<int>(lowered.size()), format});
        plain.append(lowered);
        rest = rest.sliced(close + kClose.size());
    }
    if (!ranges.isEmpty())
        text = plain.append(rest);
    return ranges;
}

/// Glyph runs have the size of a subscript, but not its place.
QList<QGlyphRun> lowerSubscripts(QList<QGlyphRun> runs, const QFont& font)
{
    for (QGlyphRun& run : runs) {
        // A smaller pixel size than the font's is what tells a subscript run apart. With the
        // baseline at 0, a font of 100 pixels puts its subscripts at 17, which is below the line.
        if (run.rawFont().pixelSize() < font.pixelSize()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions)
                position.setY(kSubscriptDrop * font.pixelSize());
            run.setPositions(positions);
        }
    }
    return runs;
}

void addParagraph(ShapedText& shaped, CString text, const QFont& font, int width)
{
    const QList<QTextLayout::FormatRange> subscripts = takeSubscripts(text);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);

    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.setTextOption(option);
    layout.setFormats(subscripts);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Moving the line up by its ascent puts its baseline at 0, so each line's glyphs can be
        // placed without knowing the lines before it.
        line.setPosition({0, -line.ascent()});
    }
    layout.endLayout();
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        shaped.lines.push_back({lowerSubscripts(line.glyphRuns(), font), line.naturalTextWidth()});
    }
}

ShapedText shapeText(CString text, const QFont& font, int width)
{
    // The mark has to go before the text is split, as it counts only at the very start.
    ShapedText shaped{.ink = takeTitleMark(text)};
    for (const CString& paragraph : text.remove(u'\r').replace(u'\t', u' ').split(u'\n'))
        addParagraph(shaped, paragraph, font, width);
    return shaped;
}

} // namespace

std::optional<QRgb> takeTitleMark(CString& text)
{
    for (const auto& [mark, ink] : kTitleMarks) {
        if (text.startsWith(mark)) {
            text.remove(0, mark.size());
            return ink;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const ShapedText> TextShaper::shape(const CString& text, const Style& style, bool bold, double width)
{
    Face& chosen = face(style, bold);
    // Rounding down keeps lines within the cell and lets widths such as 120.3 and 120.9 share one
    // entry.
    const int wholeWidth = std::max(1, truncateToInt(width));
    std::shared_ptr<const ShapedText>& shaped = chosen.shaped[{text, wholeWidth}];
    if (!shaped)
        shaped = std::make_shared<const ShapedText>(shapeText(text, chosen.font, wholeWidth));
    return shaped;
}

TextShaper::Face& TextShaper::face(const Style& style, bool bold)
{
    // Faces are told apart by the style's address, so a style must outlive the shaper and stay
    // unchanged.
    const auto [entry, isNew] = m_faces.try_emplace({&style, bold});
    Face& result = entry->second;
    if (isNew) {
        result.font = QFont(QStringList{"Liberation Sans", "DejaVu Sans"});
        result.font.setStyleHint(QFont::SansSerif);
        result.font.setHintingPreference(QFont::PreferNoHinting);
        // Points become dots here: 10 points at scale 1 give 10 * 254 / 72 = 35.28, so 35 pixels.
        result.font.setPixelSize(qRound(m_fontSize * style.scale * kDotsPerInch / kPointsPerInch));
        result.font.setBold(bold);
        const QFontMetricsF measures(result.font);
        result.metrics = {measures.lineSpacing(), measures.leading() + measures.ascent()};
    }
    return result;
}

} // namespace printing
