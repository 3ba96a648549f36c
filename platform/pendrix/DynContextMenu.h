#pragma once

#include "pendrix/User.h"

#include <QIcon>

/// A popup menu made from a menu string: "|CMD|", then items "<key|text>", "<key|text||image>" or
/// "<key|keyword|text|image>", and "<SEPARATOR>". An item with the key "--" holds a submenu's items behind its fields.
class CDynContextMenu
{
public:
    enum class State { Normal, Greyed, Checked };

    CDynContextMenu() = default;
    explicit CDynContextMenu(const CString& definition) { init(definition); }

    void init(const CString& definition);
    void setMenuItemState(const CString& key, State state);
    /// Shows the menu, at the mouse unless a screen position is given; the chosen key, or empty.
    CString getCommandFromContextMenu(std::optional<QPoint> position = {}) const;

    /// Empty when there is no such item.
    CString getTranslatedKeyWordFor(const CString& key) const;
    /// The key of a typed keyword, in any letter case, or empty.
    CString getKeyForTranslatedKeyWord(const CString& keyword) const;

    const std::vector<MenuItem>& items() const { return m_items; }

    /// Makes a name from the project or the catalogue safe to stand as a field of a menu string.
    static CString escape(const CString& text);

private:
    std::vector<MenuItem> m_items;
};

/// Tells the platform which icon file a numbered image stands for.
void registerResourceIcon(int id, const CString& path);
/// A null icon for an unknown number.
QIcon resourceIcon(int id);
