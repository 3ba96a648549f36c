/*
 * Parses a menu string into a tree of items, on which all later calls work. init replaces the
 * tree, setMenuItemState changes flags in it, and getCommandFromContextMenu hands it to the user
 * interface for a choice. The lookups by key and by keyword share findItem, which also searches
 * submenus. escape is the counterpart of readItem, which takes the marks away again.
 */
#include "pendrix/DynContextMenu.h"

#include <QHash>

#include <type_traits>

namespace {

constexpr QChar kEscape = u'\x1B';

MenuItem makeItem(const QStringList& fields, std::vector<MenuItem> submenu)
{
    MenuItem item;
    item.key = fields.value(0);
    // Only a lone field makes a separator: "<SEPARATOR|x>" is an ordinary item with that key.
    item.separator = fields.size() == 1 && item.key == u"SEPARATOR";
    item.keyword = fields.value(1);
    // "<key|text>" has no third field, so its second serves as both keyword and text.
    item.text = fields.value(2).isEmpty() ? item.keyword : fields.value(2);
    item.image = toInt(fields.value(3));
    item.items = std::move(submenu);
    return item;
}

/// Reads from behind an opening bracket to behind its closing one.
MenuItem readItem(QStringView text, qsizetype& at)
{
    QStringList fields{CString()};
    std::vector<MenuItem> submenu;
    // `at` is shared with the nested calls, so reading goes on behind a submenu item's bracket.
    // The end of the text closes whatever is still open, and an escape character standing last is
    // kept as text.
    while (at < text.size()) {
        const QChar c = text[at++];
        if (c == u'>')
            break;
        if (c == u'<')
            submenu.push_back(readItem(text, at));
        else if (c == u'|')
            fields.append(CString());
        else
            fields.last().append(c == kEscape && at < text.size() ? text[at++] : c);
    }
    return makeItem(fields, std::move(submenu));
}

template <typename Items, typename Predicate>
auto findItem(Items& items, Predicate matches) -> decltype(items.data())
{
    // An item is tested before its submenu, and the first match wins when keys repeat. The pointer
    // leads into the searched list itself, so it is good only until that list is replaced.
    for (auto& item : items) {
        if (matches(item))
            return &item;
        if (auto* inner = findItem(item.items, matches))
            return inner;
    }
    return nullptr;
}

QHash<int, CString>& iconPaths()
{
    static QHash<int, CString> paths;
    return paths;
}

} // namespace

void CDynContextMenu::init(const CString& definition)
{
    // The whole definition is read like the inside of one item. The fields of "|CMD|" belong to
    // that outer item and are dropped with it; only its submenu is kept.
    qsizetype start = 0;
    m_items = readItem(definition, start).items;
}

void CDynContextMenu::setMenuItemState(const CString& key, State state)
{
    if (MenuItem* item = findItem(m_items, [&](const MenuItem& candidate) { return candidate.key == key; })) {
        item->enabled = state != State::Greyed;
        item->checked = state == State::Checked;
    }
}

CString CDynContextMenu::getCommandFromContextMenu(std::optional<QPoint> position) const
{
    return user().chooseFromMenu(m_items, position);
}

CString CDynContextMenu::getTranslatedKeyWordFor(const CString& key) const
{
    const MenuItem* item = findItem(m_items, [&](const MenuItem& candidate) { return candidate.key == key; });
    return item ? item->keyword : CString();
}

CString CDynContextMenu::getKeyForTranslatedKeyWord(const CString& keyword) const
{
    const MenuItem* item = findItem(m_items, [&](const MenuItem& candidate) {
        // A separator has an empty keyword and would otherwise match an empty input.
        return !candidate.separator && candidate.keyword.compare(keyword, Qt::CaseInsensitive) == 0;
    });
    return item ? item->key : CString();
}

CString CDynContextMenu::escape(const CString& text)
{
    CString result;
    for (QChar c : text) {
        if (c == kEscape || QStringView(u"<|>").contains(c))
            result.append(kEscape);
        result.append(c);
    }
    return result;
}

void registerResourceIcon(int id, const CString& path)
{
    iconPaths().insert(id, path);
}

QIcon resourceIcon(int id)
{
    return iconPaths().contains(id) ? QIcon(iconPaths().value(id)) : QIcon();
}
