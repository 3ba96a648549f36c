/*
 * Checks what the design of a circuit settles on, namely spread, mass flow, output and pressure
 * loss, and which messages follow from it. Most tests go through design(), which sets the load and
 * the flow temperature and designs the heating case alone; where cooling, several circuits or
 * messages matter, calculate() runs the whole project. The tests share one room, floor, manifold
 * and main zone. Some hang further zones on these or point the connection at another circuit
 * before they call design().
 */
#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/ModulDruckverlust.h"
#include "circuits/hydraulics/Pumpe.h"
#include "circuits/hydraulics/Wasser.h"
#include "frame/SolvantoApp.h"
#include "module/support/DesignTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// 12 m² at 150 mm: K_H is 3.408 W/(m²K), and the surface limit of 29 °C is reached at 1200 W.
class CircuitDesign : public DesignTest
{
protected:
    // Settings such as a fixed spread or maxLeistung stay from one call to the next. The result is
    // a reference to the live data, so the next call changes what an earlier one returned. The
    // load goes to the main zone even when the connection has been pointed at another circuit.
    const sAnschlussFallDaten& design(int output, double flow)
    {
        zone->heizFall.sollLeistung = output;
        manifold->setVorlaufTemperatur(flow, kHeating);
        connection->auslegen(kHeating);
        return connection->heizFall;
    }

    // The order of these members matters, as each is built from those above it. The room has 24 m²
    // and the zone takes 12, which leaves space for the zones that tests add.
    Raum* room = addRoom("Wohnen", 6, 4);
    RaumBauteil* floor = addSurface(room);
    CVerteilerElement* manifold = addManifold(40, 16);
    CKreisZone* zone = addZone(floor, manifold, {.area = 12, .spacing = 150, .output = 600});
    CKreisEingang* connection = zone->getKreisEingang();
};

} // namespace

TEST_F(CircuitDesign, TheSpreadKeepsItsLimits)
{
    // A load too large for the water pushes the spread down to its lower limit, and a load of 1 W
    // pushes it up to its upper one.
    EXPECT_EQ(design(2000, 35).spreizung, 5);
    EXPECT_EQ(design(1, 50).spreizung, 25);

    EXPECT_EQ(design(1, 35).spreizung, 15) << "no more than down to the room";
    // The zone stays a little short of the full 15 K. With a return at exactly room temperature
    // the logarithmic mean would need ln(15 / 0).
    EXPECT_DOUBLE_EQ(zone->heizFall.spreizung, 0.999 * 15);
    // Water at 23 °C is only 3 K above the room, less than the lower limit of 5 K.
    EXPECT_EQ(design(2000, 23).spreizung, 3) << "the upper limit wins";

    // A typed spread has limits too: 0.3 K is raised to 0.5 K, and 20 K is cut to the 15 K between
    // water and room.
    connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 0.3};
    EXPECT_EQ(design(600, 35).spreizung, 0.5);
    connection->heizFall.vorgegebeneSpreizung = 20;
    EXPECT_EQ(design(600, 35).spreizung, 15);
}

// 35 °C over the room's 20 °C leave 15 K, so a typed 18 K is designed as 15 K. At 45 °C there are 25 K.
TEST_F(CircuitDesign, AFixedSpreadIsCutToWhatTheFlowAllowsButStaysAsTyped)
{
    connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 18};
    EXPECT_EQ(design(600, 35).spreizung, 15);
    EXPECT_EQ(connection->getSpreizungFuerEingabe(kHeating), 18);

    // The pointers used from here on are handed over, so that they lead to the reloaded objects.
    saveAndReload(connection, zone, manifold);
    EXPECT_TRUE(connection->istFallGesperrt(kHeating));
    EXPECT_EQ(connection->getSpreizungFuerEingabe(kHeating), 18);

    const sAnschlussFallDaten& fall = design(600, 45);
    EXPECT_EQ(fall.spreizung, 18);
    // ṁ = (Q + Q_U) / (c · σ) with c = 4190 J/(kg·K) / 3600 s/h; the iteration stops within 0.3 %.
    const double massenstrom = (fall.leistung + fall.leistungNachUnten) / (4190.0 / 3600 * 18);
    EXPECT_NEAR(fall.massenstrom, massenstrom, 0.003 * massenstrom);
    EXPECT_EQ(connection->getSpreizungFuerEingabe(kHeating), 18);
}

TEST_F(CircuitDesign, TheSurfaceLimitReducesTheFlow)
{
    // 1400 W is more than the 1200 W at which the surface reaches its limit, so the flow is cut
    // back and the circuit says so.
    EXPECT_TRUE(design(1400, 58).massenstromVerringert);
    EXPECT_NEAR(zone->heizFall.oberflaechenTemperatur, 29, 0.02);

    // The zone now gives what the surface limit allows, whatever load is set: 1200 W instead of
    // 100 W. Nothing that was asked for is withheld, so the flag stays off.
    zone->heizFall.maxLeistung = true;
    EXPECT_NEAR(design(100, 58).leistung, 1200, 2);
    EXPECT_FALSE(connection->heizFall.massenstromVerringert);
}

TEST_F(CircuitDesign, TheFlowIsRaisedUntilItIsTurbulentOnlyWithTheSwitch)
{
    EXPECT_LT(design(450, 40).reynoldszahl, 1500);
    EXPECT_FALSE(connection->heizFall.massenstromErhoeht);
    EXPECT_THAT(calculate(), IsEmpty());

    theApp.turbulenteStroemung = true;
    EXPECT_NEAR(design(450, 40).reynoldszahl, kKritischeReynoldszahl, 250);
    EXPECT_TRUE(connection->heizFall.massenstromErhoeht);
    EXPECT_THAT(calculate(), IsEmpty());

    // A fixed spread ties the flow to the output. It cannot be raised any more, and the laminar
    // flow is reported instead.
    connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 15};
    EXPECT_THAT(calculate(),
                ElementsAre("Laminare Strömung! Die Leistungsabgabe dieser Fläche ist nicht gewährleistet."));
}

TEST_F(CircuitDesign, WaterThatIsNoWarmerThanTheRoomGivesNothing)
{
    chooseCabinetSet(manifold, "PUMPE");
    connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 7};
    for (const double flow : {20.0, 15.0, -3.0}) {
        // A normal design first, so that any value the cold one fails to clear would show up
        // below. The pump set gives it a pump speed as well.
        design(600, 40);
        // Only the typed settings and the flow temperature may differ from the defaults.
        EXPECT_TRUE(design(600, flow) ==
                    (sAnschlussFallDaten{
                        .spreizung = 7, .spreizungFest = true, .vorgegebeneSpreizung = 7, .vorlaufTemperatur = flow}));
        EXPECT_EQ(zone->getGerundeteLeistung(kHeating), 0);
        EXPECT_EQ(zone->heizFall.oberflaechenTemperatur, 20);
    }
}

TEST_F(CircuitDesign, ASwitchedOffCaseKeepsNothingOfTheLastRun)
{
    chooseCabinetSet(manifold, "PUMPE");
    // Makes sure that there is a result to clear.
    ASSERT_GT(design(600, 40).pumpenDrehzahl, 0);
    roomData(room).setActive(Modul::Heizen, false);
    EXPECT_TRUE(design(600, 40) == sAnschlussFallDaten{});
    EXPECT_EQ(zone->getMassgebendenFallWert(kHeating), 0);
}

TEST_F(CircuitDesign, TheCaseWithoutPriorityTakesOverTheMassFlow)
{
    switchOnCooling(room, 200);
    zone->kuehlFall.sollLeistung = 200;
    projectData().ventilEinstellung = VentilEinstellung::VorrangHeizen;
    calculate();
    EXPECT_NEAR(connection->kuehlFall.massenstrom, connection->heizFall.massenstrom, 0.1);

    // Designs cooling alone against a made-up heating flow. With the flow given, only the spread
    // is left to adjust, by σ = Q / (ṁ · c).
    const auto coolingSpreadFor = [&](double heatingFlow) {
        connection->heizFall.massenstrom = heatingFlow;
        connection->auslegen(kCooling);
        return connection->kuehlFall.spreizung;
    };
    // For 200 W, 1e6 kg/h would need about 0.0002 K and 1e-6 kg/h more than 100 million K, so both
    // end at a limit.
    EXPECT_EQ(coolingSpreadFor(1e6), 0.1);
    EXPECT_EQ(coolingSpreadFor(1e-6), 10);
    // A heating flow of 0 is none to take over, so cooling is designed as if it had priority.
    coolingSpreadFor(0);
    EXPECT_NEAR(connection->kuehlFall.leistung, 200, 6) << "designed for its own load";
    projectData().kuehlen.maxSpreizung = 0;
    EXPECT_EQ(coolingSpreadFor(1e-6), 0.1) << "no spread at which nothing flows";
    EXPECT_GT(connection->kuehlFall.leistung, 0);

    projectData().ventilEinstellung = VentilEinstellung::VorrangKuehlen;
    calculate();
    EXPECT_NEAR(connection->heizFall.massenstrom, connection->kuehlFall.massenstrom, 0.1);
}

TEST_F(CircuitDesign, EdgeZoneGetsItsOwnSurfaceTemperatureAndLimit)
{
    room->nutzungsArt = NutzungsArt::Bad;
    CKreisZone* edge = addZone(floor, manifold, {.kind = KreisTyp::Randzone, .area = 3, .spacing = 50});
    // Moves the main zone from its own circuit to the one behind the edge zone. The water now runs
    // through edge, zone and behind.
    zone->anbinden(edge);
    CKreisZone* behind = addZone(floor, zone, {.area = 4, .spacing = 300});
    calculate();

    EXPECT_EQ(edge->heizFall.grenzTemperatur, 35);
    EXPECT_EQ(zone->heizFall.grenzTemperatur, 33);
    EXPECT_GT(edge->heizFall.oberflaechenTemperatur, zone->heizFall.oberflaechenTemperatur);
    // Inner zones of one floor share a surface temperature, although this one has wider spacing
    // and gets cooler water.
    EXPECT_EQ(behind->heizFall.oberflaechenTemperatur, zone->heizFall.oberflaechenTemperatur);
    EXPECT_DOUBLE_EQ(zone->heizFall.vorlaufTemperatur, 40 - edge->heizFall.spreizung);
}

TEST_F(CircuitDesign, ZonesInSeriesCarryOneMassFlowWhenTheReturnReachesTheRoom)
{
    CKreisZone* edge = addZone(floor, manifold, {.kind = KreisTyp::Randzone, .area = 3, .spacing = 50});
    zone->anbinden(edge);
    // The main zone has left its first circuit, so design() has to work on that of the edge zone.
    connection = edge->getKreisEingang();

    for (const double flow : {26.0, 30.0, 35.0, 44.0}) {
        const sAnschlussFallDaten& circuit = design(1, flow);
        // At 1 W the spread takes up all there is down to the room: 6, 10, 15 and 24 K, each below
        // the upper limit of 25 K.
        ASSERT_EQ(circuit.spreizung, flow - 20);
        for (const CKreisZone* part : connection->getZonenMitRuecklauf())
            EXPECT_NEAR(part->heizFall.massenstrom, circuit.massenstrom, 0.01 * circuit.massenstrom) << flow;
    }
}

TEST_F(CircuitDesign, AWarmOtherSideRelievesAConcreteCoreButNeverReversesItsFlow)
{
    CBauteilElementFHK* core = sampleSystem("BKT", "BKTDECKE", "PEX20x2", BauteilArt::Decke);
    RaumBauteil* ceiling = addSurface(room, RaumbauteilArt::Decke, core);
    connection = addZone(ceiling, manifold, {.area = 12, .spacing = 150})->getKreisEingang();
    connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 2};

    // At 28 °C the other side is warmer than the water at 27 °C, so heat comes in from there and
    // the downward output is negative.
    surfaceData(ceiling).setTemperaturGegenseite("28", kHeating);
    EXPECT_LT(design(0, 27).leistungNachUnten, 0);
    // The heat from a side at 90 °C would outweigh the output and turn the mass flow negative, so
    // it is left out.
    surfaceData(ceiling).setTemperaturGegenseite("90", kHeating);
    EXPECT_EQ(design(0, 23).leistungNachUnten, 0);
    EXPECT_GT(connection->heizFall.massenstrom, 0);
}

TEST_F(CircuitDesign, ParallelZonesShareTheirInletAndCountWithTheLargestLoss)
{
    // With 12 and 4 m² at equal spacing the flow splits 3 to 1. The zone without area gives
    // nothing and must not disturb the split.
    CKreisZone* small = addZone(floor, connection, {.area = 4, .spacing = 150});
    CKreisZone* empty = addZone(floor, connection, {.spacing = 150});
    connection->anbindelaenge = 10;
    const sAnschlussFallDaten& circuit = design(600, 40);

    EXPECT_EQ(small->heizFall.vorlaufTemperatur, 40);
    EXPECT_NEAR(zone->heizFall.massenstrom, 3 * small->heizFall.massenstrom, 1e-9);
    EXPECT_EQ(empty->heizFall.leistungInnen, 0);
    const double line = berechneRohrDruckverlust2(10, circuit.massenstrom, 40 - circuit.spreizung / 2, 13, 0.007);
    // Losses side by side do not add up. The largest one counts, together with the shared feed
    // pipe.
    EXPECT_NEAR(circuit.druckverlustKreis, zone->heizFall.druckverlust + line, 1e-9);
}

TEST_F(CircuitDesign, ARingCarriesHalfTheFlowOnEachSide)
{
    CKreisZone* ring = addZone(floor, connection, {.kind = KreisTyp::RingZuleitung, .area = 2, .spacing = 100});
    const sAnschlussFallDaten& circuit = design(600, 40);
    const double ringPipe = referenceSystem()->getRohrInnendurchmesser(true);

    // 2 m² at 100 mm are 20 m of pipe, 10 m each for ring and partner. Each has two sides of 5 m
    // with half the flow, so one side's loss counts, while the single resistance sees the whole
    // flow.
    for (const auto& [part, zeta] : {std::pair{ring, 1.0}, {ring->partner.get(), 1.5}}) {
        const sKreisFallDaten& own = part->heizFall;
        const double water = own.vorlaufTemperatur - own.spreizung / 2;
        EXPECT_NEAR(own.druckverlust,
                    berechneRohrDruckverlust2(5, own.massenstrom / 2, water, ringPipe, 0.007) +
                        berechneEinzelwiderstand(zeta, 13, own.massenstrom, water),
                    1e-9);
    }
    // Each of the ring's two outlets passes half the flow, so the fitting's loss is that of half
    // the flow.
    const double flow = berechneVolumenstromMittel(circuit.massenstrom / 2, 40, circuit.spreizung);
    EXPECT_NEAR(circuit.druckverlustArmatur, berechneKvDruckverlust(flow, 1.2), 0.05);
    EXPECT_EQ(connection->zuleitungsLaenge, 20);
}

TEST_F(CircuitDesign, OnlyARegisterBehindAnotherHasConnectorLosses)
{
    CKreisZone* first = addZone(floor, zone, {.area = 2, .spacing = 100});
    CKreisZone* second = addZone(floor, first, {.area = 2, .spacing = 100});
    for (CKreisZone* module : {first, second}) {
        module->moduleInt = DruckverlustModell::Register;
        module->moduleValues = {160, 2, 0, 0};
    }
    design(2000, 40);
    // Both registers have the same values, but the first follows a plain zone and the second
    // follows a register.
    EXPECT_GT(second->heizFall.druckverlust, 3 * first->heizFall.druckverlust);
}

TEST_F(CircuitDesign, LengthAndPressureLimitsAreReportedAboutTheMainZone)
{
    connection->anbindelaenge = 40;
    EXPECT_THAT(calculate(), IsEmpty());
    // The zone has 80 m of pipe, so feed lengths of 40, 41 and 61 m give 120, 121 and 141 m. A
    // length over both limits is reported once, against the higher.
    connection->anbindelaenge = 41;
    EXPECT_THAT(calculate(), ElementsAre("Gesamtkreislänge von 121 m überschreitet max. Länge (max. 120 m)"));
    connection->anbindelaenge = 61;
    EXPECT_THAT(calculate(),
                ElementsAre("Gesamtkreislänge von 141 m überschreitet absolut max. einstellbare Länge (max. 140 m)"));
    EXPECT_EQ(projekt()->pruefliste[0].elementId, zone->getId());
    EXPECT_EQ(zone->anzahlMeldungen, 1);

    // Sets the results by hand and runs only the check. The list is emptied to drop earlier
    // messages, and the length goes back to 80 m so that only the pressure can be reported.
    const auto checkAt = [&](double loss) {
        projekt()->pruefliste.clear();
        connection->gesamtKreislaenge = 80;
        connection->heizFall.druckverlustArmatur = 50;
        connection->heizFall.druckverlustKreis = loss - 50;
        connection->check(Phase::Pruefen);
        return checkMessages();
    };
    // The limit is compared after rounding: 250.4 counts as 250 and passes, 250.5 counts as 251.
    EXPECT_THAT(checkAt(250.4), IsEmpty());
    EXPECT_THAT(checkAt(250.5), ElementsAre("Kreisdruckverlust im Heizfall (251 mbar) ist zu groß (max. 250 mbar)"));
}

TEST_F(CircuitDesign, APumpThatIsTooWeakIsReported)
{
    chooseCabinetSet(manifold, "PUMPE");
    connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 8};
    EXPECT_THAT(calculate(), IsEmpty());
    // 84.30 l/h: the non-return valve takes 0.2631 m, and counts twice beside 0.41157 m and the reserve of 0.1 m.
    EXPECT_NEAR(connection->heizFall.druckverlustArmatur, 26.31, 0.02);
    EXPECT_NEAR(berechnePumpenFoerderhoehe(connection->heizFall.pumpenDrehzahl, 84.30), 1.0378, 1e-3);

    // The reserve rises from 0.1 to 1 m, which lifts the head from 1.0378 to 1.9378 m, above the
    // pump's 1.25 m.
    projectData().foerderhoehenReserve = 1;
    EXPECT_THAT(calculate(), Contains("Benötigte Pumpenförderhöhe im Heizfall (1.94 m) ist zu hoch (max. 1.25 m)"));
}
