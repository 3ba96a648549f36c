#pragma once

#include "pendrix/Text.h"
#include "pendrix/print/Style.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace printing {

struct TextLine
{
    QList<QGlyphRun> runs; ///< from the left end of the baseline
    double width = 0;
};

/// A text broken into lines and turned into glyphs.
struct ShapedText
{
    std::vector<TextLine> lines;
    std::optional<QRgb> ink; ///< from a title mark
};

struct LineMetrics
{
    double height = 0;
    double baseline = 0;
};

/// Takes a title mark off the front of the text, and answers the colour that it stands for.
std::optional<QRgb> takeTitleMark(CString& text);

/// Shapes each text once, however many cells hold it. Of all markup it knows a leading title mark, pairs of <sub> and
/// </sub>, and line breaks; the rest is printed as it stands.
class TextShaper
{
public:
    /// In points.
    explicit TextShaper(double fontSize) : m_fontSize(fontSize) {}

    /// A word that is wider than `width` is broken, so nothing is ever cut off.
    std::shared_ptr<const ShapedText> shape(const CString& text, const Style& style, bool bold, double width);
    LineMetrics metrics(const Style& style) { return face(style, style.bold).metrics; }

private:
    struct Face
    {
        QFont font;
        LineMetrics metrics;
        QHash<std::pair<CString, int>, std::shared_ptr<const ShapedText>> shaped;
    };

    Face& face(const Style& style, bool bold);

    double m_fontSize;
    std::map<std::pair<const Style*, bool>, Face> m_faces;
};

} // namespace printing
