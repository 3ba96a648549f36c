#pragma once

#include "framework/MessageMap.h"
#include "pendrix/Text.h"

#include <variant>

/// The id under which forms hold their grid.
inline constexpr int kGridControl = 1092;

/// Give the value of (nCol, nRow); answer false for a row that does not exist. The only place to set cell states.
inline constexpr int ZGN_GETVALUE = -900;
/// The user entered a value, switched a check box or picked from a cell's list.
inline constexpr int ZGN_SETVALUE = -901;
/// A right click, F5, or a click on the append row. Below the rows, nRow is the number of rows.
inline constexpr int ZGN_RCLICK = -904;
/// Another row has become current; answering false moves back.
inline constexpr int ZGN_ROWCHANGE = -905;
inline constexpr int ZGN_DBLCLK = -906;
inline constexpr int ZGN_SELCHANGE = -907;
/// F6: nRow is the first marked row, nCol the number of marked rows.
inline constexpr int ZGN_DELETEROWS = -911;
inline constexpr int ZGN_HEADERCLICK = -915;
inline constexpr int ZGN_CELLBUTTON = -918;
/// No cell is current any more: Escape, or a click below the rows.
inline constexpr int ZGN_NOCURRENTCELL = -920;
/// Give the tooltip of (nCol, nRow) as a text value.
inline constexpr int ZGN_CELLTIP = 0x599;

/// What a cell holds. "No value" is an empty cell and differs from 0.
class CellValue
{
public:
    CellValue() = default;
    CellValue(int number) : m_value(number) {}
    CellValue(double number) : m_value(number) {}
    CellValue(CString text) : m_value(std::move(text)) {}
    CellValue(const char* text) : m_value(CString::fromUtf8(text)) {}

    bool isText() const { return std::holds_alternative<CString>(m_value); }
    /// No value, or an empty text.
    bool isEmpty() const;
    /// Numbers in their shortest form.
    CString text() const;
    /// 0 for no value and for a text that is no number.
    double number() const;
    int wholeNumber() const { return truncateToInt(number()); }
    bool isChecked() const { return number() != 0; }

private:
    std::variant<std::monostate, int, double, CString> m_value;
};

struct ZestorGridNotify : NotifyRecord
{
    ZestorGridNotify(int col, int row, CellValue value = {}) : nCol(col), nRow(row), value(std::move(value)) {}

    /// The owner's answer; false when the handler begins. A code without a handler counts as accepted.
    bool bOk = false;
    int nCol;
    int nRow;
    CellValue value;
};

MessageMap onGrid(const IdList& codes, const Handler<void, ZestorGridNotify&>& handler);
