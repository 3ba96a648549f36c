/*
 * Checks the data the module keeps for a project and a storey, mostly by writing it, reading it
 * back and comparing. Some tests edit the stored form directly or save a damaged model, to see
 * what loading repairs, drops or carries along unchanged. The others calculate a small model and
 * read the summary left in theApp, or ask the project for its build-ups and the storey for new
 * rooms. Reading replaces the elements, so they are looked up again by id.
 */
#include "circuits/connections/Tichelmann.h"
#include "frame/SolvantoApp.h"
#include "koravel/Host.h"
#include "koravel/ProjektDatei.h"
#include "koravel/elements/Geschoss.h"
#include "model/ElexFKueProjekt.h"
#include "model/FHKGeschossDaten.h"
#include "module/support/DesignTest.h"
#include "pendrix/Format.h"

namespace {

using ProjektDatenTest = DesignTest;

TEST_F(ProjektDatenTest, SettingsKeepTheirPlacesInTheStoredRecord)
{
    CElexFKHProjekt& data = projectData();
    data.ventilEinstellung = VentilEinstellung::VorrangKuehlen;
    data.randzonenEigeneKreise = false;
    data.rollenStueckelungZulassen = true;
    data.cadNeueBauteileSuchen = true;
    data.kuehlen.grenzWand = 19;
    // This value belongs to the cooling project's own data. It is checked separately below and
    // does not appear in the record.
    CElexFKueProjekt::von(projekt()->getGebaeude())->auslegung.maxSpreizung = 7;
    saveAndReload();

    QStringList fields;
    const ProNodePtr node = projectData().saveToNode();
    // Fields that are not numbers become "_", so each field still holds its place and a shifted
    // one is noticed.
    for (const ProFeld& field : node->findAttribut("GD")->felder)
        fields << (std::holds_alternative<double>(field) ? CString::number(std::get<double>(field)) : "_");
    // Fields are found by position: one inserted in the middle would shift the meaning of those
    // after it in projects already stored.
    EXPECT_EQ(fields.join(' '),
              "_ 5 25 _ _ 2 20 1 _ 0 0 _ 3 10 _ _ 2 10 1 0 29 33 35 33 35 18 18 19 0 0 3 _ 10 0.1 2 0 1 1 1 0 1");
    EXPECT_EQ(CElexFKueProjekt::von(projekt()->getGebaeude())->auslegung.maxSpreizung, 7);
    EXPECT_TRUE(projectData().readAttribute({"Vwahl1", {2e9}}));
    EXPECT_FALSE(projectData().readAttribute({"gd", {}}));
}

TEST_F(ProjektDatenTest, SummaryCountsTichelmannCircuitsAndTheOutputOfReturnLines)
{
    // Without circuits the summary still has its count line, but there is no line for the output.
    calculate();
    EXPECT_EQ(theApp.heizEntry.zusammenfassung, QStringList{"0 Heizkreise ausgelegt"});
    EXPECT_EQ(theApp.heizEntry.leistungsZeilen, QStringList());

    CProElement* manifold = addManifold();
    const HeatedRoom inSeries = addHeatedRoom("Wohnen", 4, 3, 480, manifold);
    // A zone behind another one continues its circuit, so both count as one. With the two circuits
    // on the Tichelmann element this makes three.
    addZone(inSeries.floor, inSeries.zone);
    designRoom(inSeries.room);
    Raum* office = addRoom("Büro", 4, 3, 600);
    auto* tichelmann = manifold->createChild<CTichelmann>();
    addZone(addSurface(office, RaumbauteilArt::Innenwand), tichelmann);
    // The ceiling has 4 × 3 = 12 m², and the factor of 0.5 leaves the 6.0 m² expected below.
    addZone(addSurface(office, RaumbauteilArt::Decke), tichelmann)->flaechenFaktor = 0.5;
    designRoom(office);
    // Only the office is cooled, so the cooling summary lacks the living room's circuit and its 12
    // m² of floor.
    switchOnCooling(office, 300);
    calculate();

    EXPECT_EQ(theApp.heizEntry.zusammenfassung,
              (QStringList{"3 Heizkreise ausgelegt", "12.0 m² Heizfläche in Fußböden", "10.0 m² Heizfläche an Wänden",
                           "6.0 m² Heizfläche in Decken"}));
    EXPECT_EQ(theApp.kuehlEntry.zusammenfassung,
              (QStringList{"2 Kühlkreise ausgelegt", "10.0 m² Kühlfläche an Wänden", "6.0 m² Kühlfläche in Decken"}));
    EXPECT_EQ(theApp.heizEntry.leistungsZeilen,
              QStringList{Format("Gesamt-Heizleistung: %.0f W", manifoldData(manifold).heizFall.leistungInnen)});
}

TEST_F(ProjektDatenTest, LoadingDropsBrokenReferencesAndOffersOnceToGiveFeedLinesTheirReturn)
{
    const HeatedRoom heated = addHeatedRoom();
    std::vector<int> feedLines;
    for (int index = 0; index < 2; ++index) {
        // A reference created without a target is what loading has to drop.
        heated.connection->createChild<CRefKreisZone>();
        CKreisZone* feed = addZone(heated.floor, heated.manifold, {KreisTyp::Zuleitung, 1, 100});
        addZone(heated.floor, feed);
        // Clearing the partner leaves a feed line without its return. There are two of them, to
        // show that the user is asked once and not for each.
        feed->partner.reset();
        feedLines.push_back(feed->getId());
    }
    const int connection = heated.connection->getId();
    const QByteArray damaged = writeProjekt();

    // Both passes read the same bytes, so declining the offer first does not affect the second.
    // The one child left on the connection is its own zone; both references are gone whatever the
    // answer.
    for (const bool repair : {false, true}) {
        user.messages.clear();
        user.buttons = {repair ? "Ja" : "Nein"};
        CString error;
        ASSERT_TRUE(readProjekt(damaged, error));
        EXPECT_EQ(user.messages.size(), 1);
        EXPECT_EQ(findElementById(connection)->getChildCount(), 1);
        for (const int id : feedLines)
            EXPECT_EQ(findElementById<CKreisZone>(id)->partner != nullptr, repair);
    }
    // 1 m² at 100 mm holds 10 m of pipe, and the return takes half of it.
    EXPECT_EQ(findElementById<CKreisZone>(feedLines[1])->partner->rohrlaengeAnteil, 5);
}

TEST_F(ProjektDatenTest, TheHeatGeneratorKeepsRecordsOfANewerVersion)
{
    QByteArray stored = writeProjekt();
    const qsizetype kessel = stored.indexOf(R"("name": "Kessel")");
    ASSERT_GE(kessel, 0);
    const QByteArray kinder = R"("nodes": [)";
    // The search starts at the "Kessel" name, so the new node lands in the child list following
    // it. The trailing comma needs a node already in that list; in an empty one it would break the
    // JSON.
    stored.insert(stored.indexOf(kinder, kessel) + kinder.size(),
                  R"({"name": "FKHKesselElex", "records": [["Neu", 1, "a"]]}, )");
    CString error;
    ASSERT_TRUE(readProjekt(stored, error)) << error.toStdString();

    const QByteArray saved = writeProjekt();
    EXPECT_TRUE(saved.contains(R"(["Neu", 1, "a"])"));
    ASSERT_TRUE(readProjekt(saved, error));
    // A second round must give the same bytes, so the foreign record also keeps its place.
    EXPECT_EQ(writeProjekt(), saved);
}

TEST_F(ProjektDatenTest, CollectsBuildUpsByKind)
{
    const CBauteilElementFHK* ceiling = moduleCeilingSystem();
    // This must be asked before referenceSystem() is called, since that call brings the floor
    // build-up into the project.
    EXPECT_FALSE(CElexFKHProjekt::getBauteilArten().boden);
    const CBauteilElementFHK* floor = referenceSystem();
    // The floor comes first although the ceiling was created earlier: the order is not that of
    // creation.
    EXPECT_THAT(CElexFKHProjekt::sammleBauteile(), testing::ElementsAre(floor, ceiling));
    const BauteilArten kinds = CElexFKHProjekt::getBauteilArten();
    EXPECT_TRUE(kinds.heizen && kinds.kuehlen && kinds.boden && kinds.decke);
    EXPECT_FALSE(kinds.wand);
}

TEST_F(ProjektDatenTest, QuickDesignGivesNewRoomsAFloorAndCarriesOverToNewStoreys)
{
    CFHKGeschossDaten& storey = *CFHKGeschossDaten::von(geschoss());
    CProElement* room = nullptr;
    // createChildElement acts on the selected element, so the selection is set before each case. A
    // room is created only with quick design on, a storey selected and no apartments in use.
    setAktElement(geschoss());
    EXPECT_EQ(storey.createChildElement(room), KindAnlage::NichtBehandelt);

    storey.setSchnellauslegung(true);
    EXPECT_TRUE(CFHKGeschossDaten::von(createElement<Geschoss>())->isSchnellauslegung());
    EXPECT_EQ(storey.createChildElement(room), KindAnlage::Angelegt);
    EXPECT_TRUE(room && surfaceData(room->getChild(0)).aktiv);

    setAktElement(room);
    EXPECT_EQ(storey.createChildElement(room), KindAnlage::NichtBehandelt);
    setAktElement(geschoss());
    projekt()->setMitWohnungen(true);
    EXPECT_EQ(storey.createChildElement(room), KindAnlage::NichtBehandelt);
    storey.setSchnellauslegung(false);
}

} // namespace
