/*
 * Reads a data set's JSON files into the tables and records of the store, recursing through nested
 * tables and included files. Reader tracks the current file and the place in it, so that a failure
 * at any depth can name both. A failure is thrown as Damage; readDataSet catches it, uninstalls
 * what was already entered and returns the text.
 */
#include "ombrell/DataSetReader.h"

#include "ombrell/MatStore.h"
#include "pendrix/Files.h"
#include "pendrix/Json.h"
#include "pendrix/Translation.h"

#include <QDir>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

const QStringList kOtherMembers = {"hinweis", "titel", "spalten", "standard"};
const QStringList kDataSetMembers = {"kuerzel", "kategorien"};

/// Files that include each other many times over would multiply with every level.
constexpr int kMaxIncludes = 20'000;

struct Damage
{
    CString text;
};

/// These characters separate the parts of paths and system keys.
bool isValidName(const CString& name)
{
    return !name.isEmpty() && !name.contains('.') && !name.contains('\\') && !name.contains(':');
}

class Reader
{
public:
    Reader(MatStore& store, const CString& folder) : m_store(store), m_folder(folder) {}

    MatDataSet* dataSet = nullptr;

    void read()
    {
        m_file = m_folder.filePath(kDataSetFile);
        const json::Document document = parse();
        const CString shortCode = json::text(json::member(document, "kuerzel"));
        if (!isValidName(shortCode))
            fail("\"kuerzel\" fehlt oder enthält eines der Zeichen . \\ :"_tr);
        if (m_store.findDataSet(shortCode))
            fail("Ein Datensatz mit dem Kürzel \"%1\" ist schon installiert."_tr.arg(shortCode));

        // Once dataSet is set, a failure makes readDataSet uninstall its root. The checks of the
        // short code must stay ahead of this line, or a duplicate could take down the data set
        // that is already installed.
        dataSet = &m_store.dataSet(shortCode);
        dataSet->folder = m_folder.absolutePath();
        dataSet->categories = texts(document, "kategorien");
        dataSet->root.name = shortCode;
        dataSet->root.installed = true;
        readTable(dataSet->root, document, {}, 0);
    }

private:
    [[noreturn]] void fail(const CString& reason) const
    {
        // The text is put together here because unwinding resets m_place and m_file before the
        // exception is caught.
        throw Damage{m_place.isEmpty() ? m_file + ": " + reason : m_file + ", " + m_place + ": " + reason};
    }

    // The place lasts as long as the returned guard, so the caller has to keep it in a variable.
    // Key "7" inside table "A" gives "A > 7".
    QScopedValueRollback<CString> enter(const CString& name)
    {
        return QScopedValueRollback<CString>(m_place, m_place.isEmpty() ? name : m_place + " > " + name);
    }

    json::Document parse() const
    {
        CString error;
        json::Document document;
        const std::optional<QByteArray> bytes = readFile(m_file, &error);
        if (!bytes || !json::parse(*bytes, document, error))
            fail(error);
        return document;
    }

    QStringList texts(const json::Value& object, const char* name) const
    {
        const json::Value& list = json::member(object, name);
        if (!(list.IsNull() || list.IsArray()) || !std::ranges::all_of(json::items(list), &json::Value::IsString))
            fail("\"%1\" muss eine Liste von Texten sein."_tr.arg(name));
        QStringList result;
        for (const json::Value& item : json::items(list))
            result << json::text(item);
        return result;
    }

    template <class Visit>
    void forEachMember(const json::Value& members, Visit visit)
    {
        if (!members.IsObject())
            fail("\"saetze\" und \"tabellen\" müssen Objekte sein."_tr);
        for (const auto& member : members.GetObject()) {
            const CString key = json::text(member.name);
            const auto place = enter(key);
            visit(key, member.value);
        }
    }

    void readTable(CMatTable& table, const json::Value& object, const QStringList& parentColumns, int depth)
    {
        // Nested tables and includes both add a level, so a file that includes itself ends in this
        // error and not in endless recursion.
        if (depth > kMatMaxDepth)
            fail("Tabellen oder eingefügte Dateien sind zu tief verschachtelt."_tr);
        if (!object.IsObject())
            fail("Eine Tabelle muss ein Objekt sein."_tr);

        // Members count in file order: it is the order of a system's layers, included ones among them.
        const QStringList columns = texts(object, "spalten");
        // The columns were read ahead of this loop, so "spalten" may also stand after "saetze" in
        // the file.
        for (const auto& member : object.GetObject()) {
            const CString name = json::text(member.name);
            if (name == "einfuegen") {
                // An included file continues this same table. Its "eintrag" is still a row of the
                // parent and needs the parent's columns, while its "spalten" apply to its own
                // records only.
                for (const CString& file : texts(object, "einfuegen"))
                    include(table, file, parentColumns, depth + 1);
            } else if (name == "saetze") {
                forEachMember(member.value, [&](auto& key, auto& rows) { addRecord(table, key, rows, columns); });
            } else if (name == "tabellen") {
                forEachMember(member.value, [&](auto& key, auto& content) {
                    readTable(installChild(table, key), content, columns, depth + 1);
                });
            } else if (name == "eintrag" && table.parent) {
                // The table's own row goes into the parent, under the table's name. The root has
                // no parent, so "eintrag" is refused there as unknown.
                addRecord(*table.parent, table.name, member.value, parentColumns);
            } else if (!kOtherMembers.contains(name) && !(depth == 0 && kDataSetMembers.contains(name))) {
                // "kuerzel" and "kategorien" pass only at depth 0, the top of the data set's main
                // file. An included file starts at depth 1 or more, so they are refused there.
                fail("Unbekannte Angabe \"%1\"."_tr.arg(name));
            }
        }

        // The present title is the fallback, so that one set by an include or an earlier part of
        // the table survives. The default table is looked up after the loop because the sub-tables
        // must be installed by then.
        table.title = json::text(json::member(object, "titel"), table.title);
        if (const json::Value& name = json::member(object, "standard"); !name.IsNull()) {
            table.defaultTable = table.findChild(json::text(name));
            if (!table.defaultTable)
                fail("\"standard\" nennt keine Untertabelle."_tr);
        }
    }

    void include(CMatTable& table, const CString& file, const QStringList& parentColumns, int depth)
    {
        if (!staysInsideFolder(file))
            fail("\"%1\" liegt nicht im Ordner des Datensatzes."_tr.arg(file));
        if (++m_includes > kMaxIncludes)
            fail("Der Datensatz fügt zu viele Dateien ein."_tr);
        // The file has to be switched before parse, which reads m_file. Names count from the data
        // set's folder, even when the including file lies in a subfolder. Both guards bring back
        // the includer's position on return.
        const QScopedValueRollback inFile(m_file, nativePath(m_folder.filePath(file)));
        const QScopedValueRollback atTop(m_place, CString());
        readTable(table, parse(), parentColumns, depth);
    }

    /// A table that is named a second time is continued.
    CMatTable& installChild(CMatTable& parent, const CString& name)
    {
        if (!isValidName(name))
            fail("Ein Tabellenname darf nicht leer sein und keines der Zeichen . \\ : enthalten."_tr);
        CMatTable& table = parent.child(name);
        // A table continued later is already installed and skips this block, so it is listed only
        // once, at the position where it was first named.
        if (!table.installed) {
            table.name = name;
            table.ownerRecord = m_store.record(name);
            table.installed = true;
            parent.listed.push_back(&table);
        }
        return table;
    }

    MatRecord record(const CString& key)
    {
        // Keys are less restricted than table names: "A.1" is a valid key, but no name for a
        // table.
        if (key.isEmpty() || key.contains(':'))
            fail("Ein Schlüssel darf nicht leer sein und keinen Doppelpunkt enthalten."_tr);
        return m_store.record(key);
    }

    void addRecord(CMatTable& table, const CString& key, const json::Value& value, const QStringList& columns)
    {
        // The rows are found through this map, while `records` keeps the file order, so the two
        // must grow together. A key repeated in an include or a continued part of the table is a
        // duplicate too.
        const auto [entry, isNew] = table.rows.try_emplace(record(key));
        if (!isNew)
            fail("Der Schlüssel kommt in der Tabelle zweimal vor."_tr);
        table.records.push_back(entry->first);

        const auto items = json::items(value);
        // The first item decides: [[1, 2], [3, 4]] is two rows, [1, 2] is one row of two cells, 5
        // is one row of one cell, and [] is no row at all.
        const bool isListOfRows = value.IsArray() && (items.empty() || items[0].IsArray() || items[0].IsObject());
        for (const json::Value& row : isListOfRows ? items : std::span(&value, 1))
            entry->second.push_back(readRow(row, columns));
    }

    CMatTable::Row readRow(const json::Value& value, const QStringList& columns)
    {
        CMatTable::Row row;
        if (!value.IsObject()) {
            for (const json::Value& cell : value.IsArray() ? json::items(value) : std::span(&value, 1))
                row.push_back(readCell(cell));
            return row;
        }
        // Named cells go to the positions of their columns, and the others stay empty. With the
        // columns a, b, c, the row {"c": 5} becomes empty, empty, 5. Rows without names are taken
        // in order and not checked against the columns.
        row.resize(columns.size());
        for (const auto& member : value.GetObject()) {
            const qsizetype column = columns.indexOf(json::text(member.name));
            if (column < 0)
                fail("Die Spalte \"%1\" steht nicht in \"spalten\"."_tr.arg(json::text(member.name)));
            row[column] = readCell(member.value);
        }
        return row;
    }

    CMatTable::Cell readCell(const json::Value& value)
    {
        if (value.IsNull())
            return {};
        if (value.IsNumber())
            return value.GetDouble();
        if (!value.IsString())
            fail("Eine Zelle muss eine Zahl, ein Text oder null sein."_tr);

        const CString text = json::text(value);
        // The doubled sign must be tested first: "@@x" is the text "@x", while "@x" refers to the
        // record x.
        if (text.startsWith("@@"))
            return text.mid(1);
        if (text.startsWith('@'))
            return CMatTable::Reference{record(text.mid(1))};
        bool isFlagWord = false;
        // "0x1F" becomes the number 31. What does not parse, or exceeds an int, such as
        // "0x80000000", stays a text.
        const int flags = text.startsWith("0x") ? text.toInt(&isFlagWord, 16) : 0;
        if (isFlagWord)
            return static_cast<double>(flags);
        return text;
    }

    MatStore& m_store;
    QDir m_folder;
    CString m_file;
    CString m_place;
    int m_includes = 0;
};

} // namespace

MatDataSet* readDataSet(MatStore& store, const CString& folder, CString& error)
{
    Reader reader(store, folder);
    try {
        reader.read();
        return reader.dataSet;
    } catch (const Damage& damage) {
        if (reader.dataSet)
            reader.dataSet->root.uninstall();
        error = damage.text;
        return nullptr;
    }
}

bool staysInsideFolder(const CString& relativePath)
{
    // Backslashes are converted first so that ".." is also found in "a\..\b". Such a part is
    // refused even if the path would end up inside the folder; "a..b" is an ordinary name and
    // passes.
    const CString path = CString(relativePath).replace('\\', '/');
    return QDir::isRelativePath(path) && !path.split('/').contains("..");
}
