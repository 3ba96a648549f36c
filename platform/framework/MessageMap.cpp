#include "framework/MessageMap.h"

#include <algorithm>

namespace {

MessageMap entriesFor(int code, const IdList& ids, const Handler<void>& handler, const Handler<bool>& isEnabled = {})
{
    MessageMap map;
    for (const int id : ids)
        map.add({code, id, [handler](CFormWnd& window, NotifyRecord*) { handler(window); }, isEnabled});
    return map;
}

} // namespace

MessageMap::MessageMap(std::initializer_list<MessageMap> parts)
{
    for (const MessageMap& part : parts)
        for (const Entry& entry : part.m_entries)
            if (!find(entry.code, entry.id))
                add(entry);
}

const MessageMap::Entry* MessageMap::find(int code, int id) const
{
    const auto found =
        std::ranges::find_if(m_entries, [=](const Entry& entry) { return entry.code == code && entry.id == id; });
    return found == m_entries.end() ? nullptr : &*found;
}

MessageMap onCommand(const IdList& commands, const Handler<void>& handler, const Handler<bool>& isEnabled)
{
    return entriesFor(Notification::Command, commands, handler, isEnabled);
}

MessageMap onClick(const IdList& controls, const Handler<void>& handler)
{
    return entriesFor(Notification::Click, controls, handler);
}

MessageMap onKillFocus(const IdList& controls, const Handler<void>& handler)
{
    return entriesFor(Notification::KillFocus, controls, handler);
}

MessageMap onSelChange(const IdList& controls, const Handler<void>& handler)
{
    return entriesFor(Notification::SelChange, controls, handler);
}

MessageMap onDoubleClick(const IdList& controls, const Handler<void>& handler)
{
    return entriesFor(Notification::DoubleClick, controls, handler);
}
