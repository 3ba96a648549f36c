/*
 * Checks how a room finds its load, splits it among its surfaces and reports what its zones
 * deliver. The load comes from a calculated, a manual or an area-based value. verteileLeistung
 * then takes off fixed outputs and divides the remainder by usable area, leaving the output and
 * its fraction in each surface's case data. Tests change areas or switches and share out again on
 * the same room, so leftovers of the previous round would show. Further tests cover new surfaces,
 * the control a room gets from its circuit, and reading back.
 */
#include "frame/SolvantoApp.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"

namespace {

using RaumTest = DesignTest;

TEST_F(RaumTest, LoadIsTheCalculatedElseTheManualElseThatOfTheArea)
{
    Raum* room = addRoom("Wohnen", 5, 4);
    room->spezifischeLast = {50, 50};
    // A calculated load wins even when it is 0; only kLastUnbekannt makes the manual one count. A
    // manual load of 0 means none was entered, which leaves the area: 5 × 4 m² at 50 W/m² give
    // 1000 W. The load still counts as unknown when a manual one stands in for it.
    const struct
    {
        double calculated;
        double manual;
        double load;
        bool unknown;
        bool isManual;
    } cases[] = {{800, 1200, 800, false, false},
                 {0, 0, 0, false, false},
                 {Raum::kLastUnbekannt, 1200, 1200, true, true},
                 {Raum::kLastUnbekannt, 0, 1000, true, false}};
    for (const bool cooling : {kHeating, kCooling}) {
        for (const auto& example : cases) {
            room->berechneteLast[cooling] = example.calculated;
            roomData(room).setLastManuell(example.manual, cooling);
            EXPECT_EQ(roomData(room).getBereinigteLast(cooling), example.load);
            EXPECT_EQ(roomData(room).isLastUnbekannt(cooling), example.unknown);
            EXPECT_EQ(roomData(room).isLastManuell(cooling), example.isManual);
        }
    }
}

TEST_F(RaumTest, RadiatorsAndZonesCoverTheLoad)
{
    const HeatedRoom heated = addHeatedRoom("Wohnen", 4, 3, 823.45);
    CElexFKHRaum& room = roomData(heated.room);
    heated.room->leistungHeizkoerper = 300;
    heated.zone->heizFall.leistungInnen = 400.2;

    // The radiators' 300 W are taken off the load of 823.45 W.
    EXPECT_DOUBLE_EQ(room.getSollLeistungFlaechenheizung(kHeating), 523.45);
    // The result is positive while the zones deliver less than required. It is rounded, as the
    // plain difference would be 123.25; the 400.2 W are likewise reported as 400 below.
    EXPECT_EQ(room.getUeberdeckung(kHeating), 123.5);
    EXPECT_EQ(heated.room->getWert(WertId::LeistungFlaechenheizung), 400);
    // A required output set directly is used as it stands; the radiators are not deducted from it.
    room.setSollLeistung(700, kHeating);
    EXPECT_EQ(room.getSollLeistungFlaechenheizung(kHeating), 700);

    addSurface(heated.room, RaumbauteilArt::Innenwand);
    // Starting from 1 shows that the sums are overwritten, not added to. The wall just added has
    // no zone and changes none of them.
    std::array<double, 3> sums{1, 1, 1};
    room.getFlaechenSummen(sums[0], sums[1], sums[2], kHeating);
    EXPECT_THAT(sums, testing::ElementsAre(12, 12, 400));
}

TEST_F(RaumTest, SharesItsOutputOutByTheAreaThatIsNotBlind)
{
    Raum* room = addRoom("Wohnen", 5, 3, 2000);
    CElexFKHRaumbauteil& floor = surfaceData(addSurface(room));
    // The floor has 15 m², of which 12 m² remain for sharing.
    addZone(floor.owner, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 3});
    CElexFKHRaumbauteil& wall = surfaceData(addSurface(room, RaumbauteilArt::Innenwand));
    wall.setFlaeche(3);
    FallDatenRaumbauteil& fixed = surfaceData(addSurface(room, RaumbauteilArt::Decke)).fallDatenHeizen;
    fixed.leistung = 500;
    fixed.leistungVorgegeben = true;
    surfaceData(addSurface(room, RaumbauteilArt::Aussenwand)).aktiv = false;
    const auto shares = [&] {
        roomData(room).verteileLeistung(kHeating, Verteilung::NurMarkieren);
        return std::array{floor.fallDatenHeizen.leistung, floor.fallDatenHeizen.anteil, wall.fallDatenHeizen.leistung,
                          wall.fallDatenHeizen.anteil};
    };

    // The fixed 500 W leave 1500 W of the 2000 W for 12 m² of floor and 3 m² of wall, which is 100
    // W/m². The fractions refer to the whole load: 1200 / 2000 = 0.6 and 300 / 2000 = 0.15. The
    // inactive outer wall takes no part.
    EXPECT_THAT(shares(), testing::ElementsAre(1200, 0.6, 300, 0.15));
    fixed.leistung = 2500;
    // A fixed output above the load leaves -500 W, still divided 12 to 3. The outputs go negative,
    // but the fractions stop at 0.
    EXPECT_THAT(shares(), testing::ElementsAre(-400, 0, -100, 0));
    wall.aktiv = false;
    // The floor is now as large as its blind area and nothing else shares, so the area to divide
    // by is 0. The output must then be 0, not NaN.
    floor.setFlaeche(3);
    EXPECT_EQ(shares()[0], 0);
}

TEST_F(RaumTest, APartSetIntoASurfaceSharesOnlyWhileThatSurfaceIsActive)
{
    Raum* room = addRoom("Wohnen", 5, 4, 1000);
    CElexFKHRaumbauteil& floor = surfaceData(addSurface(room));
    CElexFKHRaumbauteil& wall = surfaceData(addSurface(room, RaumbauteilArt::Innenwand));
    wall.setFlaeche(6);
    wall.aktiv = false;
    // The part is a child of the wall, not of the room. Its own switch is on throughout, so only
    // the wall's switch decides whether it shares.
    CElexFKHRaumbauteil& part = surfaceData(wall.owner->createChild<RaumBauteil>());
    part.aktiv = true;
    part.setFlaeche(4);
    const auto shares = [&] {
        roomData(room).verteileLeistung(kHeating, Verteilung::NurMarkieren);
        return std::array{floor.fallDatenHeizen.leistung, wall.fallDatenHeizen.leistung, part.fallDatenHeizen.leistung,
                          part.fallDatenHeizen.anteil};
    };
    using testing::DoubleNear;

    // With the wall off, the floor takes everything although the part itself is active.
    EXPECT_THAT(shares(), testing::ElementsAre(1000, 0, 0, 0));
    wall.aktiv = true;
    // 1000 W over 20 + 6 + 4 m²
    EXPECT_THAT(shares(), testing::ElementsAre(DoubleNear(666.667, 1e-3), DoubleNear(200, 1e-9),
                                               DoubleNear(133.333, 1e-3), DoubleNear(0.133333, 1e-6)));
    // Switched off again, the wall is left to the page; the part must not keep asking for its former share.
    wall.aktiv = false;
    const auto again = shares();
    EXPECT_EQ(again[0], 1000);
    EXPECT_EQ(again[2], 0);
    EXPECT_EQ(again[3], 0);
    // An output typed for the part stays, and still takes nothing from the room's.
    part.fallDatenHeizen.leistung = 250;
    part.fallDatenHeizen.leistungVorgegeben = true;
    const auto fixed = shares();
    EXPECT_EQ(fixed[0], 1000);
    EXPECT_EQ(fixed[2], 250);
    EXPECT_EQ(fixed[3], 0);
}

TEST_F(RaumTest, ASurfaceThatSharesAloneTakesTheWholeLoadToTheWatt)
{
    // Load × area / area falls a hair short of the load for these areas, and a zone's required output is cut to whole
    // watts.
    for (const auto& [load, area] : {std::pair{400, 11.96}, {100, 5.98}, {100, 10.46}}) {
        SCOPED_TRACE(area);
        // The room has no measures of its own, so the area comes from setFlaeche alone.
        Raum* room = addRoom("Galerie", 0, 0, load);
        CElexFKHRaumbauteil& floor = surfaceData(addSurface(room));
        floor.setFlaeche(area);
        roomData(room).verteileLeistung(kHeating, Verteilung::NurMarkieren);
        // The comparison is exact on purpose: a result just below 400 would later be cut to 399.
        EXPECT_EQ(floor.fallDatenHeizen.leistung, load);
        EXPECT_EQ(floor.fallDatenHeizen.anteil, 1);
    }
}

TEST_F(RaumTest, ANewSurfaceTakesTheRoomsMeasuresOnlyAsTheFirstOfItsKind)
{
    Raum* room = addRoom("Wohnen", 5, 4);
    CElexFKHRaum& data = roomData(room);
    // The entries are created from top to bottom, and that order matters: the second floor gets no
    // measures because the first already exists. Inner and outer walls count as separate kinds, so
    // both get the room's width of 5 m, with 2.5 m as the other side instead of the room's length
    // of 4 m. Only floors start with a covering.
    const struct
    {
        RaumBauteil* surface;
        int kind;
        double width;
        double length;
        double area;
        double covering; ///< m²K/W
    } cases[] = {
        {data.neuesRaumbauteil(RaumbauteilArt::Fussboden), RaumbauteilArt::Fussboden, 5, 4, 20, 0.1},
        {data.neuesRaumbauteil(RaumbauteilArt::Fussboden), RaumbauteilArt::Fussboden, 0, 0, 0, 0.1},
        {data.neuesRaumbauteil(RaumbauteilArt::Dach), RaumbauteilArt::Dach, 5, 4, 20, 0},
        {data.neueWand(true), RaumbauteilArt::Innenwand, 5, 2.5, 5 * 2.5, 0},
        {data.neueWand(false), RaumbauteilArt::Aussenwand, 5, 2.5, 5 * 2.5, 0},
    };
    for (const auto& [surface, kind, width, length, area, covering] : cases) {
        ASSERT_TRUE(surface);
        SCOPED_TRACE(kind);
        EXPECT_EQ(surface->getParent(), room);
        EXPECT_EQ(surface->art, kind);
        EXPECT_EQ(surface->anzahl, 1);
        EXPECT_EQ(surface->breite.getValue(), width);
        EXPECT_EQ(surface->laenge.getValue(), length);
        EXPECT_TRUE(surfaceData(surface).aktiv);
        EXPECT_DOUBLE_EQ(surfaceData(surface).getFlaeche(), area);
        EXPECT_EQ(surfaceData(surface).getBelagWiderstand(), covering);
    }
    EXPECT_FALSE(data.neuesRaumbauteil(RaumbauteilArt::Aussenwand)) << "walls are made by neueWand";
}

TEST_F(RaumTest, OnlyACircuitThatSuppliesTheRoomGivesItAControl)
{
    const HeatedRoom supplied = addHeatedRoom("Wohnen");
    Raum* behind = addRoom("Flur", 2, 2);
    // This zone hangs behind one in another room, so that room's circuit feeds it. The room behind
    // gets neither a control nor a thermostat; 0 stands for none.
    addZone(addSurface(behind), supplied.zone);
    designRoom(behind);

    EXPECT_EQ(roomData(supplied.room).getRegelungElement(), supplied.connection->getEinzelraumRegelung());
    EXPECT_TRUE(roomData(supplied.room).getRegelungElement());
    EXPECT_FALSE(roomData(behind).getRegelungElement());
    EXPECT_EQ(roomData(behind).getRaumthermostat(false), 0);
    EXPECT_NE(roomData(supplied.room).getRaumthermostat(false), 0);

    Raum* own = addRoom("Bad", 2, 2);
    CKreisZone* blind = addZone(addSurface(own), supplied.connection, {.kind = KreisTyp::Blindflaeche, .area = 1});
    EXPECT_FALSE(roomData(own).getRegelungElement()) << "a blind area does not count";
    // The same zone counts once it is no longer blind and its connection names this room as the
    // one supplied.
    blind->kreisTyp = KreisTyp::Randzone;
    supplied.connection->versorgterRaumId = own->getId();
    EXPECT_EQ(roomData(own).getRegelungElement(), supplied.connection->getEinzelraumRegelung());
}

TEST_F(RaumTest, IsReadBackWithItsCasesAndThermostat)
{
    Raum* room = addHeatedRoom().room;
    EXPECT_EQ(roomData(room).getRaumthermostat(false), matFindRecord("THERMOSTAT230"));
    // Before a thermostat is set for the room, passing true finds none, while passing false still
    // gives the one that applies.
    EXPECT_EQ(roomData(room).getRaumthermostat(true), 0);
    roomData(room).setRaumthermostat(matFindRecord("THERMOSTAT230D"));
    roomData(room).setSollLeistung(250, kCooling);
    roomData(room).setActive(Modul::Heizen, false);
    roomData(room).setActive(Modul::Kuehlen, true);

    // Reading builds the elements anew, so roomData is fetched again after it; a reference kept
    // from before would point to the former room.
    saveAndReload(room);
    EXPECT_FALSE(roomData(room).isHeizungAktiv());
    EXPECT_TRUE(roomData(room).isKuehlungAktiv());
    EXPECT_EQ(roomData(room).getSollLeistungFlaechenheizung(kCooling), 250);
    EXPECT_EQ(roomData(room).getRaumthermostat(false), matFindRecord("THERMOSTAT230D"));

    EXPECT_FALSE(theApp.alteDatenGefunden);
    // An old heating zone left unclaimed on the room is what afterLoad looks for. The flag is
    // checked to be off first, so the change can only come from this call.
    room->unclaimed.addKind("FBHHEIZZONE", makeNode());
    roomData(room).afterLoad();
    EXPECT_TRUE(theApp.alteDatenGefunden);
}

} // namespace
