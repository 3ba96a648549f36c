/*
 * Loads small data sets from JSON and checks how the catalogue reads, finds and refuses them. A
 * TestKatalog supplies the data set TEST next to MUSTER, which the tests expect to be present
 * already; its tables are then looked up by name and their cells read by record, row and column.
 * Lookups ignore upper and lower case. The later tests cover load errors, clashes with existing
 * entries, kinds of cells and files in the data set's folder.
 */
#include "ombrell/Katalog.h"
#include "ombrell/DatensatzManager.h"
#include "support/Environment.h"
#include "support/TestKatalog.h"

#include <gtest/gtest.h>

TEST(Katalog, CellsAreTypedAndAFailedReadKeepsThePreset)
{
    // A record is a list of rows, a row a list of cells or an object keyed by column name. A bare
    // value such as 4 is short for one row with one cell.
    const TestKatalog katalog(R"("T": {"spalten": ["a", "b", "c"], "saetze": {
        "K": [[2.5, "Text", "@ZIEL", null, "0x6001", "E", "@@home"], {"c": 7}, [1]], "EINZELN": 4}})");
    const MatZeile zeile = matRow(katalog["t"], matFindRecord("K"));

    EXPECT_EQ(zeile.zahl(0), 2.5);
    // The fraction is cut off: 2.5 becomes 2.
    EXPECT_EQ(zeile.ganzzahl(0), 2);
    EXPECT_EQ(zeile.text(1), "Text");
    // A leading @ makes a cell a reference and @@ stands for a plain @ in a text. Hexadecimal
    // texts and single letters can be read as whole numbers.
    EXPECT_EQ(matGetRecordKey(zeile.verweis(2)), "ZIEL");
    EXPECT_EQ(zeile.ganzzahl(4), 0x6001);
    EXPECT_EQ(zeile.ganzzahl(5), 'E');
    EXPECT_EQ(zeile.text(6), "@home");
    EXPECT_EQ(matRow(zeile.table, zeile.record, 1).zahl(2), 7);
    EXPECT_EQ(matRow(zeile.table, matFindRecord("EINZELN")).zahl(0), 4);
    EXPECT_EQ(matRows(zeile.table, zeile.record).size(), 1u) << "row 1 has no first cell";

    double preset = 9;
    // In turn: a text, a null, a column too far, a negative column, a row too far and a negative
    // row. Each reports kMatFehlt and leaves the caller's preset as it was, so a default can be
    // set before the read.
    for (const auto& [row, column] : {std::pair{0, 1}, {0, 3}, {0, 99}, {0, -1}, {3, 0}, {-1, 0}})
        EXPECT_EQ(matGetDouble(preset, zeile.table, zeile.record, row, column), kMatFehlt);
    EXPECT_EQ(matGetDouble(preset, nullptr, zeile.record, 0, 0), kMatFehlt);
    EXPECT_EQ(matGetDouble(preset, zeile.table, 0, 0, 0), kMatFehlt);
    EXPECT_EQ(preset, 9);
}

TEST(Katalog, SubTablesAreOrderedEnteredInTheirParentAndReopenedByTheirKey)
{
    const TestKatalog katalog(R"("Sets": {"standard": "a", "tabellen": {
        "Z": {"eintrag": ["Zett", 12]}, "A": {"titel": "Erstes"}}})");
    CMatTable* z = katalog["Sets.Z"];

    // Sub-tables keep the order of the file, Z before A. The default "a" finds A.
    EXPECT_EQ(matSubTables(katalog["Sets"]), (std::vector{z, katalog["Sets.A"]}));
    EXPECT_EQ(matDefaultTable(katalog["Sets"]), katalog["Sets.A"]);
    // Only Z has an "eintrag", so it alone becomes a record of its parent. A has just a title,
    // which still serves as its name.
    EXPECT_EQ(matRecords(katalog["Sets"]), std::vector{matGetOwnerRecord(z)});
    EXPECT_EQ(matSetName(z), "Zett");
    EXPECT_EQ(matSetName(katalog["Sets.A"]), "Erstes");
    EXPECT_EQ(matGetDataSetKey(z), "TEST\\Sets.Z");
    EXPECT_EQ(matRootTable("test\\SETS.z"), z);
    EXPECT_EQ(matRootTable(matGetDataSetKey(katalog.root())), katalog.root());
    EXPECT_EQ(matGetDataSetTitle(z), "Testwerk");
    EXPECT_EQ(matRootTable(""), nullptr);
}

TEST(Katalog, ARootTableComesFromTheCurrentDataSetFirst)
{
    const TestKatalog katalog(R"("StringTable": {}, "NurHier": {})");
    matSelectDataSetByName("MUSTER");
    {
        // The scope brings back the former current data set at its end, so the same name leads to
        // TEST inside and to MUSTER after it.
        const CMatScope scope;
        matSetCurrentDataSet(katalog["NurHier"]);
        EXPECT_EQ(matRootTable("StringTable"), katalog["StringTable"]);
    }
    EXPECT_EQ(matGetDataSetKuerzel(matRootTable("StringTable")), "MUSTER");
    // MUSTER is current and lacks this table, so the search goes on to the other data sets.
    EXPECT_EQ(matRootTable("NurHier"), katalog["NurHier"]);
}

TEST(Katalog, KeysOfADataSetThatIsNotInstalledSurviveAndResolveOnceItIs)
{
    // Restoring a key that nothing defines yet gives a placeholder that keeps its text, so a
    // project can be saved again without loss. Ordinary searches do not report it.
    const MatRecord record = matRestoreRecord("SpaeterDa");
    CMatTable* satz = matRestoreTable("TEST\\Sets.Spaeter");
    EXPECT_EQ(matGetRecordKey(record), "SpaeterDa");
    EXPECT_EQ(matFindRecord("SpaeterDa"), 0);
    EXPECT_EQ(matGetDataSetKey(satz), "TEST\\Sets.Spaeter");
    EXPECT_EQ(matGetDataSetKey(matRestoreTable("Ohne.Datensatz")), "Ohne.Datensatz");
    EXPECT_EQ(matRootTable("TEST\\Sets.Spaeter"), nullptr);

    const TestKatalog katalog(R"("Sets": {"tabellen": {"Spaeter": {"saetze": {"SpaeterDa": 1}}}})");
    // The handles from before the load now lead to real data; they need not be restored a second
    // time.
    EXPECT_TRUE(matHasRecord(satz, record));
    EXPECT_EQ(matFindRecord("SPAETERDA"), record);
}

TEST(Katalog, IncludedFilesTakeTheirPlaceInFileOrder)
{
    // The path differs from the stored file in its slash and its case and must still match. The
    // table's own B comes before the included A.
    const TestKatalog katalog({{"datensatz.json", R"({"kuerzel": "TEST", "kategorien": ["FLK"], "tabellen": {"T": {
                                    "saetze": {"B": 1}, "einfuegen": ["Teile\\MEHR.json"]}}})"},
                               {"teile/mehr.json", R"({"saetze": {"A": 2}})"}});

    EXPECT_EQ(matRecords(katalog["T"]), (std::vector{matFindRecord("B"), matFindRecord("A")}));
    EXPECT_TRUE(CDatensatzManager::getInstance()->getDatensaetze("FLK").contains("TEST"));
    EXPECT_FALSE(CDatensatzManager::getInstance()->getDatensaetze("FLH").contains("TEST"));
}

TEST(Katalog, ADamagedDataSetIsNamedWithThePlaceAndLeavesNothingBehind)
{
    // Pairs the content of teil.json with a part of the message it must cause. The messages name
    // the file and the line or the table and record, so that the author of a data set can find the
    // spot.
    const std::pair<QByteArray, CString> cases[] = {
        {"{\n\"saetze\": {,}}", "teil.json: Zeile 2"},
        {R"({"tabellen": {"T": {"saetze": {"K": [true]}}}})", "teil.json, T > K: Eine Zelle"},
        {R"({"saetze": {"K": 1, "K": 2}})", "zweimal"},
        {R"({"saetze": {"K": {"Dicke": 1}}})", "\"Dicke\""},
        {R"({"saetze": {"K:1": 1}})", "Doppelpunkt"},
        {R"({"seatze": {}})", "\"seatze\""},
        {R"({"tabellen": {"A.B": {}}})", "Tabellenname"},
        {R"({"tabellen": []})", "Objekte"},
        {R"({"standard": "X"})", "standard"},
        {R"({"einfuegen": ["teil.json"]})", "verschachtelt"},
        {R"({"einfuegen": ["../fremd.json"]})", "nicht im Ordner"},
        {R"({"einfuegen": ["fehlt.json"]})", "fehlt.json"},
    };
    for (const auto& [teil, erwartet] : cases) {
        // HALB is valid and stands before the damaged include. It must vanish all the same, since
        // a data set is taken over whole or not at all, and MUSTER must stay usable.
        const TestKatalog katalog(
            {{"datensatz.json", R"({"kuerzel": "TEST", "saetze": {"HALB": 1}, "einfuegen": ["teil.json"]})"},
             {"teil.json", teil}});
        const CString fehler = matTakeLoadErrors().join('\n');
        EXPECT_TRUE(fehler.contains(erwartet)) << fehler.toStdString();
        EXPECT_EQ(matRootTable("TEST\\"), nullptr);
        EXPECT_EQ(matFindRecord("HALB"), 0);
        EXPECT_NE(matRootTable("MUSTER\\FBHSystemGruppen.NASS"), nullptr);
    }
}

TEST(Katalog, FilesThatIncludeEachOtherManyTimesOverAreRefused)
{
    // Returns the end of a JSON object including its closing brace; the caller supplies the
    // beginning.
    const auto tausendmal = [](const QByteArray& datei) {
        return R"("einfuegen": [)" + QByteArrayList(1000, '"' + datei + '"').join(',') + "]}";
    };
    // No file includes itself, so a check for nesting finds nothing. Three levels of 1000 would
    // still mean 1000 * 1000 * 1000 reads, which is why the number of files has to be limited.
    const TestKatalog katalog({{"datensatz.json", R"({"kuerzel": "TEST", )" + tausendmal("a.json")},
                               {"a.json", '{' + tausendmal("b.json")},
                               {"b.json", '{' + tausendmal("c.json")},
                               {"c.json", "{}"}});
    EXPECT_TRUE(matTakeLoadErrors().join('\n').contains("zu viele Dateien"));
}

TEST(Katalog, ASecondDataSetDisplacesNeitherAShortCodeNorAnArticle)
{
    {
        // Differs from MUSTER in case alone and therefore counts as the same short code. The
        // newcomer is refused, and the block ends its life before the next data set is loaded.
        const TestKatalog doppelt({{"datensatz.json", R"({"kuerzel": "muster"})"}});
        EXPECT_EQ(doppelt.root(), nullptr);
        EXPECT_NE(matRootTable("MUSTER\\FBHSystemGruppen"), nullptr);
    }
    // The article PEX17x2 exists already, so this one entry is reported and skipped while NEU from
    // the same table is accepted. Its unit is a reference, whose key "kg" is returned.
    const TestKatalog katalog(R"("ArtikelInfo1": {"saetze": {"PEX17x2": ["Fremd"], "NEU": ["Neu", "4711", "@kg"]}})");
    EXPECT_EQ(matTakeLoadErrors().size(), 1);
    EXPECT_NE(matGetRecordText(matFindRecord("PEX17x2")), "Fremd");
    const MatRecord neu = matFindRecord("NEU");
    EXPECT_EQ((QStringList{matGetRecordText(neu), matArtikelNummer(neu), getArtikelEinheit(neu),
                           matGetRecordDataSetTitle(neu)}),
              (QStringList{"Neu", "4711", "kg", "Testwerk"}));
}

TEST(Katalog, KindsFollowTheCells)
{
    // G and Z differ in a single cell, 2 against 2.5, and that alone makes Z a mixed table. In M
    // the first column is judged apart from the table as a whole.
    const TestKatalog katalog(R"("V": {"saetze": {"K": "@X"}}, "M": {"saetze": {"L": [1], "K": [2, "@X"]}},
                                 "G": {"saetze": {"K": [[1], [2]]}}, "Z": {"saetze": {"K": [[1], [2.5]]}})");
    EXPECT_EQ(matGetTableKind(katalog["V"]), 0);
    EXPECT_EQ(matGetTableKind(katalog["G"]), 2);
    EXPECT_EQ(matGetTableKind(katalog["M"]), 4);
    EXPECT_EQ(matGetTableKind(katalog["Z"]), MatTabellenArt::Gemischt);
    EXPECT_EQ(matGetColumnKind(katalog["M"], 0), 3);
}

TEST(Katalog, FilesAreFoundOnlyInsideTheirFolder)
{
    const TestKatalog katalog(
        {{"datensatz.json", R"({"kuerzel": "TEST"})"}, {"Bilder/Probe.png", "x"}, {"Support/Detail 1.dwg", "x"}});

    // An image is found by its name without regard to case or extension, so probe.BMP leads to
    // Probe.png. A path that leaves the folder gives an empty result, although the file exists.
    EXPECT_TRUE(matResolveImage("probe.BMP").endsWith("/Bilder/Probe.png"));
    EXPECT_EQ(matResolveImage("../datensatz.json"), "");
    EXPECT_EQ(matResolveImage(""), "");
    CString datei;
    EXPECT_EQ(matFindDataFile(datei, "Detail 1", "Support", ".dwg"), kMatOk);
    EXPECT_TRUE(datei.endsWith("/Support/Detail 1.dwg"));
    // On failure the output still receives the name with its extension but no folder, which can be
    // shown in a message.
    EXPECT_EQ(matFindDataFile(datei, "Detail 2", "Support", ".dwg"), kMatFehlt);
    EXPECT_EQ(datei, "Detail 2.dwg");
}
