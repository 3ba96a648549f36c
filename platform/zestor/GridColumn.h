#pragma once

#include "pendrix/Text.h"

enum class ColumnType { WholeNumber = 1, Number = 2, Text = 3, CheckBox = 4 };

/// Flags of a whole column or of one cell.
namespace GridFlag {
inline constexpr unsigned Hidden = 0x400;
/// Only shows values. Like NoTyping, it is lifted for a cell by clearing NoTyping there.
inline constexpr unsigned DisplayOnly = 0x1000;
/// For texts; numbers are always right-aligned.
inline constexpr unsigned AlignRight = 0x4000;
inline constexpr unsigned Centered = 0x100000;
/// The user fixed the value: bold and coloured.
inline constexpr unsigned UserFixed = 0x400000;
/// The value sums up other rows: italic.
inline constexpr unsigned Summary = 0x800000;
/// The current cell has a button, which raises ZGN_CELLBUTTON.
inline constexpr unsigned Chooser = 0x4000080;
inline constexpr unsigned NoTyping = 0x8000000;
} // namespace GridFlag

/// The indices of the colour table that a grid starts with.
namespace GridColor {
inline constexpr int Normal = 0;
inline constexpr int Error = 1;
inline constexpr int Warning = 2;
inline constexpr int Marked = 3;
inline constexpr int CurrentRow = 4;
/// The row has a counterpart in the drawing.
inline constexpr int Drawn = 5;
} // namespace GridColor

/// A colour as 0xBBGGRR.
using COLORREF = unsigned;

struct GridColumn
{
    ColumnType type;
    CString title;
    CString format;
    int width; ///< in characters
    unsigned flags;
};
