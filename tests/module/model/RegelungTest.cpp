/*
 * Checks which parts a room control puts on the material list and which thermostats it lets a room
 * keep. The tests choose a control set, hang rooms with circuits on one or both of the fixture's
 * manifolds and compare the listed quantities. Two of them use a small catalogue of their own,
 * whose set bears the same name as one in the reference system's data.
 */
#include "koravel/StListeManager.h"
#include "model/ElexRegelung.h"
#include "module/support/DesignTest.h"
#include "module/support/MaterialList.h"
#include "ombrell/Katalog.h"
#include "support/TestKatalog.h"

namespace {

constexpr char kOddControls[] = R"(
    "Einzelraumregelung": {"tabellen": {"FUNK": {"saetze": {
        "JE_STRANG": 2, "OHNE_RAEUME": 1, "OHNE_ZEILEN": 1, "HALBE_KAPAZITAET": 1, "BUENDEL": 1}}}},
    "LogikKlemmleisten": {"saetze": {
        "JE_STRANG": [[2000, 20, 20, "@ZU_SCHMAL", 1], [2000, 4, 4, "@KLEIN", 3], [2000, 8, 8, "@GROSS", 3]],
        "OHNE_RAEUME": [[3000, 100, 0, "@NUR_ANSCHLUESSE"]],
        "OHNE_ZEILEN": []}},
    "SchrankZubehoer": {"saetze": {"HALBE_KAPAZITAET": [[0.5], [2]]}},
    "ArtikelSetGruppen": {"saetze": {"BUENDEL": [[3, "@SCHRAUBE"]]}})";

class RegelungTest : public DesignTest
{
protected:
    static CElexRegelung& data() { return *CElexRegelung::von(regelung()); }

    // Builds the article list from a set and hands it to the control. The source set must be
    // entered before the expansion, which works from it.
    static void choose(CMatTable* set)
    {
        CMatArtikelListe articles;
        articles.m_quellSatz = set;
        matListExpand(articles);
        data().setArtikel(articles);
    }

    static void choose(const CString& set) { choose(referenceSystem()->getTabelle("Einzelraumregelung." + set)); }

    /// A room with one circuit at each of the manifolds.
    static Raum* addServedRoom(const std::vector<CProElement*>& manifolds)
    {
        // A manifold may be passed more than once: {first, first, first} gives one room with three
        // circuits there.
        Raum* room = addRoom("Raum");
        RaumBauteil* floor = addSurface(room);
        for (CProElement* manifold : manifolds)
            addZone(floor, manifold);
        return room;
    }

    static Quantities material()
    {
        // Without this a second call within a test would add to the quantities of the first.
        CStListeManager::clear();
        data().addToMaterialList(regelung());
        return listedMaterial();
    }

    CProElement* first = addManifold();
    CProElement* second = addManifold();
};

TEST_F(RegelungTest, TakesItsSystemFromAServedRoomAndKeepsOnlyThermostatsThatItOffers)
{
    EXPECT_FALSE(data().addToMaterialList(regelung()));
    Raum* room = addServedRoom({first});
    std::vector<MatRecord> offered;
    data().fuelleRaumthermostate(offered);
    EXPECT_THAT(offered, testing::ElementsAre(matFindRecord("THERMOSTAT230"), matFindRecord("THERMOSTAT230D")));

    roomData(room).setRaumthermostat(offered.back());
    data().pruefeRaumthermostate();
    EXPECT_EQ(material()["THERMOSTAT230D"], 1);
    EXPECT_FALSE(material().contains("THERMOSTAT230"));

    // The new set does not offer the 230D chosen above, so the check must replace it in the room,
    // and the replacement must survive saving.
    choose("FUNK");
    data().pruefeRaumthermostate();
    saveAndReload(room);
    EXPECT_EQ(data().standardStellantrieb, matFindRecord("ANTRIEB24"));
    EXPECT_EQ(roomData(room).getRaumthermostat(false), matFindRecord("THERMOSTATFUNK"));
    EXPECT_FALSE(data().getArtikelFlag());
    choose("HAND");
    EXPECT_TRUE(data().getArtikelFlag());
}

TEST_F(RegelungTest, SystemOfAnotherDataSetGivesWayToTheOneOfTheSameName)
{
    const TestKatalog catalogue(kOddControls);
    addServedRoom({first});
    choose(catalogue["Einzelraumregelung.FUNK"]);
    // Both sets are called FUNK, so only comparing the table itself shows which data set it comes
    // from.
    EXPECT_EQ(data().getMaterial(true).m_quellSatz, referenceSystem()->getTabelle("Einzelraumregelung.FUNK"));
    EXPECT_EQ(data().standardRaumthermostat, matFindRecord("THERMOSTATFUNK"));
}

TEST_F(RegelungTest, ListsStripsPerManifoldAndAccessoriesForThePlant)
{
    // 22 circuits and 8 rooms at the first manifold; the last room has one more at the second.
    for (int room = 0; room < 7; ++room)
        addServedRoom({first, first, first});
    addServedRoom({first, second});
    // This room hangs on the second manifold but answers to another control. It must not count
    // here: 8 thermostats and 7 × 3 + 2 = 23 actuators remain.
    CProElement* otherControl = regelung()->getParent()->createChild(ElementTyp::Regelung);
    addHeatedRoom("Fremd", 4, 3, 480, second).connection->setEinzelraumRegelung(otherControl);

    choose("FUNK");
    EXPECT_EQ(material(), (Quantities{{"THERMOSTATFUNK", 8},
                                      {"ANTRIEB24", 23},
                                      {"FUNKBASIS12", 1}, // for 18 circuits
                                      {"FUNKBASIS6", 2},  // for the other 4, and at the second manifold
                                      {"TRAFO24", 2},     // for 18 circuits each
                                      {"FUNKANTENNE", 2}}));
}

TEST_F(RegelungTest, BusPartsFollowTheNumberOfCircuitsAndRooms)
{
    choose("BUS");
    // Ten rooms with 7 circuits and ten with 6 make 130 circuits in 20 rooms, hence 130 actuators
    // and 20 thermostats.
    for (int room = 0; room < 20; ++room)
        addServedRoom(std::vector(room < 10 ? 7 : 6, first));
    EXPECT_EQ(
        material(),
        (Quantities{
            {"THERMOSTATBUS", 20}, {"ANTRIEB24", 130}, {"BUSZENTRALE", 2}, {"BUSERWEITERUNG", 6}, {"BUSNETZTEIL", 8}}));
}

TEST_F(RegelungTest, CopesWithStripsAndAccessoriesThatServeNothing)
{
    // The set mixes usable strips with one that has no rows and one whose third number is 0; the
    // list must still come to an end. The group BUENDEL is not listed itself but through its
    // content, SCHRAUBE, in multiples of 3.
    const TestKatalog catalogue(kOddControls);
    choose(catalogue["Einzelraumregelung.FUNK"]);
    for (int room = 0; room < 5; ++room)
        addServedRoom({first, second});
    EXPECT_EQ(
        material(),
        (Quantities{{"GROSS", 2}, {"KLEIN", 2}, {"NUR_ANSCHLUESSE", 1}, {"HALBE_KAPAZITAET", 3}, {"SCHRAUBE", 6}}));
}

} // namespace
