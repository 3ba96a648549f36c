#pragma once

#include "framework/Wnd.h"

#include <QIcon>

#include <algorithm>
#include <vector>

class QTreeWidgetItem;

/// What drop-down lists and list boxes have in common. Indices count from 0; -1 means none.
class CEntryList : public CWnd
{
public:
    int GetCount() const;
    int GetCurSel() const;
    void SetCurSel(int index);
    CString GetText(int index) const;
    /// Selects the entry with exactly this text; false, with the selection unchanged, when there is none.
    bool SelectString(const CString& text);

    /// Drop-down lists only: opens the list.
    void ShowDropDown();

    /// List boxes only: an entry has a check box once it has been given a state.
    void SetCheck(int index, bool checked);
    bool GetCheck(int index) const;

protected:
    /// Appends the entry, or sorts it in where the form asks for that. Gives its index.
    int insertEntry(const CString& text);
    void removeEntry(int index);
    void removeAllEntries();
};

/// A list whose entries each carry a value of type `Data`. Adding entries selects none.
template <class Data = int>
class CItemList : public CEntryList
{
public:
    int AddString(const CString& text, Data data = {})
    {
        const int index = insertEntry(text);
        if (index >= 0)
            m_data.insert(m_data.begin() + index, std::move(data));
        return index;
    }

    void DeleteString(int index)
    {
        if (!contains(index))
            return;
        m_data.erase(m_data.begin() + index);
        removeEntry(index);
    }

    void ResetContent()
    {
        m_data.clear();
        removeAllEntries();
    }

    /// Null, or 0, for an index without an entry.
    Data GetItemData(int index) const { return contains(index) ? m_data[index] : Data{}; }
    Data GetCurData() const { return GetItemData(GetCurSel()); }

    /// Selects the entry that carries this value; false, with the selection unchanged, when there is none.
    bool SelectData(const Data& data)
    {
        const auto found = std::ranges::find(m_data, data);
        if (found != m_data.end())
            SetCurSel(static_cast<int>(found - m_data.begin()));
        return found != m_data.end();
    }

private:
    bool contains(int index) const { return index >= 0 && index < std::ssize(m_data); }

    std::vector<Data> m_data;
};

/// Both show entries of several lines.
template <class Data = int>
using CComboBox = CItemList<Data>;
template <class Data = int>
using CListBox = CItemList<Data>;

using HTREEITEM = QTreeWidgetItem*;

class CTreeCtrlBase : public CWnd
{
public:
    /// The items below `parent`, or the top-level items. The list is a copy, so items may be deleted while walking it.
    std::vector<HTREEITEM> GetChildren(HTREEITEM parent = nullptr) const;
    HTREEITEM GetSelectedItem() const;
    /// Selects and uncovers the item, and raises the selection notification.
    void SelectItem(HTREEITEM item);
    void Expand(HTREEITEM item, bool expand = true);
    void SetItemText(HTREEITEM item, const CString& text);
    void DeleteItem(HTREEITEM item);
    void DeleteAllItems();

protected:
    HTREEITEM insertItem(const CString& text, const QIcon& icon, HTREEITEM parent, HTREEITEM after, int dataIndex);
    static int dataIndexOf(HTREEITEM item);
};

/// A tree whose items each carry a value of type `Data`.
template <class Data = int>
class CTreeCtrl : public CTreeCtrlBase
{
public:
    /// Inserts behind the sibling `after`, or at the end.
    HTREEITEM InsertItem(const CString& text, Data data, HTREEITEM parent = nullptr, const QIcon& icon = {},
                         HTREEITEM after = nullptr)
    {
        m_data.push_back(std::move(data));
        return insertItem(text, icon, parent, after, static_cast<int>(m_data.size()) - 1);
    }

    /// Null, or 0, for a null item.
    Data GetItemData(HTREEITEM item) const { return item ? m_data[dataIndexOf(item)] : Data{}; }
    Data GetCurData() const { return GetItemData(GetSelectedItem()); }

    /// The first item below `parent`, depth first, that carries this value; or null.
    HTREEITEM FindItem(const Data& data, HTREEITEM parent = nullptr) const
    {
        for (HTREEITEM child : GetChildren(parent)) {
            if (GetItemData(child) == data)
                return child;
            if (HTREEITEM found = FindItem(data, child))
                return found;
        }
        return nullptr;
    }

private:
    std::vector<Data> m_data;
};

class CTabCtrl : public CWnd
{
public:
    void InsertItem(int index, const CString& text);
    int GetCurSel() const;
};

/// Shows a picture file, scaled to fit.
class CtavImageWnd : public CWnd
{
public:
    /// A file that is missing or no picture leaves the window empty and answers false.
    bool Load(const CString& file);
};
