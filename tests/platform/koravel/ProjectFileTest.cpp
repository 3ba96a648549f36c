/*
 * Checks that a project file gives back what was saved, and that files which are damaged,
 * incomplete or hold unknown content are handled without loss. Most tests write the open project
 * to bytes, read these or an altered copy, and compare either the values or a second save. Reading
 * replaces the elements, so tests keep ids or copies across it and look the elements up again. Two
 * small data classes attached to rooms stand in for a module: Daten stores one record, OhneDaten
 * none.
 */
#include "HostTest.h"

#include "koravel/HtZahlText.h"
#include "koravel/elements/VerteilerElement.h"
#include "ombrell/Katalog.h"
#include "ombrell/MatArtikelListe.h"
#include "pendrix/Files.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

using testing::HasSubstr;

struct Daten : CProElex
{
    Daten() : CProElex("Daten", Modul::Heizen) {}

    // Serves both directions: readAttribute passes it a reader and saveToNode a writer, so the
    // order of the values cannot differ between the two. A changed order would make earlier
    // records read wrongly.
    void felder(CProAttBase io) { io(zahlen, Platzhalter{2}, text, AlsArtikel{artikel}, liste, temperatur); }

    bool readAttribute(const CProAttribut& record) override
    {
        // The answer tells the reader whether the record was claimed. A false leaves it to be kept
        // as unclaimed and written again.
        if (record.name == "GD")
            felder(record.read());
        return record.name == "GD";
    }

    ProNodePtr saveToNode() override
    {
        ProNodePtr node = makeNode();
        felder(node->write("GD"));
        return node;
    }

    std::vector<double> zahlen;
    CString text;
    MatRecord artikel = 0;
    CMatArtikelListe liste;
    CHtWert temperatur{WertArt::Temperatur};
};

/// Stores nothing of its own.
struct OhneDaten : CProElex
{
    OhneDaten() : CProElex("OhneDaten", Modul::Heizen) {}

    // Claims nothing, so a record found under this name must survive although saveToNode has no
    // node to offer.
    bool readAttribute(const CProAttribut&) override { return false; }
    ProNodePtr saveToNode() override { return nullptr; }
};

class ProjectFileTest : public HostTest
{
protected:
    ProjectFileTest()
    {
        // Registered before a test adds its rooms, so that each room carries both classes.
        registerElexClass(ElementTyp::Raum, runtimeClass<Daten>());
        registerElexClass(ElementTyp::Raum, runtimeClass<OhneDaten>());
    }
};

TEST_F(ProjectFileTest, ValuesReadBackExactlyAndSavingAgainGivesTheSameBytes)
{
    // Picked for what a number format can lose: 0.1 + 0.2 needs 17 digits, 1e-310 is subnormal,
    // -1.7e308 is close to the limit of a double, 4294967296 is 2^32 and no longer fits into 32
    // bits, and -0.0 has only its sign to lose.
    const std::vector<double> zahlen{0.1 + 0.2, 1e-310, -1.7e308, 4294967296.0, -7, -0.0};
    // Holds a byte order mark, quotes, a backslash, control characters, a character outside the
    // 16-bit range, and a null character in the middle, after which the text must still go on.
    const CString text = QChar(QChar::ByteOrderMark) + CString("a:b|\"c\"\\\n\t² 😀") + QChar(0) + "end";
    Raum* room = addRoom("Bad");
    auto* daten = room->getElex<Daten>("Daten");
    daten->zahlen = zahlen;
    daten->text = text;
    // Neither this article nor the table below is in the catalogue; their keys must survive all
    // the same.
    daten->artikel = matRestoreRecord("NOT-INSTALLED");
    daten->liste.m_quellSatz = matRestoreTable("FEHLT\\Sets.A");
    daten->liste.add(daten->artikel, 0.3f, 1);
    ASSERT_TRUE(daten->temperatur.setText("T2"));
    const CMatArtikelListe liste = daten->liste;
    auto* verteiler = first(ElementTyp::Strang)->createChild<CVerteilerElement>();
    verteiler->setVorlaufTemperatur(37.5, false);
    room->verknuepfeMit(verteiler);
    const int id = room->getId();

    const QByteArray saved = writeProjekt();
    read(saved);

    EXPECT_EQ(writeProjekt(), saved);
    room = findElementById<Raum>(id);
    daten = room->getElex<Daten>("Daten");
    EXPECT_EQ(daten->zahlen, zahlen);
    // -0.0 == 0.0 holds, so the comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(daten->zahlen.back()));
    EXPECT_EQ(daten->text, text);
    EXPECT_EQ(matGetRecordKey(daten->artikel), "NOT-INSTALLED");
    EXPECT_EQ(daten->liste, liste);
    EXPECT_EQ(daten->temperatur.getValue(), 24);
    EXPECT_EQ(room->getVerknuepftesElement()->getWert(WertId::VorlaufHeizen), 37.5);
    EXPECT_TRUE(getAktProjekt()->isModulAktiv(Modul::Heizen));
    EXPECT_FALSE(getAktProjekt()->isModified());
    EXPECT_GT(getAktProjekt()->getDateiVersion(), 6865);
}

TEST(RecordTest, AShortRecordKeepsPresetsAndACountStopsAtItsEnd)
{
    // Read in order: the text "2,5" gives 2.5, 7.9 is cut to 7 for an int, and 1e9 is the count of
    // the list. Only two values follow it, so the list ends as {1, 2}, and nothing is left for the
    // last field, which keeps its preset.
    const CProAttribut record{"GD", {CString("2,5"), 7.9, 1e9, 1.0, 2.0}};
    double fromText = 0;
    int cut = 0;
    std::vector<int> list;
    CString missing = "preset";

    record.read()(fromText, cut, list, missing);

    EXPECT_EQ(fromText, 2.5);
    EXPECT_EQ(cut, 7);
    EXPECT_EQ(list, (std::vector{1, 2}));
    EXPECT_EQ(missing, "preset");
}

TEST_F(ProjectFileTest, WhatNobodyClaimsSurvives)
{
    Raum* room = addRoom("A");
    room->unclaimed.write("fremd")(1, CString("x"));
    // A second record of the same name, so that both must be kept and neither replaces the other.
    room->unclaimed.write("fremd")(2);
    ProNodePtr alien = makeNode();
    // An element number inside a node of unknown kind. It still counts as taken, which the last
    // check of this test relies on.
    alien->write("ProEl")(5000);
    room->unclaimed.addKind("FremdesElement", std::move(alien));
    const CProNodeBase unclaimed = room->unclaimed;

    // Renames the record that Daten would claim and puts a node for OhneDaten with an unknown
    // record in front of it. Both changes are inside the data classes, so the room's own unclaimed
    // content stays equal to the copy.
    read(writeProjekt()
             .replace("[\"GD\"", "[\"gd\"")
             .replace(R"("name": "Daten")", R"("name": "OhneDaten", "records": [["neu", 1]]}, {"name": "Daten")"));

    EXPECT_EQ(first(ElementTyp::Raum)->unclaimed, unclaimed);
    const QByteArray saved = writeProjekt();
    EXPECT_THAT(saved.toStdString(), HasSubstr("[\"gd\""));
    EXPECT_THAT(saved.toStdString(), HasSubstr("[\"neu\", 1]"));
    read(saved);
    EXPECT_EQ(writeProjekt(), saved);
    EXPECT_GT(addRoom("B")->getId(), 5000);
}

TEST_F(ProjectFileTest, ABadFileGetsOneMessageAndLeavesTheOpenProjectAlone)
{
    const Raum* room = addRoom("A");
    const QByteArray good = writeProjekt();
    // Works on a copy of the good bytes, so each case has just one defect.
    const auto changed = [&](const char* from, const QByteArray& to) { return QByteArray(good).replace(from, to); };
    const QByteArray head = R"({"format": "solvanto", "version": 1, "projekt": )";
    // 50,000 nodes nested in each other: the reader has to refuse the depth with a message instead
    // of following it down.
    const QByteArray deep =
        QByteArray(R"({"name": "x", "nodes": [)").repeated(50'000) + QByteArray("]}").repeated(50'000);
    const std::pair<QByteArray, const char*> cases[] = {
        {good.left(good.size() / 2), ": die Datei bricht vorzeitig ab)."},
        {"", "beschädigt"},
        {"[1, 2]", "keine Solvanto-Projektdatei"},
        {changed("\"version\": 1", "\"version\": 2"), "neueren Programmversion"},
        {changed("[\"Werte\",", "[\"Werte\", {},"), "Aufbau ist ungültig"},
        {changed("\"name\": \"Wohnung\"", "\"name\": \"Strang\""), "„Strang“ steht an der falschen Stelle"},
        {changed("[\"ProEl\", 1,", "[\"ProEl\", 2147483647,"), "Elementnummer"},
        {head + R"({"name": "Projekt"}})", "Gebäude fehlt"},
        {head + deep + "}", "Aufbau ist ungültig"},
    };
    for (const auto& [bytes, message] : cases) {
        CString error;
        EXPECT_FALSE(readProjekt(bytes, error)) << message;
        EXPECT_THAT(error.toStdString(), HasSubstr(message));
        // Compares addresses: the room must be the very same element, not an equal one read anew.
        ASSERT_EQ(first(ElementTyp::Raum), room);
    }
}

TEST_F(ProjectFileTest, MissingRootsAndRepeatedIdsAreMadeGood)
{
    // Building and building part both claim the number 7. The first keeps it and the second gets
    // another, under which it must be found. The file also lacks the roots that the last two
    // checks ask for.
    read(R"({"format": "solvanto", "version": 1, "projekt": {"name": "Projekt", "nodes": [
        {"name": "Gebaeude", "records": [["ProEl", 7]], "nodes": [{"name": "Gebaeudeteil", "records": [["ProEl", 7]]}]}]}})");

    EXPECT_EQ(findElementById(7), getAktProjekt()->getGebaeude());
    EXPECT_EQ(findElementById(first(ElementTyp::Gebaeudeteil)->getId()), first(ElementTyp::Gebaeudeteil));
    EXPECT_NE(getAktProjekt()->getAnlagenWurzel(), nullptr);
    EXPECT_NE(getAktProjekt()->getBauteilTabelle(), nullptr);
}

TEST_F(ProjectFileTest, ADamagedIdCounterDoesNotSpoilTheNextSave)
{
    // The stored counter is already close to 2147483647, the largest int. Numbers given out after
    // reading must still be ones that the reader accepts in the next file.
    read(R"({"format": "solvanto", "version": 1, "projekt": {"name": "Projekt", "records": [["Projekt", 2e9]],
        "nodes": [{"name": "Gebaeude"}]}})");
    read(writeProjekt());
}

TEST_F(ProjectFileTest, OnlyASuccessfulSaveClearsTheMarkAndCopiesTheObjectKey)
{
    const QTemporaryDir folder;
    Raum* room = addRoom("A");
    saveElementCADKey(room, "object");
    saveElementCADKey(room, "heating label", CadSlot::Etikett);
    // Differs from the current key in the same slot, which shows below that a save copies the
    // object's key but leaves the label's last saved key alone.
    saveElementLastSavedCADKey(room, "cooling label", CadSlot::Etikett);
    getAktProjekt()->setModified();
    CString error;

    // The folder does not exist, so the save fails and must change neither the mark nor the keys.
    EXPECT_FALSE(saveProjekt(folder.filePath("missing/a.solvanto"), error));
    EXPECT_THAT(error.toStdString(), HasSubstr("nicht gespeichert"));
    EXPECT_TRUE(getAktProjekt()->isModified());
    EXPECT_FALSE(hatGespeichertesCADElement(room));

    ASSERT_TRUE(saveProjekt(folder.filePath("a.solvanto"), error));
    EXPECT_FALSE(getAktProjekt()->isModified());
    EXPECT_EQ(getElementLastSavedCADKey(room), "object");

    ASSERT_TRUE(loadProjekt(folder.filePath("a.solvanto"), error));
    // The object and its label have keys in separate slots, and both lead to the same element.
    const CProElement* loaded = findElementByCADKey("heating label", CadSlot::Etikett);
    EXPECT_EQ(loaded, findElementByCADKey("object"));
    EXPECT_EQ(getElementLastSavedCADKey(loaded), "object");
    EXPECT_EQ(getElementLastSavedCADKey(loaded, CadSlot::Etikett), "cooling label");
    EXPECT_EQ(findElementByCADKey(""), nullptr);
}

TEST_F(ProjectFileTest, AChainTooLongToBeReadAgainIsNotSavedOverTheFormerFile)
{
    const QTemporaryDir folder;
    CString error;
    ASSERT_TRUE(saveProjekt(folder.filePath("a.solvanto"), error));
    CProElement* last = getAktProjekt()->findNextElement(ElementTyp::Strang);
    // Each manifold becomes the child of the one before, which makes the file 250 levels deeper.
    for (int link = 0; link < 250; ++link)
        last = last->createChild(ElementTyp::Verteiler);

    EXPECT_FALSE(saveProjekt(folder.filePath("a.solvanto"), error));
    EXPECT_THAT(error.toStdString(), HasSubstr("hintereinander"));
    // The refused save must not have touched the file, so the first version still loads.
    EXPECT_TRUE(loadProjekt(folder.filePath("a.solvanto"), error));
}

} // namespace
