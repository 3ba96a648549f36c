#include "EditingTest.h"

#include "circuits/editing/RaumKontextMenue.h"
#include "circuits/editing/VerteilerWahl.h"
#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/editing/ZonenVerketten.h"
#include "circuits/results/RaumErgebnis.h"
#include "koravel/Host.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Adding = EditingTest;

std::vector<int> zonesPerCircuit()
{
    std::vector<int> counts;
    for (const CProElement* connection : getAktProjekt()->descendants(ElementTyp::KreisEingang))
        counts.push_back(static_cast<int>(connection->descendants().size()));
    return counts;
}

QStringList enabledKeys(const std::vector<MenuItem>& items)
{
    QStringList keys;
    for (const MenuItem& item : items) {
        if (!item.separator && item.enabled)
            keys << item.key << enabledKeys(item.items);
    }
    return keys;
}

TEST_F(Adding, ALargeRoomEndsWithCircuitsInsideTheLimitsThatCoverIt)
{
    const std::function<void(CProElement*)> layouts[] = {
        [](CProElement* floor) { fuegeKreisAufFreierFlaecheHinzu(floor, kHeating); },
        [](CProElement* floor) { fuegeAufenthaltszoneHinzu(floor, 12, kHeating); },
        [](CProElement* floor) { fuegeRandzoneHinzu(floor, true, 9, 0, kHeating); },
        [](CProElement* floor) { fuegeRandzoneHinzu(floor, false, 9, 0, kHeating); },
    };
    for (const auto& layOut : layouts) {
        SCOPED_TRACE(&layOut - layouts);
        RaumBauteil* floor = addFloor(10, 8);
        const CKreisZone* blind = addZone(floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 5});
        layOut(floor);
        double area = 0;
        for (const CKreisZone* zone : zonesOf(floor)) {
            area += zone->flaeche;
            if (zone == blind)
                continue;
            EXPECT_LE(zone->getKreisEingang()->getGesamtRohrlaenge(true), 120);
            EXPECT_GT(zone->getKreisEingang()->heizFall.druckverlustKreis, 0);
            EXPECT_LE(zone->getKreisEingang()->heizFall.druckverlustKreis, 250.5);
        }
        EXPECT_GE(zonesOf(floor).size(), 4u);
        EXPECT_NEAR(area, 80, 1e-6);
    }
}

// Each share below is a whole number of watts, which the product in floating point misses by a hair: 648 W over
// 11.02 + 9.5 m² give the floor 348 W (347.99999999999994), and 378 W on 7.56 m² are 50 W/m², so 4 m² of edge zone
// ask 200 W and the 3.56 m² beside them 178 W (177.99999999999997). Cutting to whole watts must not lose one.
TEST_F(Adding, ANewCircuitAsksItsShareOfTheSurfaceToTheWatt)
{
    Raum* living = addRoom("Wohnen", 0, 0, 648);
    RaumBauteil* floor = addSurface(living);
    surfaceData(floor).setFlaeche(11.02);
    surfaceData(addSurface(living, RaumbauteilArt::Innenwand)).setFlaeche(9.5);
    roomData(living).verteileLeistung(kHeating, Verteilung::NurMarkieren);
    fuegeKreisAufFreierFlaecheHinzu(floor, kHeating);
    int asked = 0;
    for (const CKreisZone* zone : zonesOf(floor))
        asked += zone->heizFall.sollLeistung;
    EXPECT_EQ(asked, 348);

    Raum* bath = addRoom("Bad", 0, 0, 378);
    floor = addSurface(bath);
    surfaceData(floor).setFlaeche(7.56);
    roomData(bath).verteileLeistung(kHeating, Verteilung::NurMarkieren);
    const CKreisZone* edge = fuegeRandzoneHinzu(floor, true, 4, 0, kHeating);
    ASSERT_EQ(zonesOf(floor).size(), 2u);
    EXPECT_EQ(edge->heizFall.sollLeistung, 200);
    EXPECT_EQ(zonesOf(floor).back()->heizFall.sollLeistung, 178);
}

TEST_F(Adding, NewSurfacesAndZonesStartWithTheLastChoicesThatTheSystemAllows)
{
    RaumBauteil* first = addFloor(4, 3);
    ASSERT_TRUE(surfaceData(first).setDaemmung(DaemmFall::Aussenluft, 1));
    CProElement* second = fuegeRaumbauteilHinzu("RB-FB", addRoom("Erker"), kHeating);
    EXPECT_EQ(surfaceData(second).getDaemmungText(false), "a2");

    referenceSystem()->systemFlags = SystemFlag::Schnecke | SystemFlag::Maeander;
    setGemerktesVerlegemuster(Verlegemuster::Doppelmaeander);
    EXPECT_EQ(fuegeKreiszoneHinzu("H-AZ", first, kHeating)->verlegemuster, Verlegemuster::Maeander);
    EXPECT_EQ(getGemerktesVerlegemuster(), Verlegemuster::Maeander);
}

TEST_F(Adding, AFullManifoldLeadsToANewOne)
{
    RaumBauteil* floor = addFloor(30, 20);
    fuegeKreisAufFreierFlaecheHinzu(floor, kHeating);
    const auto manifolds = all(ElementTyp::Verteiler);
    ASSERT_GE(manifolds.size(), 2u);
    EXPECT_EQ(manifolds[0]->getChildCount(), manifoldData(manifolds[0]).getMaterial(false).getAnzahl());
    EXPECT_EQ(manifolds[1]->getName(), "Verteiler (" + geschoss()->getName() + ")");
}

TEST_F(Adding, TheFirstCircuitKeepsAwayFromRadiators)
{
    strang()->createChild(ElementTyp::Verteiler);
    strang()->createChild(ElementTyp::Heizkoerper);
    const CProElement* manifold = findeOderErzeugeVerteiler(nullptr, addFloor(4, 3));
    EXPECT_EQ(manifold->getParent()->getName(), "Flächentemperierung");
    EXPECT_THAT(all(ElementTyp::Verteiler), ElementsAre(manifold));
}

TEST_F(Adding, WithoutAStrandNothingIsConnected)
{
    RaumBauteil* floor = addFloor(4, 3);
    destroyElement(strang());
    EXPECT_EQ(fuegeKreiszoneHinzu("H-AZ", floor, kHeating), nullptr);
    for (const auto chaining : {Verkettung::Einzeln, Verkettung::InReihe, Verkettung::TichelmannEinzeln})
        EXPECT_FALSE(teileFlaecheInZonen(zonesOf(floor), chaining));
}

TEST_F(Adding, RefusedAreasAndCancelledDialogsAddNothing)
{
    RaumBauteil* floor = addFloor(4, 3);
    EXPECT_EQ(fuegeAufenthaltszoneHinzu(floor, -1, kHeating), nullptr);
    EXPECT_EQ(fuegeRandzoneHinzu(floor, true, INFINITY, 0, kHeating), nullptr);
    EXPECT_EQ(fuegeZonenMitRandzoneHinzu(floor, kHeating), nullptr);
    EXPECT_EQ(fuegeKreiszoneHinzu("H-ZU", floor, kHeating), nullptr);
    EXPECT_EQ(fuegeKreiszoneHinzu("H-AZ", addFloor(0, 0), kHeating), nullptr);
    EXPECT_TRUE(user.saw("noch keine Flächenangabe"));
    EXPECT_THAT(all(ElementTyp::KreisZone), IsEmpty());

    fuegeRandzoneHinzu(floor, true, 20, 0, kHeating);
    for (const CKreisZone* zone : zonesOf(floor))
        EXPECT_GE(zone->flaeche, 0);
}

TEST_F(Adding, AFeedLineGoesInFrontOfItsCircuitAndIsCopiedWithIt)
{
    const HeatedRoom served = addHeatedRoom();
    RaumBauteil* corridor = addFloor(5, 2);
    answerFeedLine(served.zone, 5);
    CKreisZone* feed = fuegeKreiszoneHinzu("H-ZU", corridor, kHeating);
    EXPECT_EQ(zoneInFront(served.zone), feed);
    EXPECT_NEAR(feed->rohrlaenge, 10, 0.01);

    const CKreisZone* copy = fuegeZoneInKetteHinzu(served.zone);
    EXPECT_NE(copy->getKreisEingang(), served.zone->getKreisEingang());
    EXPECT_THAT(zonesOf(corridor), ElementsAre(feed, zoneInFront(copy)));

    EXPECT_EQ(fuegeKreiszoneHinzu("H-ZUR", corridor, kHeating)->laenge, 10000);
}

TEST_F(Adding, ZonesInSeriesAreSpreadEvenlyAndBlindAreasStayOut)
{
    // 2.8 m² at 100 mm are 28 m of pipe, so that 120 m take four of them.
    RaumBauteil* floor = addFloor(7, 4.5, 20);
    for (int i = 0; i < 10; ++i)
        addZone(floor, nullptr, {.area = 2.8, .spacing = 100});
    CKreisZone* blind = addZone(floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 1});
    designRoom(floor->getParentOfClass<Raum>());

    ASSERT_TRUE(teileFlaecheInZonen(zonesOf(floor), Verkettung::InReihe));
    EXPECT_THAT(zonesPerCircuit(), ElementsAre(4, 3, 3));
    ASSERT_TRUE(teileFlaecheInZonen(zonesOf(floor), Verkettung::TichelmannEinzeln));
    ASSERT_EQ(all(ElementTyp::Tichelmann).size(), 1u);
    EXPECT_EQ(zonesPerCircuit(), std::vector(10, 1));
    ASSERT_TRUE(teileFlaecheInZonen(zonesOf(floor), Verkettung::Einzeln));
    EXPECT_THAT(all(ElementTyp::Tichelmann), IsEmpty());
    EXPECT_EQ(blind->getReferenz(), nullptr);
}

namespace {

/// The reference system at 100 to 200 mm, and a manifold at 40 °C whose circuits all run at a spread of 8 K.
CProElement* setUpSideBySide()
{
    projectData().heizen.minSpreizung = projectData().heizen.maxSpreizung = 8;
    CBauteilElementFHK* system = referenceSystem();
    system->erstesErlaubtesRaster = system->findRasterZuAbstand(100);
    system->letztesErlaubtesRaster = system->findRasterZuAbstand(200);
    return addManifold(40, 16);
}

} // namespace

// Side by side on one connection, edge and occupied zone share inlet and spread: 8 K from 40 °C into a room of 20 °C
// give both Δθ_H = 8 / ln(20 / 12) = 15.6609 K. K_H with the covering of 0.10 is 3.7656 at 100 mm, 3.4083 at 150 mm
// and 3.0856 at 200 mm. So 2 m² of edge zone at 100 mm give 117.95 W, and 6 m² of occupied zone give 289.94 W at
// 200 mm, 320.26 W at 150 mm and 353.84 W at 100 mm.
TEST_F(Adding, AnOccupiedZoneBesideItsEdgeZoneTakesTheWidestSpacingAtWhichBothGiveTheirOutput)
{
    CProElement* manifold = setUpSideBySide();

    // The floor of 8 m² is shared out as 2 m² + 6 m² (whole W): the pair must give edge + occupied, within 1 W.
    const std::pair<double, int> cases[] = {
        {50, 200},     // 100 + 300 W: at 200 mm 117.95 + 289.94 = 407.89 >= 400, though 289.94 < 300
        {54.375, 150}, // 108 + 326 W: at 200 mm 407.89 < 434, at 150 mm 117.95 + 320.26 = 438.21 >= 434
        {62.5, 100},   // 125 + 375 W: at 100 mm 117.95 + 353.84 = 471.79 < 500 too, so the narrowest
    };
    for (const auto& testCase : cases) {
        const double heatFlux = testCase.first;
        const int spacing = testCase.second;
        SCOPED_TRACE(heatFlux);
        RaumBauteil* floor = addFloor(4, 2, heatFlux);
        const CKreisZone* edge = fuegeRandzoneHinzu(floor, false, 2, 0, kHeating, manifold);
        ASSERT_EQ(zonesOf(floor).size(), 2u);
        const CKreisZone* occupied = zonesOf(floor).back();
        ASSERT_EQ(occupied->getKreisEingang(), edge->getKreisEingang());

        const auto expectSpacings = [&](const char* when) {
            EXPECT_EQ(edge->getSystemDaten().verlegeabstand, 100) << when;
            EXPECT_EQ(occupied->getSystemDaten().verlegeabstand, spacing) << when;
        };
        expectSpacings("added");
        designRoom(floor->getParentOfClass<Raum>());
        expectSpacings("designed again");
    }
}

// The same numbers as above: 6 m² give 289.94 W at 200 mm and 320.26 W at 150 mm, 2 m² of edge zone 117.95 W at 100 mm.
// An edge zone of another room heats that room, so beside it the occupied zone must reach its own 300 W: 150 mm. Were
// the edge zone counted, 289.94 + 117.95 = 407.89 W would pass for the 300 + 100 W and leave the office short.
TEST_F(Adding, AnEdgeZoneOfAnotherRoomOnTheSameConnectionDoesNotCountForAnOccupiedZone)
{
    CProElement* manifold = setUpSideBySide();

    RaumBauteil* office = addFloor(3, 2, 50);
    CKreisZone* occupied = addZone(office, manifold);
    RaumBauteil* corridor = addFloor(2, 1, 50);
    const CKreisZone* edge = addZone(corridor, occupied->getKreisEingang(), {.kind = KreisTyp::Randzone, .area = 2});
    ASSERT_EQ(edge->getReferenz()->getParent(), occupied->getReferenz()->getParent());

    designRoom(corridor->getParentOfClass<Raum>());
    designRoom(office->getParentOfClass<Raum>());
    EXPECT_EQ(edge->getSystemDaten().verlegeabstand, 100);
    EXPECT_EQ(occupied->heizFall.sollLeistung, 300);
    EXPECT_EQ(occupied->getSystemDaten().verlegeabstand, 150);
}

TEST_F(Adding, TheRoomMenuOffersWhatFits)
{
    referenceSystem();
    Raum* room = addRoom("Raum");
    CProElement* floor = zeigeRaumKontextMenue(room, nullptr, {}, kHeating);
    ASSERT_NE(floor, nullptr);
    EXPECT_THAT(user.lastMenu, IsEmpty());

    user.menuKeys = {"A-AZ"};
    CProElement* zone = zeigeRaumKontextMenue(room, floor, {}, kHeating);
    EXPECT_THAT(enabledKeys(user.lastMenu), ElementsAre("A-AZ", "A-RZ", "H-ZU", "H-BF", "--", "RB-FB"));
    moduleCeilingSystem();
    EXPECT_EQ(zeigeRaumKontextMenue(room, zone, {}, kHeating), nullptr);
    EXPECT_THAT(enabledKeys(user.lastMenu),
                ElementsAre("H-AZ", "H-RZ", "H-ZU", "H-BF", "--", "RB-FB", "RB-DE", "RB-DA"));
}

TEST_F(Adding, TheRoomResultJudgesTheCoverage)
{
    const HeatedRoom heated = addHeatedRoom();
    heated.zone->heizFall.leistungInnen = 480;
    const std::pair<double, const char*> cases[] = {{400, " =>Deckung überschritten! \t 120.0 $ %"},
                                                    {480, " =>Deckung: \t 100.0 $ %"},
                                                    {600, " =>Deckung unterschritten! \t 80.0 $ %"},
                                                    {0, "Restleistung:\t -480 $ W"}};
    for (const auto& [load, lastLine] : cases) {
        heated.room->setLastManuell(load, kHeating);
        getErgebnisseRaum(heated.room, kHeating);
        EXPECT_EQ(getErgebnisAnzeige().rechts.last(), lastLine);
    }
}

} // namespace
