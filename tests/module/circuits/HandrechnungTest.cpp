// One room of 12 m² on the reference system at a spacing of 150 mm (80 m of pipe), worked out by hand.
//
// EN 1264-2, type A, s_u = 45 mm, λ_E = 1.2 W/(mK), D = 17 mm:  K_H = 6.7 · a_B · a_T^-1 · a_D^-0.75
// is 5.5942 without covering and 2.8512 at 0.15 m²K/W; 1/K_H is linear in the covering's resistance.

#include "module/support/DesignTest.h"

namespace {

class HandCalculation : public DesignTest
{
protected:
    HandCalculation()
    {
        connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 8};
        connection->kuehlFall = {.spreizungFest = true, .vorgegebeneSpreizung = 3};
    }

    Raum* room = addRoom("Wohnen", 4, 3, 600);
    CProElement* manifold = addManifold(40, 16);
    CKreisZone* zone = addZone(addSurface(room), manifold, {.area = 12, .spacing = 150});
    CKreisEingang* connection = zone->getKreisEingang();
};

} // namespace

TEST_F(HandCalculation, Heating)
{
    EXPECT_THAT(calculate(), testing::IsEmpty());

    const sKreisFallDaten& surface = zone->heizFall;
    EXPECT_NEAR(surface.kH, 3.4083, 1e-4);                     // covering 0.10
    EXPECT_NEAR(surface.uebertemperaturInnen, 15.6609, 1e-4);  // 8 / ln(20 / 12)
    EXPECT_NEAR(surface.waermestromdichte, 53.377, 1e-3);      // K_H · Δθ_H
    EXPECT_NEAR(surface.oberflaechenTemperatur, 25.086, 1e-3); // 20 + (q / 8.92)^(1 / 1.1)

    const sAnschlussFallDaten& circuit = connection->heizFall;
    EXPECT_NEAR(circuit.leistung, 640.52, 0.01);
    EXPECT_NEAR(circuit.leistungNachUnten, 139.35, 0.01); // 12 · q · R_o / R_u with 0.1265 + 0.10 and 1.0411
    EXPECT_NEAR(circuit.massenstrom, 83.757, 1e-3);       // (640.52 + 139.35) / (8 · 1.16389)
    EXPECT_NEAR(circuit.geschwindigkeit, 0.1764, 1e-4);   // 13 mm at 36 °C
    EXPECT_NEAR(circuit.reynoldszahl, 3161.8, 0.1);
    EXPECT_NEAR(circuit.druckverlustKreis, 41.157, 1e-3); // λ = 0.04325
    EXPECT_DOUBLE_EQ(circuit.druckverlustArmatur, 4.9);   // kvs 1.2
    EXPECT_DOUBLE_EQ(connection->gesamtKreislaenge, 80);
    EXPECT_NEAR(connection->wasserinhalt, 10.619, 1e-3);

    // The only circuit needs kv = 0.08376 / √0.0049 = 1.2: the valve stays fully open.
    EXPECT_EQ(connection->getVentileinstellungText(kHeating, true, true), "6 (1.4 l/min)");
    EXPECT_NEAR(manifoldData(manifold).heizFall.leistungGesamt, 779.87, 0.01);
    EXPECT_NEAR(manifoldData(manifold).heizFall.druckdifferenz, 41.157 + 4.9, 1e-3);
    EXPECT_EQ(connection->kuehlFall.massenstrom, 0);
}

TEST_F(HandCalculation, Cooling)
{
    switchOnCooling(room, 250);
    EXPECT_THAT(calculate(), testing::IsEmpty());

    const sKreisFallDaten& surface = zone->kuehlFall;
    EXPECT_NEAR(surface.kH, 2.7497, 1e-4);                   // a cooled floor adds 0.0613 to the covering
    EXPECT_NEAR(surface.uebertemperaturInnen, 8.4110, 1e-4); // 3 / ln(10 / 7)
    EXPECT_NEAR(surface.waermestromdichte, 23.127, 1e-3);
    EXPECT_NEAR(surface.oberflaechenTemperatur, 22.442, 1e-3); // 26 - q / 6.5

    const sAnschlussFallDaten& circuit = connection->kuehlFall;
    EXPECT_NEAR(circuit.leistung, 277.53, 0.01);
    EXPECT_NEAR(circuit.leistungNachUnten, 46.30, 0.01); // 12 · (q · 0.2485 + 24 - 26) / 0.9711
    EXPECT_NEAR(circuit.massenstrom, 92.744, 1e-3);
    EXPECT_NEAR(circuit.reynoldszahl, 2412.2, 0.1);
    EXPECT_NEAR(circuit.druckverlustKreis, 54.483, 1e-3); // λ = 0.04693
    EXPECT_DOUBLE_EQ(circuit.druckverlustArmatur, 6.0);
    EXPECT_EQ(connection->getVentileinstellungText(kCooling, true, true), "6 (1.5 l/min)");
}

TEST_F(HandCalculation, AFreeSpreadGivesTheRequiredOutput)
{
    connection->heizFall.spreizungFest = false;
    // A lower limit of 0 is no limit, and not a spread at which nothing flows.
    for (const double smallest : {5.0, 0.0}) {
        projectData().heizen.minSpreizung = smallest;
        designRoom(room);
        calculate();

        // 12 · 3.4083 · σ / ln(20 / (20 - σ)) = 600 W at σ = 9.616 K
        EXPECT_NEAR(connection->heizFall.spreizung, 9.616, 0.05) << smallest;
        EXPECT_NEAR(connection->heizFall.leistung, 600, 1.5) << smallest;
    }
}

TEST_F(HandCalculation, TheValveOfAShorterCircuitTakesUpTheDifference)
{
    CKreisEingang* shorter =
        addZone(addSurface(addRoom("Flur", 3, 2)), manifold, {.area = 6, .spacing = 150})->getKreisEingang();
    shorter->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 8};
    calculate();

    // 41.88 kg/h run laminar through 40 m and lose 4.82 mbar; kv = 0.04188 / √0.04124 = 0.206 is just above setting 2.
    EXPECT_NEAR(shorter->heizFall.druckverlustKreis, 4.82, 0.01);
    EXPECT_EQ(shorter->getVentileinstellungText(kHeating, false, false), "2,5");
}

// Along one surface the water cools exponentially over the area, so parts of it in series or side by side give what one
// zone of their area gives. Side by side each takes the whole spread and a share of the flow by its area.
TEST_F(HandCalculation, ZonesOfOneSurfaceShareItsOutputInSeriesAndSideBySide)
{
    for (const bool sideBySide : {false, true}) {
        RaumBauteil* floor = addSurface(addRoom(sideBySide ? "Kind" : "Gast", 4, 3, 600));
        CKreisZone* first = addZone(floor, manifold, {.area = 8, .spacing = 150});
        CKreisEingang* circuit = first->getKreisEingang();
        CKreisZone* second =
            addZone(floor, sideBySide ? static_cast<CProElement*>(circuit) : first, {.area = 4, .spacing = 150});
        circuit->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 8};
        calculate();
        SCOPED_TRACE(sideBySide ? "side by side" : "in series");

        ASSERT_NEAR(first->heizFall.kH, 3.4083, 1e-4);
        EXPECT_NEAR(circuit->heizFall.leistung, 640.52, 0.005 * 640.52);
        EXPECT_NEAR(circuit->heizFall.leistungNachUnten, 139.35, 0.005 * 139.35);
        EXPECT_NEAR(circuit->heizFall.massenstrom, 83.757, 0.005 * 83.757);
        if (sideBySide) {
            EXPECT_NEAR(first->getMassgebendenFallWert(kHeating), 55.838, 0.005 * 55.838);
            EXPECT_NEAR(second->getMassgebendenFallWert(kHeating), 27.919, 0.005 * 27.919);
            EXPECT_EQ(second->heizFall.vorlaufTemperatur, 40);
        }
    }
}
