/*
 * Holds the loaded data sets and a numbered register of record keys. Loading reads a folder, then
 * indexes the records its tables use, then the article descriptions. Data set objects and record
 * numbers outlive a reload, so roots and numbers held elsewhere stay usable while their contents
 * are renewed. Record 0 stands for "no record" and answers for unknown numbers as well.
 */
#include "ombrell/MatStore.h"

#include "ombrell/DataSetReader.h"
#include "ombrell/Katalog.h"
#include "pendrix/Translation.h"

#include <QDir>

#include <algorithm>

namespace {

namespace ArtikelSpalte {
constexpr int Text = 0;
constexpr int Nummer = 1;
constexpr int Einheit = 2;
} // namespace ArtikelSpalte

} // namespace

MatStore& MatStore::instance()
{
    static MatStore store;
    return store;
}

// Entry 0 is reserved, so real records start at 1. The constructor loads the catalogue, and
// nothing called on the way may use instance(): entering the initialisation of a local static
// again is undefined behaviour.
MatStore::MatStore() : m_records(1)
{
    reload();
}

void MatStore::reload()
{
    for (MatDataSet* dataSet : m_installed)
        dataSet->root.uninstall();
    m_installed.clear();
    m_usedByFoldedKey.clear();
    // Keeps the key at its index, since the index is the record number, and resets the rest.
    for (MatRecordInfo& entry : m_records)
        entry = {entry.key};
    current = nullptr;
    errors.clear();
    // Each addDataSet call below raises it again, failed ones included: three folders raise it by
    // 4 in total. Compare revisions for equality, not for steps of one.
    ++revision;

    const QDir catalogue(matDataFolder());
    for (const CString& folder : catalogue.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (catalogue.exists(folder + '/' + kDataSetFile))
            addDataSet(catalogue.filePath(folder));
    }
}

CMatTable* MatStore::addDataSet(const CString& folder)
{
    ++revision;
    CString error;
    MatDataSet* dataSet = readDataSet(*this, folder, error);
    if (!dataSet) {
        errors << error;
        return nullptr;
    }
    m_installed.push_back(dataSet);
    // Must run before indexArticles. That one sets the record's data set itself, after which
    // markUsed would return early and leave the key out of the case-folded index.
    indexRecords(dataSet->root, dataSet->root);
    indexArticles(*dataSet);
    if (!current)
        current = &dataSet->root;
    return &dataSet->root;
}

std::vector<MatDataSet*> MatStore::searchOrder() const
{
    std::vector<MatDataSet*> order = m_installed;
    const auto first = std::ranges::find_if(order, [this](MatDataSet* dataSet) { return &dataSet->root == current; });
    // Moves the current data set to the front and keeps the order of the others: A, B, C with C
    // current becomes C, A, B.
    if (first != order.end())
        std::rotate(order.begin(), first, first + 1);
    return order;
}

MatDataSet* MatStore::findDataSet(const CString& shortCode) const
{
    const auto found = m_dataSets.find(shortCode.toCaseFolded());
    return found != m_dataSets.end() && found->second->root.installed ? found->second.get() : nullptr;
}

MatDataSet& MatStore::dataSet(const CString& shortCode)
{
    auto& slot = m_dataSets[shortCode.toCaseFolded()];
    if (!slot)
        slot = std::make_unique<MatDataSet>(shortCode);
    return *slot;
}

// Keys that differ in case get different numbers. A new key may move m_records, so a reference
// from info() must not be held across this call.
MatRecord MatStore::record(const CString& key)
{
    if (key.isEmpty())
        return 0;
    const auto [entry, isNew] = m_byKey.try_emplace(key, static_cast<MatRecord>(m_records.size()));
    if (isNew)
        m_records.push_back({key});
    return entry->second;
}

MatRecord MatStore::findUsedRecord(const CString& key) const
{
    // An exact key counts only if a data set uses it. If "AB-1" was merely restored and "ab-1" is
    // in use, a search for "AB-1" finds the latter.
    if (const auto exact = m_byKey.find(key); exact != m_byKey.end() && info(exact->second).dataSet)
        return exact->second;
    const auto folded = m_usedByFoldedKey.find(key.toCaseFolded());
    return folded != m_usedByFoldedKey.end() ? folded->second : 0;
}

const MatRecordInfo& MatStore::info(MatRecord record) const
{
    return m_records[record > 0 && record < std::ssize(m_records) ? record : 0];
}

// The first data set to use a record keeps it, and the first key among those differing only in
// case keeps the folded entry.
void MatStore::markUsed(MatRecord record, CMatTable& root)
{
    MatRecordInfo& entry = m_records[record];
    if (entry.dataSet)
        return;
    entry.dataSet = &root;
    m_usedByFoldedKey.try_emplace(entry.key.toCaseFolded(), record);
}

void MatStore::indexRecords(const CMatTable& table, CMatTable& root)
{
    for (const MatRecord record : table.records) {
        markUsed(record, root);
        for (const CMatTable::Row& row : table.rows.at(record)) {
            for (const CMatTable::Cell& cell : row) {
                if (const auto* reference = std::get_if<CMatTable::Reference>(&cell))
                    markUsed(reference->record, root);
            }
        }
    }
    for (const CMatTable* child : table.listed) {
        markUsed(child->ownerRecord, root);
        // A record that owns a table takes the table's name as its text, unless it already has
        // one. An article description replaces it later.
        if (MatRecordInfo& entry = m_records[child->ownerRecord]; entry.text.isEmpty())
            entry.text = matSetName(child);
        indexRecords(*child, root);
    }
}

void MatStore::indexArticles(MatDataSet& dataSet)
{
    const CMatTable* articles = dataSet.root.findChild("ArtikelInfo1");
    for (const MatRecord record : matRecords(articles)) {
        const MatZeile row = matRow(articles, record);
        MatRecordInfo& entry = m_records[record];
        // The first description stays in force; a second one is reported and skipped.
        if (entry.isArticle) {
            errors << "%1: Der Artikel \"%2\" ist schon im Datensatz %3 beschrieben."_tr.arg(dataSet.folder, entry.key,
                                                                                             entry.dataSet->name);
            continue;
        }
        // The data set that describes the article takes over from one that merely used its key
        // earlier.
        entry.dataSet = &dataSet.root;
        entry.isArticle = true;
        entry.text = row.text(ArtikelSpalte::Text).value_or(CString());
        entry.number = row.text(ArtikelSpalte::Nummer).value_or(CString());
        // The unit is the key of the record referred to; without a reference, entry 0 supplies the
        // value.
        entry.unit = info(row.verweis(ArtikelSpalte::Einheit)).key;
    }
}
