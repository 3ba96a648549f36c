/*
 * Builds a tree from nested choice items and hands back the keys of the selected rows. An item
 * with an empty key serves as a heading: it is bold and cannot be selected. The OK button follows
 * the selection, a double click on an item with a key accepts at once, and the search hides rows
 * without deselecting them.
 */
#include "window/ChoiceDialog.h"

#include "pendrix/Translation.h"
#include "window/Widgets.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kKeyRole = Qt::UserRole;
// Compared with the count of all items, headings and nested ones included. From 16 on the search
// field appears and the dialog opens taller.
constexpr int kItemsWorthSearching = 16;

CString keyOf(const QTreeWidgetItem& item)
{
    return item.data(0, kKeyRole).toString();
}

/// Hides what neither matches nor lies above or below a match; answers whether anything is left.
bool filter(QTreeWidgetItem& item, const CString& text)
{
    bool matches = false;
    for (int column = 0; column < item.columnCount(); ++column)
        matches |= item.text(column).contains(text, Qt::CaseInsensitive);
    bool visible = matches;
    // Below a matching item the text passed on is empty, which every string contains, so its whole
    // subtree stays visible. The |= does not short-circuit: each child is visited and gets its own
    // hidden state even after a match was found.
    for (int row = 0; row < item.childCount(); ++row)
        visible |= filter(*item.child(row), matches ? CString() : text);
    item.setHidden(!visible);
    return visible;
}

} // namespace

ChoiceDialog::ChoiceDialog(const Choice& choice) : m_tree(new QTreeWidget)
{
    setWindowTitle(choice.caption);
    m_tree->setUniformRowHeights(true);
    m_tree->setHeaderLabels(choice.columns);
    m_tree->setHeaderHidden(choice.columns.isEmpty());
    m_tree->setSelectionMode(choice.multiple ? QTreeWidget::ExtendedSelection : QTreeWidget::SingleSelection);
    m_tree->setRootIsDecorated(
        std::ranges::any_of(choice.items, [](const ChoiceItem& item) { return !item.items.empty(); }));
    addItems(*m_tree->invisibleRootItem(), choice.items);
    m_tree->expandAll();
    m_tree->header()->resizeSections(QHeaderView::ResizeToContents);

    QLineEdit* search = searchField("Suchen"_tr);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    // Has to come after addItems(), which does the counting.
    search->setVisible(m_itemCount >= kItemsWorthSearching);

    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, ok, [this, ok] { ok->setEnabled(!chosenKeys().isEmpty()); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* item) {
        if (!keyOf(*item).isEmpty())
            accept();
    });
    connect(search, &QLineEdit::textChanged, m_tree, [this](const CString& text) {
        for (int row = 0; row < m_tree->topLevelItemCount(); ++row)
            filter(*m_tree->topLevelItem(row), text);
    });

    // Comes after the connections, so that a preselected row enables the OK button through
    // itemSelectionChanged.
    preselect(choice.preselected);
    m_tree->setFocus();
    // A header 700 pixels long gives a width of 760; very short or long ones end at 420 or 900.
    resize(std::clamp(m_tree->header()->length() + 60, 420, 900), m_itemCount < kItemsWorthSearching ? 340 : 520);
}

QStringList ChoiceDialog::chosenKeys() const
{
    QStringList keys;
    // Walks the tree from top to bottom, so the keys come in display order and not in the order of
    // clicking. Selected rows that the search has hidden are included.
    for (QTreeWidgetItemIterator item(m_tree, QTreeWidgetItemIterator::Selected); *item; ++item)
        keys.append(keyOf(**item));
    return keys;
}

void ChoiceDialog::addItems(QTreeWidgetItem& parent, const std::vector<ChoiceItem>& items)
{
    for (const ChoiceItem& source : items) {
        // Tabs separate the columns and line breaks become blanks: "A\n1\tB" fills two columns
        // with "A 1" and "B".
        auto* item = new QTreeWidgetItem(&parent, CString(source.text).replace(u'\n', u' ').split(u'\t'));
        // An item may bring more texts than there are column titles; the tree shows them only once
        // its column count covers them.
        m_tree->setColumnCount(std::max(m_tree->columnCount(), item->columnCount()));
        item->setData(0, kKeyRole, source.key);
        if (source.key.isEmpty()) {
            // Leaving out the selectable flag also keeps headings out of the iteration in
            // preselect().
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(0, boldFont(font()));
        }
        ++m_itemCount;
        addItems(*item, source.items);
    }
}

void ChoiceDialog::preselect(const QStringList& keys)
{
    for (QTreeWidgetItemIterator item(m_tree, QTreeWidgetItemIterator::Selectable); *item; ++item) {
        // Select without Clear adds to the selection, so several keys can be preselected; the last
        // match becomes the current item. Keys that no item has are passed over.
        if (keys.contains(keyOf(**item)))
            m_tree->setCurrentItem(*item, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}
