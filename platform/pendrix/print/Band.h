#pragma once

#include "pendrix/print/TextShaper.h"

#include <QImage>

class QPainter;

namespace printing {

struct BandText
{
    std::shared_ptr<const ShapedText> text;
    double left = 0;
    double width = 0;
    Align align = Align::Left;
};

/// A strip across the page: a row of texts, or a picture.
struct Band
{
    const Style* style = nullptr; ///< null unless it is a row
    std::vector<BandText> texts;
    LineMetrics line;
    int lineCount = 1;

    QImage picture;
    QSizeF pictureSize{0, 0};

    double spaceAbove = 0; ///< dropped at the top of a page
    bool keepWithNext = false;
    bool startsPage = false;
    std::size_t keepEnd = 0; ///< The bands before this one should be on its page.

    /// The bands that go above it when it is the first on a page: the head of its group, which may have one itself.
    std::size_t headBegin = 0;
    std::size_t headEnd = 0;

    /// With so many of its lines, and without the space above.
    double height(int lines) const { return style ? lines * line.height + 2 * style->padding : pictureSize.height(); }
    double height() const { return height(lineCount); }

    /// Appends a cell's text, and grows to hold it.
    void addText(TextShaper& shaper, const CString& text, double left, double width, Align align,
                 std::optional<bool> bold = {});
};

/// A row without texts.
Band makeRow(TextShaper& shaper, const Style& style);

/// Some lines of a band at their place on a page. Only a band that is higher than a page has more than one slice.
struct Slice
{
    std::size_t band = 0;
    double top = 0;
    int firstLine = 0;
    int lineCount = 0;
};

/// The painter's origin is the top left corner of the text area, which is `width` wide.
void paintBackground(QPainter& painter, const Band& band, const Slice& slice, double width);
void paintContent(QPainter& painter, const Band& band, const Slice& slice, double width);

} // namespace printing
