/*
 * Gives list, tree, tab and image controls an index- or handle-based interface on top of Qt
 * widgets. Each call asks through as<> which widget stands behind the control, and does nothing or
 * returns an empty value if none fits. CEntryList serves both combo boxes and tree widgets used as
 * flat lists, where an entry is a top-level item and its columns are joined by tabs. Most changes
 * made from code run under a QSignalBlocker, so that handlers for user input don't answer them.
 * Tree handles are the Qt items themselves and become invalid once the item is deleted or the tree
 * cleared.
 */
#include "framework/Controls.h"

#include "framework/Form.h"
#include "framework/ImageView.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Null for a missing list and for an index out of range, so callers need only one test.
HTREEITEM entryAt(const QTreeWidget* list, int index)
{
    return list ? list->topLevelItem(index) : nullptr;
}

/// Qt would select a neighbour of the current item when that goes.
void deleteQuietly(QTreeWidget& view, HTREEITEM item)
{
    const QSignalBlocker quiet(view);
    // Walks from the current item up through its parents, because deleting a parent takes the
    // current item with it. Clearing the current item first leaves Qt nothing to move to a
    // neighbour. A null item matches nothing, and deleting it has no effect.
    for (HTREEITEM current = view.currentItem(); current; current = current->parent())
        if (current == item)
            view.setCurrentItem(nullptr);
    delete item;
}

} // namespace

int CEntryList::GetCount() const
{
    if (const auto* combo = as<QComboBox>())
        return combo->count();
    const auto* list = as<QTreeWidget>();
    return list ? list->topLevelItemCount() : 0;
}

int CEntryList::GetCurSel() const
{
    if (const auto* combo = as<QComboBox>())
        return combo->currentIndex();
    const auto* list = as<QTreeWidget>();
    // Asks for the selected item, as Qt's current item need not be selected. With no selection
    // value(0) is null, and the index becomes -1.
    return list ? list->indexOfTopLevelItem(list->selectedItems().value(0)) : -1;
}

void CEntryList::SetCurSel(int index)
{
    // QSignalBlocker accepts null, so a control without a widget needs no check of its own here.
    const QSignalBlocker quiet(widget());
    if (auto* combo = as<QComboBox>())
        combo->setCurrentIndex(index);
    else if (auto* list = as<QTreeWidget>())
        list->setCurrentItem(entryAt(list, index));
}

// Joins the cells of a list row by tabs, the reverse of the split in insertEntry: the cells "1"
// and "Bad" come back as "1\tBad". An unknown index gives an empty text.
CString CEntryList::GetText(int index) const
{
    if (const auto* combo = as<QComboBox>())
        return combo->itemText(index);
    QStringList cells;
    if (const QTreeWidgetItem* entry = entryAt(as<QTreeWidget>(), index))
        for (int column = 0; column < entry->columnCount(); ++column)
            cells << entry->text(column);
    return cells.join('\t');
}

// Compares the whole text including case, and for a list all columns with their tabs. The first
// match wins; without one the selection stays as it was.
bool CEntryList::SelectString(const CString& text)
{
    for (int index = 0; index < GetCount(); ++index) {
        if (GetText(index) == text) {
            SetCurSel(index);
            return true;
        }
    }
    return false;
}

void CEntryList::ShowDropDown()
{
    // A popup is opened only for a combo box on screen; lists have nothing to drop down.
    if (auto* combo = as<QComboBox>(); combo && combo->isVisible()) {
        combo->setFocus();
        combo->showPopup();
    }
}

// Only list entries carry a check mark, in their first column; for a combo box entryAt gets null
// and nothing happens.
void CEntryList::SetCheck(int index, bool checked)
{
    const QSignalBlocker quiet(widget());
    if (HTREEITEM entry = entryAt(as<QTreeWidget>(), index))
        entry->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool CEntryList::GetCheck(int index) const
{
    const QTreeWidgetItem* entry = entryAt(as<QTreeWidget>(), index);
    // A partly checked entry counts as not checked.
    return entry && entry->checkState(0) == Qt::Checked;
}

int CEntryList::insertEntry(const CString& text)
{
    // Has to come before isSorted, which is given the dereferenced widget.
    if (!widget())
        return -1;

    int index = GetCount();
    // Walks back from the end past every larger text, relying on the entries already being in
    // order. Example: with Bad, Flur and Keller present, Diele passes Keller and Flur and gets
    // index 1. Case is ignored, and an equal text goes behind the one already there.
    if (form::isSorted(*widget()))
        while (index > 0 && GetText(index - 1).compare(text, Qt::CaseInsensitive) > 0)
            --index;

    const QSignalBlocker quiet(widget());
    if (auto* combo = as<QComboBox>()) {
        // Qt makes the first item put into an empty combo box the current one. Resetting to -1
        // keeps "nothing selected" until someone chooses.
        const bool hadSelection = combo->currentIndex() >= 0;
        combo->insertItem(index, text);
        if (!hadSelection)
            combo->setCurrentIndex(-1);
    } else if (auto* list = as<QTreeWidget>()) {
        list->insertTopLevelItem(index, new QTreeWidgetItem(text.split('\t')));
    }
    return index;
}

void CEntryList::removeEntry(int index)
{
    const QSignalBlocker quiet(widget());
    if (auto* combo = as<QComboBox>())
        combo->removeItem(index);
    else if (auto* list = as<QTreeWidget>())
        deleteQuietly(*list, entryAt(list, index));
}

void CEntryList::removeAllEntries()
{
    const QSignalBlocker quiet(widget());
    if (auto* combo = as<QComboBox>())
        combo->clear();
    else if (auto* list = as<QTreeWidget>())
        list->clear();
}

// Direct children only; null stands for the top level. The result is a copy, so a caller can
// delete items while going through it.
std::vector<HTREEITEM> CTreeCtrlBase::GetChildren(HTREEITEM parent) const
{
    std::vector<HTREEITEM> children;
    if (const auto* tree = as<QTreeWidget>()) {
        const QTreeWidgetItem* owner = parent ? parent : tree->invisibleRootItem();
        for (int index = 0; index < owner->childCount(); ++index)
            children.push_back(owner->child(index));
    }
    return children;
}

HTREEITEM CTreeCtrlBase::GetSelectedItem() const
{
    const auto* tree = as<QTreeWidget>();
    return tree ? tree->selectedItems().value(0) : nullptr;
}

// Runs without a signal blocker, unlike CEntryList::SetCurSel, so handlers of the selection do
// hear of this change.
void CTreeCtrlBase::SelectItem(HTREEITEM item)
{
    if (auto* tree = as<QTreeWidget>()) {
        tree->setCurrentItem(item);
        tree->scrollToItem(item);
    }
}

void CTreeCtrlBase::Expand(HTREEITEM item, bool expand)
{
    if (item)
        item->setExpanded(expand);
}

void CTreeCtrlBase::SetItemText(HTREEITEM item, const CString& text)
{
    // Qt reports a changed text as an item change, just like an edit by the user; the blocker
    // keeps that back.
    const QSignalBlocker quiet(widget());
    if (item)
        item->setText(0, text);
}

void CTreeCtrlBase::DeleteItem(HTREEITEM item)
{
    // Goes through deleteQuietly, so that removing the current item, or a parent of it, doesn't
    // select another one.
    if (auto* tree = as<QTreeWidget>())
        deleteQuietly(*tree, item);
}

void CTreeCtrlBase::DeleteAllItems()
{
    const QSignalBlocker quiet(widget());
    if (auto* tree = as<QTreeWidget>())
        tree->clear();
}

HTREEITEM CTreeCtrlBase::insertItem(const CString& text, const QIcon& icon, HTREEITEM parent, HTREEITEM after,
                                    int dataIndex)
{
    const auto* tree = as<QTreeWidget>();
    if (!tree)
        return nullptr;

    // Text, icon and data are set before the item joins the tree, so no change signals arise from
    // them. The tree owns it after insertChild.
    auto* item = new QTreeWidgetItem(QStringList{text});
    if (!icon.isNull())
        item->setIcon(0, icon);
    item->setData(0, Qt::UserRole, dataIndex);
    HTREEITEM owner = parent ? parent : tree->invisibleRootItem();
    // Null for `after` appends. An `after` that isn't a child of the owner has index -1, which
    // puts the new item at 0, in front.
    owner->insertChild(after ? owner->indexOfChild(after) + 1 : owner->childCount(), item);
    return item;
}

// Reads back the number that insertItem stored under the user role; the item must not be null.
int CTreeCtrlBase::dataIndexOf(HTREEITEM item)
{
    return item->data(0, Qt::UserRole).toInt();
}

void CTabCtrl::InsertItem(int index, const CString& text)
{
    // The first tab of an empty bar becomes current at once, which Qt would otherwise signal as a
    // change of tab.
    const QSignalBlocker quiet(widget());
    if (auto* bar = as<QTabBar>())
        bar->insertTab(index, text);
}

int CTabCtrl::GetCurSel() const
{
    const auto* bar = as<QTabBar>();
    return bar ? bar->currentIndex() : -1;
}

bool CtavImageWnd::Load(const CString& file)
{
    auto* view = as<ImageView>();
    return view && view->load(file);
}
