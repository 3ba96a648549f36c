/*
 * Looks up, creates and empties the tables of a tree in which each parent owns its sub-tables.
 */
#include "ombrell/MatTable.h"

CMatTable* CMatTable::findChild(const CString& childName) const
{
    const auto found = m_children.find(childName.toCaseFolded());
    return found != m_children.end() && found->second->installed ? found->second.get() : nullptr;
}

CMatTable& CMatTable::child(const CString& childName)
{
    // A new key gets a null slot, which is then filled, so one lookup both finds and inserts.
    auto& slot = m_children[childName.toCaseFolded()];
    if (!slot)
        slot = std::make_unique<CMatTable>(this, childName);
    return *slot;
}

const CMatTable::Cell* CMatTable::cell(MatRecord record, int row, int column) const
{
    const auto found = rows.find(record);
    if (found == rows.end() || row < 0 || row >= std::ssize(found->second))
        return nullptr;
    const Row& cells = found->second[row];
    if (column < 0 || column >= std::ssize(cells) || std::holds_alternative<std::monostate>(cells[column]))
        return nullptr;
    return &cells[column];
}

void CMatTable::uninstall()
{
    for (CMatTable* table : listed)
        table->uninstall();
    // m_children stays as it is: findChild now hides the table by this flag, and child hands out
    // the same object again.
    installed = false;
    title.clear();
    records.clear();
    rows.clear();
    listed.clear();
    defaultTable = nullptr;
}
