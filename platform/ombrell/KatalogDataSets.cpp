/*
 * Translates text paths into tables and back, and answers questions about records and data sets
 * from the one shared MatStore. A path may name its data set before a backslash, as in "AB\X.Y";
 * without one the installed data sets are searched, the current one first. The current data set is
 * shared state, so changing it changes what such a short path finds; CMatScope puts it back when a
 * scope ends.
 */
#include "ombrell/Katalog.h"
#include "ombrell/MatStore.h"

#include <utility>

namespace {

constexpr QChar kDataSetSeparator = u'\\';

MatStore& store()
{
    return MatStore::instance();
}

} // namespace

CMatTable* matRootTable(const CString& path)
{
    const qsizetype separator = path.indexOf(kDataSetSeparator);
    if (separator >= 0) {
        MatDataSet* dataSet = store().findDataSet(path.left(separator));
        if (!dataSet)
            return nullptr;
        const CString below = path.mid(separator + 1);
        // "AB\" has nothing after the separator and means the root itself, which is also the key
        // that matGetDataSetKey gives for a root.
        return below.isEmpty() ? &dataSet->root : matTable(&dataSet->root, below);
    }
    for (const MatDataSet* dataSet : store().searchOrder()) {
        if (CMatTable* table = matTable(&dataSet->root, path))
            return table;
    }
    return nullptr;
}

// Climbs to the root and prepends the names on the way, so table Y below X in data set AB gives
// "AB\X.Y". Null gives an empty key.
CString matGetDataSetKey(const CMatTable* table)
{
    QStringList names;
    for (; table && table->parent; table = table->parent)
        names.prepend(table->name);
    // A stand-in for a path that named no data set hangs below a root without a name.
    return table && !table->name.isEmpty() ? table->name + kDataSetSeparator + names.join('.') : names.join('.');
}

CMatTable* matRestoreTable(const CString& dataSetKey)
{
    if (dataSetKey.isEmpty())
        return nullptr;
    if (CMatTable* installed = matRootTable(dataSetKey))
        return installed;

    const qsizetype separator = dataSetKey.indexOf(kDataSetSeparator);
    CMatTable* table = &store().dataSet(separator < 0 ? CString() : dataSetKey.left(separator)).root;
    const QStringList names = dataSetKey.mid(separator + 1).split('.', Qt::SkipEmptyParts);
    // A key that finds nothing installed still yields a table, from which matGetDataSetKey can
    // build the key again. Names beyond kMatMaxDepth are dropped.
    for (const CString& name : names.mid(0, kMatMaxDepth)) {
        table = &table->child(name);
        table->ownerRecord = store().record(table->name);
    }
    return table;
}

MatRecord matFindRecord(const CString& key)
{
    return store().findUsedRecord(key);
}

// Unlike matFindRecord, this gives an unknown key a new number, so the answer is 0 only for an
// empty key.
MatRecord matRestoreRecord(const CString& key)
{
    return store().record(key);
}

CString matGetRecordKey(MatRecord record)
{
    return store().info(record).key;
}

CString matGetRecordText(MatRecord record)
{
    const MatRecordInfo& info = store().info(record);
    return info.text.isEmpty() ? info.key : info.text;
}

CString matArtikelNummer(MatRecord record)
{
    return store().info(record).number;
}

CString getArtikelEinheit(MatRecord record)
{
    return store().info(record).unit;
}

CString matGetRecordDataSetTitle(MatRecord record)
{
    return matGetDataSetTitle(store().info(record).dataSet);
}

bool matOmbrell122(MatRecord record)
{
    return store().info(record).dataSet != nullptr;
}

CMatTable* matDataSetRoot(const CMatTable* table)
{
    while (table && table->parent)
        table = table->parent;
    return const_cast<CMatTable*>(table);
}

// Leaves `root` untouched when the table is null or not installed.
int matGetRecordTextB(CMatTable*& root, const CMatTable* table)
{
    if (!matIsInstalled(table))
        return kMatFehlt;
    root = matDataSetRoot(table);
    return kMatOk;
}

CString matGetDataSetTitle(const CMatTable* table)
{
    return matGetSetCategory(matDataSetRoot(table));
}

CString matGetDataSetKuerzel(const CMatTable* table)
{
    return matGetLinkKey(matDataSetRoot(table));
}

CString matGetDataSetPath(const CMatTable* table)
{
    return matGetDataSetKuerzel(table);
}

CMatTable* matCurrentDataSet()
{
    return store().current;
}

// A table that is null or not installed changes nothing; any other table selects the data set it
// belongs to.
CMatTable* matSetCurrentDataSet(const CMatTable* table)
{
    if (!matIsInstalled(table))
        return nullptr;
    return store().current = matDataSetRoot(table);
}

int matSelectDataSetByName(const CString& name)
{
    for (MatDataSet* dataSet : store().installed()) {
        // The folder must match exactly, the short code without regard to case. The first match in
        // order of installation wins.
        if (dataSet->folder == name || dataSet->root.name.compare(name, Qt::CaseInsensitive) == 0) {
            store().current = &dataSet->root;
            return kMatOk;
        }
    }
    return kMatFehlt;
}

void matPrepareRecord(MatRecord record)
{
    matSetCurrentDataSet(store().info(record).dataSet);
}

CMatScope::CMatScope() : m_vorher(store().current) {}

CMatScope::~CMatScope()
{
    // A reload inside the scope may have uninstalled the saved data set; the setter then leaves
    // the current one as it is.
    matSetCurrentDataSet(m_vorher);
}

void matReloadCatalogue()
{
    store().reload();
}

CMatTable* matAddDataSet(const CString& folder)
{
    return store().addDataSet(folder);
}

int matRevision()
{
    return store().revision;
}

std::vector<CMatTable*> matDataSets()
{
    std::vector<CMatTable*> roots;
    for (MatDataSet* dataSet : store().installed())
        roots.push_back(&dataSet->root);
    return roots;
}

QStringList matTakeLoadErrors()
{
    // Empties the store's list while handing it over, so each error is reported once.
    return std::exchange(store().errors, {});
}
