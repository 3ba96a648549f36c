/*
 * Converts a cell's value to text or number and wraps grid handlers for a form's message map,
 * which passes on only the general notification record.
 */
#include "zestor/GridNotify.h"

#include "pendrix/Format.h"

bool CellValue::isEmpty() const
{
    return text().isEmpty();
}

CString CellValue::text() const
{
    if (const auto* text = std::get_if<CString>(&m_value))
        return *text;
    return std::holds_alternative<std::monostate>(m_value) ? CString() : Format("%.10g", number());
}

double CellValue::number() const
{
    if (const auto* whole = std::get_if<int>(&m_value))
        return *whole;
    if (const auto* real = std::get_if<double>(&m_value))
        return *real;
    return isText() ? parseNumber(text()).value_or(0) : 0;
}

MessageMap onGrid(const IdList& codes, const Handler<void, ZestorGridNotify&>& handler)
{
    // The cast is unchecked: what arrives for kGridControl under these codes must be a
    // ZestorGridNotify.
    const auto handle = [handler](CFormWnd& window, NotifyRecord* record) {
        handler(window, *static_cast<ZestorGridNotify*>(record));
    };
    MessageMap map;
    for (const int code : codes)
        map.add({code, kGridControl, handle});
    return map;
}
