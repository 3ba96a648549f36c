#pragma once

// Reading the material catalogue. A null table or a record 0 is always allowed and simply finds nothing.
// docs/catalogue.md describes the files.

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <QStringList>

#include <optional>
#include <vector>

/// What the readers with an output argument answer. They leave the output alone unless they succeed.
inline constexpr int kMatOk = 0;
inline constexpr int kMatFehlt = 2;

// Tables

/// The table `name` below `parent`, or null; also null for a null parent. Letter case is ignored, and points in the
/// name lead down through sub-tables.
CMatTable* matTable(const CMatTable* parent, const CString& name);
/// A table at the catalogue root, or null: "MUSTER\FBHSystemGruppen.NASS" names its data set; a path without one is
/// looked up in the current data set, then in the others.
CMatTable* matRootTable(const CString& path);
/// `matTable`, or `matRootTable` when `parent` is null.
int matGetTable(CMatTable*& out, const CMatTable* parent, const CString& name);

/// The records that have rows in the table, in file order.
const std::vector<MatRecord>& matRecords(const CMatTable* table);
/// The listed sub-tables (article sets, system groups), in file order.
const std::vector<CMatTable*>& matSubTables(const CMatTable* table);
/// The sub-table marked as default, else the first, else null.
CMatTable* matDefaultTable(const CMatTable* table);
int matGetDefaultRecord(CMatTable*& out, const CMatTable* table);

/// One level up; null above the root of a data set.
CMatTable* matGetParent(const CMatTable* table);
/// The record under which the table is entered in its parent. Its key is the table's name.
MatRecord matGetOwnerRecord(const CMatTable* table);
inline MatRecord matGetDataSet(const CMatTable* table)
{
    return matGetOwnerRecord(table);
}
/// The table's name.
CString matGetLinkKey(const CMatTable* table);
/// The table's title, or its name when it has none.
CString matGetSetCategory(const CMatTable* table);
/// The name under which a set is shown: the first cell of its row in the parent, else as `matGetSetCategory`.
CString matSetName(const CMatTable* table);
/// The path that `matRootTable` reopens; empty for null.
CString matGetDataSetKey(const CMatTable* table);

bool matHasRecord(const CMatTable* table, MatRecord record);
/// `kMatOk` when the record has rows in the table.
int matIsRecordOf(const CMatTable* table, MatRecord record);

/// What a column holds, judged by its first cell.
namespace MatSpaltenArt {
inline constexpr int Leer = -1;
inline constexpr int Verweis = 0;
inline constexpr int Text = 1;
inline constexpr int Zahl = 3;
} // namespace MatSpaltenArt
int matGetColumnKind(const CMatTable* table, int column);

/// The shape of a table, judged by its cells.
namespace MatTabellenArt {
inline constexpr int Verweise = 0; ///< Column 0 refers to a record.
inline constexpr int Gemischt = 1;
inline constexpr int Ganzzahlen = 2;      ///< Nothing but whole numbers.
inline constexpr int MengeUndVerweis = 4; ///< Column 0 is a quantity, column 1 refers to a record.
} // namespace MatTabellenArt
int matGetTableKind(const CMatTable* table);

// Cells

/// One row of a record. Each reader answers nothing (a reference: 0) when the cell is missing or of another type.
struct MatZeile
{
    const CMatTable* table = nullptr;
    MatRecord record = 0;
    int row = 0;

    std::optional<double> zahl(int column) const;
    /// A number without its fraction, or the character code of a one-letter text.
    std::optional<int> ganzzahl(int column) const;
    std::optional<CString> text(int column) const;
    MatRecord verweis(int column) const;
    bool hat(int column) const;
};

inline MatZeile matRow(const CMatTable* table, MatRecord record, int row = 0)
{
    return {table, record, row};
}
/// Rows 0, 1, … of a record, as long as they have a cell in `column`.
std::vector<MatZeile> matRows(const CMatTable* table, MatRecord record, int column = 0);
/// Row 0 of the record under which the table is entered in its parent: a set's name, flags and so on.
MatZeile matOwnerRow(const CMatTable* table);

int matGetString(CString& out, const CMatTable* table, MatRecord record, int row, int column);
int matGetInt(int& out, const CMatTable* table, MatRecord record, int row, int column);
int matGetDouble(double& out, const CMatTable* table, MatRecord record, int row, int column);
int matGetFloat(float& out, const CMatTable* table, MatRecord record, int row, int column);
int matGetReference(MatRecord& out, const CMatTable* table, MatRecord record, int row, int column);

// Records

/// The record of a key that an installed data set uses, or 0. Another letter case is accepted when nothing matches
/// exactly.
MatRecord matFindRecord(const CString& key);
/// Empty for 0.
CString matGetRecordKey(MatRecord record);
/// The article's text; the key for a record that is no article. It may hold line breaks.
CString matGetRecordText(MatRecord record);
/// The order number; empty for a record that is no article.
CString matArtikelNummer(MatRecord record);
/// The unit in which the article is listed ("m", "m²", "ST"); empty for a record that is no article.
CString getArtikelEinheit(MatRecord record);
/// The title of the data set that defines the record.
CString matGetRecordDataSetTitle(MatRecord record);
/// Whether an installed data set uses the record.
bool matOmbrell122(MatRecord record);

// Keys read from a project. What is not installed gets an empty stand-in that gives its key back, so that saving loses
// nothing. An empty key gives none.

MatRecord matRestoreRecord(const CString& key);
CMatTable* matRestoreTable(const CString& dataSetKey);
/// False for null and for a stand-in.
bool matIsInstalled(const CMatTable* table);

// Data sets

/// The root table of the data set that holds the table.
CMatTable* matDataSetRoot(const CMatTable* table);
/// The same with an output argument.
int matGetRecordTextB(CMatTable*& root, const CMatTable* table);
CString matGetDataSetTitle(const CMatTable* table);
/// The data set's short code, "MUSTER".
CString matGetDataSetKuerzel(const CMatTable* table);
/// What stands before the backslash in the paths of the data set's tables.
CString matGetDataSetPath(const CMatTable* table);

/// The root of the current data set; null when none is installed.
CMatTable* matCurrentDataSet();
/// Makes the table's data set the current one and answers its root; null changes nothing and answers null.
CMatTable* matSetCurrentDataSet(const CMatTable* table);
/// The same by folder or short code.
int matSelectDataSetByName(const CString& name);
/// Makes the data set that defines the record the current one.
void matPrepareRecord(MatRecord record);

/// Puts the current data set back at the end of its life.
class CMatScope
{
public:
    CMatScope();
    ~CMatScope();
    CMatScope(const CMatScope&) = delete;
    CMatScope& operator=(const CMatScope&) = delete;

private:
    CMatTable* m_vorher;
};

// Files

/// The file of a catalogue picture, or an empty text. The current data set is searched first, and a picture may be
/// stored as SVG or PNG whatever extension its name has.
CString matResolveImage(const CString& name);
/// Looks for `name` + `extension` in `folder` of the data sets, the current one first, then of the catalogue's data
/// folder. `out` gets the file, or the name searched for when there is none. A drawing may be stored as DXF in place
/// of DWG.
int matFindDataFile(CString& out, const CString& name, const CString& folder, const CString& extension);
/// The catalogue's data folder, with a closing separator. It holds the data sets and "Support".
CString matDataFolder();

// Loading. The first use of the catalogue reads the data sets below the data folder.

/// Reads all data sets again. Tables and records keep their identity.
void matReloadCatalogue();
/// Installs one more data set, from any folder, until the next reload. Answers its root, or null when it is damaged.
CMatTable* matAddDataSet(const CString& folder);
/// Changes whenever data sets are read, so that what is derived from them can be renewed.
int matRevision();
/// The roots of the installed data sets, in the order of their folders' names.
std::vector<CMatTable*> matDataSets();
/// One text for each damaged file met since the last call, with the place of the error.
QStringList matTakeLoadErrors();
