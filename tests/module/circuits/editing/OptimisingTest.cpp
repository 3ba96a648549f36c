#include "EditingTest.h"

#include "circuits/editing/KreiszonenPruefung.h"
#include "circuits/editing/Optimierung.h"

using testing::IsEmpty;

namespace {

class Optimising : public EditingTest
{
protected:
    /// A floor whose only spacing is 100 mm: 12 m² make a circuit of the greatest length.
    static RaumBauteil* addDenseFloor(double area, int circuits)
    {
        // The reference system is shared, so narrowing its spacing range to one value affects
        // every floor laid with it. At 100 mm a square metre takes 10 m of pipe, which makes 12 m²
        // equal to 120 m.
        CBauteilElementFHK* system = referenceSystem();
        system->erstesErlaubtesRaster = system->letztesErlaubtesRaster = system->findRasterZuAbstand(100);
        RaumBauteil* floor = addFloor(area, 1, 30);
        CProElement* manifold = addManifold();
        // With zero circuits the floor and an empty manifold remain, for tests that add a zone of
        // their own.
        for (int i = 0; i < circuits; ++i)
            addZone(floor, manifold);
        return floor;
    }

    bool check(CProElement* floor)
    {
        return pruefeKreiszonen(floor, PruefModus::VerteilenUndPruefen, kHeating, &answer);
    }

    FesteZoneAntwort answer = FesteZoneAntwort::Fragen;
};

TEST_F(Optimising, TheNumberOfCircuitsBecomesTheSmallestThatKeepsTheLimits)
{
    RaumBauteil* tooFew = addDenseFloor(30, 1);
    RaumBauteil* tooMany = addDenseFloor(30, 6);
    // A room without a system stands between the others to show that the run passes over it and
    // still reaches the floor behind.
    addSurface(addRoom("Ohne System"))->getElex<CElexFKHRaumbauteil>("rbFKH")->bauteilElementId = 0;
    RaumBauteil* afterIt = addDenseFloor(10, 2);
    user.menuKeys = {"KR"};
    optimiereAlleRaeume(geschoss(), OptimierungsModus::Fragen, kHeating);
    EXPECT_EQ(zonesOf(tooFew).size(), 3u);
    EXPECT_EQ(zonesOf(tooMany).size(), 3u);
    EXPECT_EQ(zonesOf(afterIt).size(), 1u);
    // Three, three and one circuits make seven connections, so those of the dropped circuits must
    // be gone and not just their zones.
    EXPECT_EQ(all(ElementTyp::KreisEingang).size(), 7u);
    EXPECT_NEAR(zonesOf(tooMany).back()->flaeche, 10, 1e-9);
}

TEST_F(Optimising, TheUserDecidesAboutFixedValues)
{
    // The 30 m² zone needs 300 m of pipe where 120 m are allowed. Splitting the area or releasing
    // the fixed values leads to three circuits of 100 m each; skipping and cancelling leave the
    // single zone, but cancelling alone makes the check return false.
    const std::pair<const char*, std::size_t> cases[] = {{"Ignorieren/Überspringen", 1},
                                                         {"Fläche Aufteilen", 3},
                                                         {"Festgesetzte Werte entfernen", 3},
                                                         {"Vorgang Abbrechen", 1}};
    for (const auto& [button, zones] : cases) {
        RaumBauteil* floor = addDenseFloor(30, 0);
        addZone(floor, addManifold(), {.area = 30});
        user.buttons = {button};
        EXPECT_EQ(check(floor), !CString(button).contains("Abbrechen"));
        EXPECT_EQ(zonesOf(floor).size(), zones) << button;
    }
    EXPECT_TRUE(user.saw("(300 m/120 m)"));
    EXPECT_TRUE(user.saw("-die Fläche ist festgesetzt."));
}

TEST_F(Optimising, AZoneOnTrialComesBackWithItsFollowers)
{
    for (const char* button : {"Vorgang Abbrechen", "Ignorieren/Überspringen"}) {
        RaumBauteil* floor = addDenseFloor(31, 3);
        const ZonenListe zones = zonesOf(floor);
        zones[0]->getKreisEingang()->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 10};
        // The follower takes 1 m² of the 31 m², which leaves 30 m² for the three circuits and thus
        // the 10 m² expected of the first one below.
        const CKreisZone* follower = addZone(floor, zones[2], {.kind = KreisTyp::Randzone, .area = 1});
        user.buttons = {button};
        check(floor);
        // An empty queue proves that the question was really asked; otherwise the unchanged zones
        // would say nothing about the way back.
        EXPECT_THAT(user.buttons, IsEmpty());
        EXPECT_EQ(zonesOf(floor).size(), 4u);
        EXPECT_EQ(zoneInFront(follower), zones[2]);
        EXPECT_NEAR(zones[0]->flaeche, 10, 1e-9);
    }
}

TEST_F(Optimising, IntegratedZonesAreReportedOnceAndLeftAlone)
{
    RaumBauteil* floor = addDenseFloor(30, 1);
    addZone(floor, zonesOf(floor).front());
    EXPECT_TRUE(check(floor));
    EXPECT_EQ(user.messages.filter("integriert").size(), 1);
    EXPECT_EQ(zonesOf(floor).size(), 2u);
}

TEST_F(Optimising, NoCircuitIsSavedAtTheCostOfAnIntegratedOne)
{
    RaumBauteil* floor = addDenseFloor(20, 2);
    addZone(floor, zonesOf(floor).front(), {.kind = KreisTyp::Randzone, .area = 1});
    // Together with the two circuits and the edge zone chained to the first, this zone without a
    // parent makes four, and the check must keep them all.
    addZone(floor, nullptr, {.area = 0.5});
    EXPECT_TRUE(check(floor));
    EXPECT_EQ(zonesOf(floor).size(), 4u);
}

} // namespace
