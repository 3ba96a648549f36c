/*
 * Compares the material list with quantities that can be worked out by hand from one small floor.
 * Each list is made by calculating the project first and then building the groups, so a test can
 * change the model and simply ask again. The helpers flatten the groups and add up the entries of
 * an article, which hides how rooms and groups split them. The tests vary roll planning, active
 * cases, areas and accessories against the same two circuits.
 */
#include "frame/SolvantoApp.h"
#include "koravel/ProjektDatei.h"
#include "koravel/StListeManager.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"

#include <map>

namespace {

/// A floor of 5 m x 4 m with two circuits: 9 m² at 100 mm and 10 m² at 200 mm, each with 10 m of feed line.
class MaterialListTest : public DesignTest
{
protected:
    MaterialListTest()
    {
        manifold->zugeordneteEbeneId = geschoss()->getId();
        addZone(floor, manifold, {.area = 9, .spacing = 100})->getKreisEingang()->anbindelaenge = 10;
        wideZone = addZone(floor, manifold, {.area = 10, .spacing = 200});
        wideZone->getKreisEingang()->anbindelaenge = 10;
        designRoom(room);
    }

    static std::vector<CStListePosition> makeList()
    {
        // The list draws on calculated results, so the project is calculated before each list;
        // otherwise changes made by a test would not show.
        berechneProjekt();
        std::vector<CStListePosition> all;
        for (const CStListeGruppe& group : CStListeManager::erstellen())
            all.insert(all.end(), group.positionen.begin(), group.positionen.end());
        return all;
    }

    static std::map<CString, double> quantities()
    {
        std::map<CString, double> sums;
        for (const CStListePosition& position : makeList())
            sums[matGetRecordKey(position.artikel)] += position.menge;
        return sums;
    }

    // These initialisers run in the order of declaration and before the constructor's body: floor
    // needs room, and the body needs all three.
    Raum* room = addRoom("Wohnen", 5, 4, 700);
    RaumBauteil* floor = addSurface(room);
    CVerteilerElement* manifold = addManifold();
    CKreisZone* wideZone = nullptr;
};

TEST_F(MaterialListTest, MatchesAHandCalculation)
{
    // With roll planning on, the pipe would be listed as rolls and not by the metre.
    projectData().rollenPlanung = false;
    // 9 m² at 100 mm take 10 m/m², so 90 m; 10 m² at 200 mm take 5 m/m², so 50 m; with 20 m of
    // feed line that makes 160 m, and two needles per metre. Plates and tape cover 20 m² although
    // only 19 m² are laid, because the rest of 1 m² counts too.
    const std::pair<const char*, double> expected[] = {
        {"PEX17x2", 9 * 10 + 10 * 5 + 2 * 10},
        {"TACKERNADEL", 2 * 160},
        {"TACKERPLATTE30", 20},
        {"KLEBEBAND", 20},
        {"RANDSTREIFEN", 2 * (5 + 4)},
        {"VERSCHRAUBUNG17", 4},
        {"FUEHRUNGSBOGEN17", 4},
        {"KREISSCHILD", 2},
        {"MESSSTELLE", 1},
        {"VERTEILERSCHILD", 1},
        {"THERMOSTAT230", 1},
        {"ANTRIEB230", 2},
        {"KLEMMLEISTE6", 1},
        {"TACKERGERAET", 1},
    };
    std::map<CString, double> listed = quantities();
    // An article that is not listed reads as 0 here and fails. Articles listed beyond these are
    // not noticed.
    for (const auto& [article, quantity] : expected)
        EXPECT_NEAR(listed[article], quantity, 1e-3) << article;
}

TEST_F(MaterialListTest, PlannedRollsTakeThePlaceOfLoosePipe)
{
    std::map<CString, double> listed = quantities();

    EXPECT_EQ(listed["PEX17x2"], 0);
    // The circuits need 100 m and 60 m. Two rolls of 120 m or one of 240 m both give 240 m, so the
    // test leaves the choice open.
    EXPECT_EQ(120 * listed["PEX17x2-R120"] + 240 * listed["PEX17x2-R240"] + 600 * listed["PEX17x2-R600"], 240);
}

TEST_F(MaterialListTest, ARingIsOrderedInItsOwnPipeAlthoughRollsArePlanned)
{
    addZone(floor, wideZone->getKreisEingang(), {.kind = KreisTyp::RingZuleitung, .area = 1, .spacing = 100});

    std::map<CString, double> listed = quantities();

    // The ring's 1 m² at 100 mm is 10 m, and the 10 m feed line of its circuit is ordered in the
    // same pipe. The 50 m of the wide zone are then listed loose, while the other circuit's 100 m
    // still take a roll of 120 m.
    EXPECT_EQ(listed["PEX20x2"], 10 + 10);
    EXPECT_EQ(listed["PEX17x2"], 10 * 5);
    EXPECT_EQ(listed["PEX17x2-R120"], 1);
}

TEST_F(MaterialListTest, WithBothCasesOffNothingOfTheLastRunIsLeft)
{
    // This first run leaves rolls and results in the project, so that the second has something to
    // clear.
    quantities();
    projekt()->setModulAktiv(Modul::Heizen, false);

    std::map<CString, double> listed = quantities();

    EXPECT_EQ(listed["PEX17x2"], 160);
    EXPECT_EQ(listed["PEX17x2-R120"] + listed["PEX17x2-R240"], 0);
    EXPECT_EQ(manifoldData(manifold).heizFall.massenstrom, 0);
}

TEST_F(MaterialListTest, CircuitsOfADeletedControlGoToTheNext)
{
    quantities();
    // The second control must exist before the first is destroyed, so that the circuits have one
    // to go to.
    regelung()->getParent()->createChild(ElementTyp::Regelung);
    destroyElement(regelung());

    EXPECT_EQ(quantities()["ANTRIEB230"], 2);
}

TEST_F(MaterialListTest, AnUncoveredRestCountsOnlyAboveHalfASquareMetre)
{
    // The other zone has 9 m² and the floor 20 m². With 10.6 the rest is 0.4 m² and is dropped;
    // with 10.5 it is exactly 0.5 and is still dropped; with 10.4 it is 0.6 and brings the plates
    // up to 20.
    for (const auto& [zoneArea, plates] : {std::pair{10.6, 19.6}, {10.5, 19.5}, {10.4, 20.0}}) {
        wideZone->flaeche = zoneArea;
        EXPECT_NEAR(quantities()["TACKERPLATTE30"], plates, 1e-3) << zoneArea;
    }
}

TEST_F(MaterialListTest, EntriesAreBookedToRoomsAndToTheManifoldsLevel)
{
    std::map<CString, int> locations;
    for (const CStListePosition& position : makeList())
        locations[matGetRecordKey(position.artikel)] = position.ortId;

    EXPECT_EQ(locations.at("TACKERPLATTE30"), room->getId());
    EXPECT_EQ(locations.at("VERTEILERSCHILD"), geschoss()->getId());
    EXPECT_EQ(locations.at("TACKERGERAET"), 0);
}

TEST_F(MaterialListTest, ToolsAreListedOnceForTheProject)
{
    sampleSystem("NASS", "TACKER45", "MV16x2");
    ASSERT_TRUE(loadProjektZubehoer(referenceSystem()->datensatz, theApp.projektZubehoer));
    strang()->createChild(ElementTyp::Kuehlverteiler);

    std::map<CString, double> listed = quantities();

    EXPECT_EQ(listed["TACKERGERAET"], 1);
    EXPECT_EQ(listed["ROHRSCHERE"], 1);
    // getGruppen gives the groups of the list that quantities() has just made, with the tools as
    // the last one.
    const CStListeGruppe& last = CStListeManager::getGruppen().back();
    EXPECT_EQ(last.untertitel, "Werkzeuge und Projektzubehör");
    EXPECT_EQ(last.titel, "Flächentemperierung (" + matGetDataSetTitle(referenceSystem()->datensatz) + ")");
}

TEST_F(MaterialListTest, MakingItAgainChangesNeitherTheListNorTheProject)
{
    const std::map<CString, double> first = quantities();
    const QByteArray saved = writeProjekt();

    // The project was saved after the first run, so a calculation that still moved any stored
    // value on its second run would show in the bytes.
    EXPECT_EQ(quantities(), first);
    EXPECT_EQ(writeProjekt(), saved);
    saveAndReload();
    EXPECT_EQ(quantities(), first);
}

TEST_F(MaterialListTest, AProjectWithoutZonesListsNothing)
{
    // Destroying the floor takes its zones along. The manifold remains, yet neither its sign nor a
    // tool is listed without a zone.
    destroyElement(floor);
    EXPECT_TRUE(makeList().empty());
}

} // namespace
