#include "framework/StringTable.h"

#include "pendrix/Translation.h"

#include <QHash>

namespace {

QHash<int, CString>& strings()
{
    static QHash<int, CString> table;
    return table;
}

} // namespace

void registerResourceString(int id, const CString& text)
{
    strings().insert(id, text);
}

CString LoadString(int id)
{
    return TranslateText(strings().value(id));
}
