/*
 * Runs the built program as a separate process and judges it by exit status, its two output
 * streams and the files it leaves. The fixture gives each test a temporary folder; solvanto starts
 * the program, design wraps the usual call, written reads a result back and expectRefused states
 * what a refusal looks like. Input comes from the example projects or from small web designs
 * altered by the test. Where the installed data must differ, a test works on a folder of its own.
 */
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "support/Environment.h"
#include "support/Pdf.h"
#include "support/WebDesigns.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <filesystem>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The status stays -1 only until a run fills it, so it cannot be mistaken for one of the expected
// codes 0, 1 and 2.
struct Outcome
{
    int status = -1;
    std::string output;
    std::string errors;
};

class BatchRunTest : public testing::Test
{
protected:
    // Starts the program with the given arguments and waits up to two minutes. A crash or a
    // timeout is reported here, so the tests need to look only at the returned values.
    static Outcome solvanto(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the run has no display to connect to, even when the tests are
        // started from a desktop. A design must work like that, and the last test relies on it to
        // see the window refused.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(name);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(buildPath("bin/solvanto"), arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    Outcome design(const CString& file, const CString& out = "out")
    {
        return solvanto({"design", file, "--out", folder.filePath(out)});
    }
    // A missing file reads as empty text, so the comparison in the test fails instead of the read
    // itself.
    std::string written(const CString& name) const
    {
        return readFile(folder.filePath(name)).value_or("").toStdString();
    }
    // Writes a file into the test's folder and returns its full path, ready to be passed as an
    // argument.
    CString file(const CString& name, const QByteArray& bytes) const
    {
        writeFileAtomically(folder.filePath(name), bytes);
        return folder.filePath(name);
    }

    // A refusal means status 1, exactly one line on the error stream that contains the reason,
    // nothing on standard output and no folder named out. A test must therefore not create that
    // folder before calling this.
    void expectRefused(const Outcome& outcome, const std::string& reason) const
    {
        EXPECT_EQ(outcome.status, 1) << reason;
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_THAT(outcome.output, IsEmpty());
        EXPECT_FALSE(QDir(folder.filePath("out")).exists());
    }

    QTemporaryDir folder;
    const CString example = sourcePath("examples/einfamilienhaus.webpro");
};

TEST_F(BatchRunTest, DesignsTheExampleHouseWithoutComplaint)
{
    const Outcome outcome = design(example, "out/haus");

    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, IsEmpty());
    EXPECT_THAT(outcome.output, HasSubstr("Heizkreise ausgelegt"));
    EXPECT_THAT(outcome.output, HasSubstr("167.5 m² Heizfläche in Fußböden")) << "the sum of the rooms' areas";
    // The file is written even when there is nothing to report, and then holds this one line.
    EXPECT_EQ(written("out/haus/checks.txt"), "Keine Fehler, keine Warnungen\n");
    EXPECT_THAT(written("out/haus/material.csv"), HasSubstr("Rohrmaterial in Rollen"));
    EXPECT_THAT(written("out/haus/material.csv"), HasSubstr("Estrichzusatzmittel"));
}

TEST_F(BatchRunTest, WritesTheListsAsPdfOrAsTheirDataTrees)
{
    // No format is given here, so this also shows that PDF is the default.
    design(example, "pdf");
    solvanto({"design", example, "--out", folder.filePath("json"), "--format", "json"});

    // Filtering for both endings shows that a run writes its lists in one format only; checks.txt
    // and material.csv are left out.
    const QStringList lists = QDir(folder.filePath("pdf")).entryList({"*.pdf", "*.json"});
    EXPECT_THAT(lists, testing::UnorderedElementsAre(
                           "Raumliste im Heizfall.pdf", "Strangaufteilung im Heizfall - detailliert.pdf",
                           "Strangaufteilung im Heizfall - kompakt.pdf", "Baustellenliste nach Verteilern.pdf",
                           "Gesamtbilanz Heizen.pdf", "Fußbodenheizungs-Zusammenstellung.pdf",
                           "Schicht-Bauteil detailliert, mit Grafik (FBH01).pdf"));
    // The list is copied because replaceInStrings changes the object it is called on.
    EXPECT_EQ(QDir(folder.filePath("json")).entryList({"*.pdf", "*.json"}),
              QStringList(lists).replaceInStrings(".pdf", ".json"));

    const CString balance = pdfPages(QByteArray::fromStdString(written("pdf/Gesamtbilanz Heizen.pdf"))).join("");
    EXPECT_THAT(balance.toStdString(), HasSubstr("Projekt: einfamilienhaus"));
    EXPECT_THAT(balance.toStdString(), HasSubstr("in Summe: 167.5 m²"));
    const auto rooms = QJsonDocument::fromJson(QByteArray::fromStdString(written("json/Raumliste im Heizfall.json")));
    // Values in the data tree are texts, hence the detour through toString. The tolerance allows
    // for rounding to one decimal.
    EXPECT_NEAR(rooms["children"][1]["children"][0]["values"]["SLFl"].toString().toDouble(), 167.5, 0.05);
}

TEST_F(BatchRunTest, BothExamplesAreDesignedWithoutComplaintAndPrintTheirLists)
{
    // An example project, the number of lists it must print, and for some titles a text that the
    // list must contain.
    struct Example
    {
        CString file;
        int lists;
        std::vector<std::pair<CString, const char*>> printed;
    };
    const Example examples[] = {
        {"einfamilienhaus.webpro", 7, {{"Gesamtbilanz Heizen", "Anzahl beheizter Räume: 12 von 12"}}},
        {"buerogebaeude.solvanto",
         17,
         {{"Gesamtbilanz Heizen", "beheizte Wandflächen: 12.8 m²"},
          {"Gesamtbilanz Kühlen", "gekühlte Deckenflächen: 116.5 m²"}, // 72 m² of slab and 39 modules of 1.14 m²
          {"Raumliste im Kühlfall", "47 Heizkreiszonen in 6 Räumen"},
          {"Strangaufteilung im Kühlfall - kompakt", "TM01 Besprechung"},
          {"Baustellenliste nach Verteilern (Heizen)", "01.06 DH02 Deckenmodul 2000 x 600 mm"},
          {"Leistungsblatt Betonkernaktivierung", "Vorlauftemperatur 31.0 °C 18.0 °C"}}}};

    for (const Example& each : examples) {
        SCOPED_TRACE(each.file.toStdString());
        ASSERT_EQ(design(sourcePath("examples/" + each.file), each.file).status, 0);
        EXPECT_EQ(written(each.file + "/checks.txt"), "Keine Fehler, keine Warnungen\n");

        QMap<CString, CString> lists;
        for (const QFileInfo& pdf : QDir(folder.filePath(each.file)).entryInfoList({"*.pdf"})) {
            // Keeps the text under the file name without its ending, which is the title that the
            // expected texts are looked up by.
            const CString text = lists[pdf.completeBaseName()] = pdfPages(*readFile(pdf.filePath())).join(u'\n');
            // Finds numbers that are not finite, and angle or curly brackets left over from markup
            // or placeholders that were not replaced.
            EXPECT_FALSE(text.contains(QRegularExpression(R"(\bnan\b|\binf\b|[<>{}])"))) << text.toStdString();
        }
        EXPECT_EQ(lists.size(), each.lists);
        // A title that was not printed yields an empty text here, so a missing list fails as well.
        for (const auto& [title, text] : each.printed)
            EXPECT_THAT(lists.value(title).toStdString(), HasSubstr(text));
    }
}

// The lengths are 6 * 2 + 3 * 8 + 4 * 12 = 84 m, written with a decimal comma between semicolons.
TEST_F(BatchRunTest, PrefabricatedModulesNeedPipeOnlyForTheirConnections)
{
    design(sourcePath("examples/buerogebaeude.solvanto"));

    // Six branches of 2 m, three circuits of 8 m and four of 12 m
    EXPECT_THAT(written("out/material.csv"), HasSubstr("PE-RT-Rohr 12 x 1,5;84,00;m"));
}

TEST_F(BatchRunTest, AMissingLayoutFailsTheRunWithOneMessage)
{
    // The data folder gets a link to the real catalogue and nothing else, so the design itself can
    // be calculated but the first layout is not found. The folder must exist before the link can
    // be placed in it.
    std::filesystem::create_directory(folder.filePath("data").toStdString());
    QFile::link(sourcePath("data/Katalog"), folder.filePath("data/Katalog"));

    expectRefused(solvanto({"design", example, "--out", folder.filePath("out"), "--data", folder.filePath("data")}),
                  "FLHKRaumliste.prx\" lässt sich nicht lesen");
}

TEST_F(BatchRunTest, ItsOwnProjectFileGivesTheSameDesignAgain)
{
    const Outcome first = design(example, "first");
    // The first run saves its project next to the lists; reading that file must lead to the same
    // summary and the same material.
    const Outcome second = design(folder.filePath("first/project.solvanto"), "second");

    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.output, first.output);
    EXPECT_EQ(written("second/material.csv"), written("first/material.csv"));
}

TEST_F(BatchRunTest, CheckMessagesAreWrittenAndDoNotFailTheRun)
{
    QJsonObject tooHot = webDesign({webRoom({{"name", "Wintergarten"}})});
    tooHot["vorlauf_temperatur"] = 70;
    // The ending in capitals must be recognised like the usual lower-case one.
    const Outcome outcome = design(writeWebDesign(tooHot, folder.path(), "HEISS.WEBPRO"));

    EXPECT_EQ(outcome.status, 0);
    // Fields are separated by tabs. Excluding tabs in the middle makes sure that the room is named
    // in the field right after Heizen.
    EXPECT_THAT(written("out/checks.txt"), testing::ContainsRegex("\tHeizen\t[^\t]*Wintergarten"));
}

TEST_F(BatchRunTest, AbsurdValuesGetCheckEntriesAndOnlyFiniteNumbersReachTheFiles)
{
    const std::pair<const char*, double> absurdities[] = {{"total_area", 1e12},          {"desired_value", -900},
                                                          {"kreislaenge_max", 0},        {"vorlauf_temperatur", 15},
                                                          {"vorlauf_temperatur", 1e308}, {"temperature", 1e308}};
    // The word boundaries keep ordinary words that merely contain these letters from matching.
    const QRegularExpression notFinite(R"(\b(nan|inf|infinity)\b)", QRegularExpression::CaseInsensitiveOption);
    for (const auto& [member, value] : absurdities) {
        SCOPED_TRACE(Format("%s = %g", member, value).toStdString());
        // The value is set on the room and on the design as a whole, so one loop serves members of
        // either place.
        QJsonObject absurd = webDesign({webRoom({{member, value}})});
        absurd[member] = value;
        // The value is part of the folder name because vorlauf_temperatur occurs twice and the
        // runs must not share a folder.
        const CString out = Format("%s %g", member, value);
        // JSON is chosen so that each written file can be searched as plain text.
        const Outcome outcome = solvanto(
            {"design", writeWebDesign(absurd, folder.path()), "--out", folder.filePath(out), "--format", "json"});

        EXPECT_EQ(outcome.status, 0);
        // The tab matters: the line for a design without findings also contains the word Fehler,
        // but followed by a comma.
        EXPECT_THAT(written(out + "/checks.txt"), HasSubstr("Fehler\t"));
        EXPECT_FALSE(CString::fromStdString(outcome.output).contains(notFinite)) << outcome.output;
        for (const QFileInfo& each : QDir(folder.filePath(out)).entryInfoList(QDir::Files)) {
            const CString text = CString::fromUtf8(*readFile(each.filePath()));
            EXPECT_FALSE(text.contains(notFinite)) << each.fileName().toStdString();
        }
    }
}

TEST_F(BatchRunTest, RefusedInputGetsOneMessageAndNoFiles)
{
    QJsonObject foreign = webDesign({webRoom()});
    foreign["vendor"] = "FREMD";

    expectRefused(design(writeWebDesign(foreign, folder.path())), "\"FREMD\" ist nicht installiert");
    // Both project formats are tried with a file that breaks off and with one that does not exist;
    // the message must name the file.
    expectRefused(design(file("cut.webpro", "{\"vendor\": ")), "cut.webpro");
    expectRefused(design(folder.filePath("missing.webpro")), "missing.webpro");
    expectRefused(design(file("cut.solvanto", "{")), "cut.solvanto");
    expectRefused(design(folder.filePath("missing.solvanto")), "missing.solvanto");
}

TEST_F(BatchRunTest, ADesignOnAModuleSystemIsRefusedBecauseItsAreasNeedAChoice)
{
    // The sample's modules are for ceilings only; in a copy of the data they may go on floors too.
    const CString data = folder.filePath("data");
    std::filesystem::copy(sourcePath("data").toStdString(), data.toStdString(),
                          std::filesystem::copy_options::recursive);
    // The relative path is the same in the source tree and in the copy. Here it is read from the
    // copy and written back there, so the installed data stays unchanged.
    const CString system = "data/Katalog/MUSTER/decke/moduldecke.json";
    file(system, QByteArray::fromStdString(written(system)).replace("0x96004", "0x96005"));

    QJsonObject modules = webDesign({webRoom(), webRoom()});
    modules["System_group"] = "DECKE";
    modules["System_name"] = "MODULDECKE";
    modules["pipe_name"] = "PERT12";
    const CString input = writeWebDesign(modules, folder.path());

    expectRefused(solvanto({"design", input, "--out", folder.filePath("out"), "--data", data}),
                  "braucht eine Eingabe (Flächenanteile Verlegeplatten)");
}

TEST_F(BatchRunTest, TheDataFolderCanBeChosen)
{
    // The list ends with --data, so each call below only has to append the folder as its value.
    const QStringList arguments{"design", example, "--out", folder.filePath("out"), "--data"};

    // This folder exists but has no catalogue, so the vendor of the design is unknown; the next
    // one does not exist, and the message is about the folder itself.
    expectRefused(solvanto(arguments + QStringList(folder.path())), "\"MUSTER\" ist nicht installiert");
    expectRefused(solvanto(arguments + QStringList(folder.filePath("missing"))), "Datenordner");
}

TEST_F(BatchRunTest, ASystemWhoseModulesTheUserMustLayOutIsRefused)
{
    // The sample catalogue has modules only for ceilings; its copy allows them on floors.
    std::filesystem::copy(sourcePath("data").toStdString(), folder.filePath("data").toStdString(),
                          std::filesystem::copy_options::recursive);
    const CString system = "data/Katalog/MUSTER/decke/moduldecke.json";
    // Reads the original file and writes the altered text over the copy. The value put in differs
    // from the one in the test above, and so does the reason for the refusal.
    file(system, readFile(sourcePath(system))->replace("\"0x96004\"", "\"0x96001\""));
    QJsonObject modules = webDesign({webRoom(), webRoom()});
    modules["System_group"] = "DECKE";
    modules["System_name"] = "MODULDECKE";
    modules["pipe_name"] = "PERT12";

    expectRefused(solvanto({"design", writeWebDesign(modules, folder.path()), "--out", folder.filePath("out"), "--data",
                            folder.filePath("data")}),
                  "nur im Fenster");
}

TEST_F(BatchRunTest, AnOutputThatCannotBeWrittenFailsTheRun)
{
    // An ordinary file stands where the output folder should be created.
    file("taken", "");
    // A folder stands where the material list should be written, so the output folder can be used
    // and only this one file fails.
    QDir(folder.path()).mkpath("blocked/material.csv");

    expectRefused(design(example, "taken"), "Ausgabeordner");
    expectRefused(design(example, "blocked"), "material.csv");
}

TEST_F(BatchRunTest, WrongUsageIsToldApartAndHelpExplainsTheRightOne)
{
    // In order: no project, no output folder, --out without a value, two projects, no command, an
    // unknown format and an unknown option.
    const QStringList wrong[] = {{"design"},
                                 {"design", example},
                                 {"design", example, "--out"},
                                 {"design", example, example, "--out", "x"},
                                 {example, "--out", "x"},
                                 {"design", example, "--out", "x", "--format", "xml"},
                                 {"--colour"}};
    for (const QStringList& arguments : wrong) {
        const Outcome outcome = solvanto(arguments);
        // Status 2 is kept for wrong usage, while a run that was understood but failed ends with
        // 1.
        EXPECT_EQ(outcome.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_THAT(outcome.errors, HasSubstr("--help"));
    }

    const Outcome help = solvanto({"design", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("solvanto design DATEI --out ORDNER"));
    // A project without a command is valid usage and asks for the window, so it ends with status 1
    // because there is no display.
    expectRefused(solvanto({example}), "keinen Bildschirm");
}

} // namespace
