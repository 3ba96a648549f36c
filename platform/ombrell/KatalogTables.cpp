/*
 * Reads the table tree of the catalogue. The functions accept a null table and answer with null,
 * 0, an empty list or a failure code, so lookups can be chained without checks in between. Cell
 * access runs through MatZeile, which names a table, a record and a row and converts the cell in a
 * given column; the matGet functions wrap this in a status code and an output argument.
 */
#include "ombrell/Katalog.h"
#include "ombrell/MatTable.h"

#include <cmath>

namespace {

template <class T>
const T* cellOfType(const MatZeile& zeile, int column)
{
    // std::get_if answers null both for a null cell pointer and for a cell of another type, so
    // callers need not tell the two apart.
    return zeile.table ? std::get_if<T>(zeile.table->cell(zeile.record, zeile.row, column)) : nullptr;
}

// Writes `out` only on success. Pointers and record numbers count as missing when they are null or
// 0; an optional counts as missing only when it is empty, so a stored quantity of 0 is still
// delivered.
template <class Out, class Value>
int deliver(Out& out, const Value& value)
{
    if (!value)
        return kMatFehlt;
    if constexpr (std::is_scalar_v<Value>)
        out = value;
    else
        out = static_cast<Out>(*value);
    return kMatOk;
}

bool holdsOnlyWholeNumbers(const CMatTable& table)
{
    for (const auto& [record, rows] : table.rows) {
        for (const CMatTable::Row& row : rows) {
            for (const CMatTable::Cell& cell : row) {
                const double* number = std::get_if<double>(&cell);
                // Empty cells are allowed, but a text or a reference rules the table out just as
                // 2.5 does.
                if (number ? *number != std::trunc(*number) : !std::holds_alternative<std::monostate>(cell))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

CMatTable* matTable(const CMatTable* parent, const CString& name)
{
    if (!parent)
        return nullptr;
    const qsizetype point = name.indexOf('.');
    // Takes one name off the front per call: "A.B.C" looks up A, then B below it, then C. A
    // missing level passes null on, which ends the descent.
    return point < 0 ? parent->findChild(name) : matTable(parent->findChild(name.left(point)), name.mid(point + 1));
}

int matGetTable(CMatTable*& out, const CMatTable* parent, const CString& name)
{
    return deliver(out, parent ? matTable(parent, name) : matRootTable(name));
}

const std::vector<MatRecord>& matRecords(const CMatTable* table)
{
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<MatRecord> none;
    return table ? table->records : none;
}

const std::vector<CMatTable*>& matSubTables(const CMatTable* table)
{
    static const std::vector<CMatTable*> none;
    return table ? table->listed : none;
}

CMatTable* matDefaultTable(const CMatTable* table)
{
    // Without listed subtables the answer is null, even if a default table is set.
    if (!table || table->listed.empty())
        return nullptr;
    return table->defaultTable ? table->defaultTable : table->listed.front();
}

int matGetDefaultRecord(CMatTable*& out, const CMatTable* table)
{
    return deliver(out, matDefaultTable(table));
}

CMatTable* matGetParent(const CMatTable* table)
{
    return table ? table->parent : nullptr;
}

MatRecord matGetOwnerRecord(const CMatTable* table)
{
    return table ? table->ownerRecord : 0;
}

CString matGetLinkKey(const CMatTable* table)
{
    return table ? table->name : CString();
}

CString matGetSetCategory(const CMatTable* table)
{
    return table && !table->title.isEmpty() ? table->title : matGetLinkKey(table);
}

CString matSetName(const CMatTable* table)
{
    // The name stands in column 0 of the row under which the table is entered in its parent.
    // Failing that, the title is used, then the short name.
    return matOwnerRow(table).text(0).value_or(matGetSetCategory(table));
}

bool matIsInstalled(const CMatTable* table)
{
    return table && table->installed;
}

bool matHasRecord(const CMatTable* table, MatRecord record)
{
    return table && table->rows.contains(record);
}

int matIsRecordOf(const CMatTable* table, MatRecord record)
{
    return matHasRecord(table, record) ? kMatOk : kMatFehlt;
}

// The first filled cell in record and row order decides for the whole column; later cells of
// another kind are not noticed.
int matGetColumnKind(const CMatTable* table, int column)
{
    for (const MatRecord record : matRecords(table)) {
        for (int row = 0; row < std::ssize(table->rows.at(record)); ++row) {
            const MatZeile zeile{table, record, row};
            if (zeile.zahl(column))
                return MatSpaltenArt::Zahl;
            if (zeile.hat(column))
                return zeile.verweis(column) ? MatSpaltenArt::Verweis : MatSpaltenArt::Text;
        }
    }
    return MatSpaltenArt::Leer;
}

int matGetTableKind(const CMatTable* table)
{
    const int first = matGetColumnKind(table, 0);
    if (first == MatSpaltenArt::Verweis)
        return MatTabellenArt::Verweise;
    if (first != MatSpaltenArt::Zahl)
        return MatTabellenArt::Gemischt;
    if (matGetColumnKind(table, 1) == MatSpaltenArt::Verweis)
        return MatTabellenArt::MengeUndVerweis;
    // A null table cannot get this far: its column 0 counts as Leer, which has already led to
    // Gemischt.
    return holdsOnlyWholeNumbers(*table) ? MatTabellenArt::Ganzzahlen : MatTabellenArt::Gemischt;
}

std::optional<double> MatZeile::zahl(int column) const
{
    const auto* number = cellOfType<double>(*this, column);
    return number ? std::optional(*number) : std::nullopt;
}

std::optional<int> MatZeile::ganzzahl(int column) const
{
    if (const auto* number = cellOfType<double>(*this, column))
        return truncateToInt(*number);
    // A text of one character counts as its character code, so "A" gives 65. Longer texts give
    // nothing.
    if (const auto* letter = cellOfType<CString>(*this, column); letter && letter->size() == 1)
        return letter->front().unicode();
    return std::nullopt;
}

std::optional<CString> MatZeile::text(int column) const
{
    const auto* text = cellOfType<CString>(*this, column);
    return text ? std::optional(*text) : std::nullopt;
}

MatRecord MatZeile::verweis(int column) const
{
    const auto* reference = cellOfType<CMatTable::Reference>(*this, column);
    return reference ? reference->record : 0;
}

bool MatZeile::hat(int column) const
{
    return table && table->cell(record, row, column);
}

// Collects rows from row 0 up to the first that lacks the column; rows after such a gap are not
// reached.
std::vector<MatZeile> matRows(const CMatTable* table, MatRecord record, int column)
{
    std::vector<MatZeile> rows;
    for (MatZeile zeile{table, record, 0}; zeile.hat(column); ++zeile.row)
        rows.push_back(zeile);
    return rows;
}

// The row in the parent table that describes this table as a whole. For a root or null it is a row
// without a table, whose cells all read as missing.
MatZeile matOwnerRow(const CMatTable* table)
{
    return matRow(matGetParent(table), matGetOwnerRecord(table));
}

int matGetString(CString& out, const CMatTable* table, MatRecord record, int row, int column)
{
    return deliver(out, matRow(table, record, row).text(column));
}

int matGetInt(int& out, const CMatTable* table, MatRecord record, int row, int column)
{
    return deliver(out, matRow(table, record, row).ganzzahl(column));
}

int matGetDouble(double& out, const CMatTable* table, MatRecord record, int row, int column)
{
    return deliver(out, matRow(table, record, row).zahl(column));
}

int matGetFloat(float& out, const CMatTable* table, MatRecord record, int row, int column)
{
    return deliver(out, matRow(table, record, row).zahl(column));
}

// Record 0 means no reference and is reported as kMatFehlt.
int matGetReference(MatRecord& out, const CMatTable* table, MatRecord record, int row, int column)
{
    return deliver(out, matRow(table, record, row).verweis(column));
}
