/*
 * Holds the fixed looks of printed rows, titles, subtitles and footers, each entry giving only
 * what differs from the defaults in Style. Row styles sit in one table that is handed out as a
 * span, while the three others are objects of their own.
 */
#include "pendrix/print/Style.h"

namespace printing {
namespace {

constexpr QRgb kMuted = 0x56606B;
constexpr QRgb kAccent = 0x243B53;
constexpr QRgb kHeadBackground = 0xDFE6ED;
constexpr QRgb kGroupBackground = 0xF1F4F7;
constexpr Rule kHairline{1.2, 0xC9D0D7};
constexpr Rule kLine{2.5, kAccent};

// clang-format off
constexpr Style kRowStyles[] = {
    {.name = "row", .ruleBelow = kHairline},
    {.name = "plain", .padding = 3},
    {.name = "detail", .scale = 0.93, .ink = kMuted, .padding = 5, .ruleBelow = kHairline, .keepWithPrevious = true},
    {.name = "head", .scale = 0.9, .bold = true, .ink = kAccent, .background = kHeadBackground, .keepWithNext = true},
    {.name = "units", .scale = 0.9, .ink = kAccent, .background = kHeadBackground, .padding = 4, .ruleBelow = kLine,
     .keepWithNext = true},
    {.name = "group", .bold = true, .background = kGroupBackground, .ruleBelow = kHairline, .keepWithNext = true},
    {.name = "strong", .bold = true, .ruleBelow = kHairline},
    {.name = "sum", .bold = true, .padding = 8, .ruleAbove = kLine, .keepWithPrevious = true},
    {.name = "heading", .scale = 1.3, .bold = true, .ink = kAccent, .spaceAbove = 45, .padding = 9, .inset = 0,
     .keepWithNext = true},
    {.name = "note", .scale = 0.88, .ink = kMuted, .padding = 4, .keepWithPrevious = true},
};
// clang-format on

} // namespace

const Style kTitleStyle{.name = "title", .scale = 1.9, .bold = true, .ink = kAccent, .padding = 2, .inset = 0};
const Style kSubtitleStyle{
    .name = "subtitle", .scale = 1.1, .ink = kMuted, .padding = 12, .inset = 0, .ruleBelow = kLine};
const Style kFooterStyle{.name = "footer", .ink = kMuted, .padding = 12, .inset = 0, .ruleAbove = kHairline};

// The span views static storage, so the address of a style stays the same for the whole run.
// TextShaper relies on that when it keys its faces by address.
std::span<const Style> rowStyles()
{
    return kRowStyles;
}

} // namespace printing
