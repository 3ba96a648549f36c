#pragma once

// The look that all printed lists share. Lengths are in dots.

#include <QColor>

#include <span>

namespace printing {

/// Pages are laid out in tenths of a millimetre, whatever device they are drawn on.
inline constexpr int kDotsPerInch = 254;
inline constexpr double kDotsPerMm = 10;

enum class Align { Left, Centre, Right };

struct Rule
{
    double width = 0; ///< 0 for none
    QRgb colour = 0;
};

/// How a row is set.
struct Style
{
    const char* name;
    double scale = 1; ///< of the layout's font size
    bool bold = false;
    QRgb ink = 0x1B1F24;
    QRgb background = 0; ///< 0 for none
    double spaceAbove = 0;
    double padding = 6; ///< above and below the text
    double inset = 10;  ///< left and right of each cell's text
    Rule ruleAbove;
    Rule ruleBelow;
    bool keepWithNext = false;
    bool keepWithPrevious = false;
};

/// The styles that a layout may name. The first is the default.
std::span<const Style> rowStyles();

extern const Style kTitleStyle;
extern const Style kSubtitleStyle;
extern const Style kFooterStyle;

} // namespace printing
