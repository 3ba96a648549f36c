/*
 * Checks the design of a single zone: pipe length, spacing, division into circuits, warnings, type
 * and pattern, saving. The fixture puts one zone of 10 m² on a manifold with 40 °C for heating and
 * 16 °C for cooling. Tests set its fields directly and then call the one step that derives the
 * rest, such as berechneRohrlaenge() or berechnen(); until that call the derived values are stale.
 * A zone with a follower shares pipe and area with its partner.
 */
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Zone : public DesignTest
{
protected:
    int spacing() const { return zone->getSystemDaten().verlegeabstand; }

    // berechneRohrlaenge() has to come last: it derives the partner's share and the raster ratio
    // from the fixed length.
    void fixLength(double length)
    {
        zone->rohrlaengeAnteil = length;
        zone->rohrlaengeFest = true;
        zone->berechneRohrlaenge();
    }

    int spacingFor(int output)
    {
        // Frees the spacing, or berechnen() could not choose one.
        zone->abstandFest = false;
        zone->heizFall.sollLeistung = output;
        zone->berechnen(system, kHeating);
        return spacing();
    }

    CBauteilElementFHK* system = referenceSystem();
    Raum* room = addRoom("Wohnen", 10, 6);
    RaumBauteil* floor = addSurface(room);
    CVerteilerElement* manifold = addManifold(40, 16);
    CKreisZone* zone = addZone(floor, manifold, {.area = 10, .spacing = 150, .output = 500});
};

} // namespace

TEST_F(Zone, ThePipeLengthFollowsFromAreaAndRaster)
{
    double& perSquareMetre = system->raster[zone->systemIndex].rohrProQm;
    // Without a value per square metre the spacing decides: 10 / 0.15 = 66.67 m, rounded to
    // centimetres. Otherwise 10 * 6.7 = 67 m.
    for (const auto& [value, length] : {std::pair{0.0, 66.67}, {6.7, 67.0}}) {
        perSquareMetre = value;
        zone->berechneRohrlaenge();
        EXPECT_DOUBLE_EQ(zone->rohrlaenge, length);
    }
}

TEST_F(Zone, PipeAndAreaAreSplitWithThePartner)
{
    zone->systemIndex = system->findRasterZuAbstand(200);
    zone->laenge = 4000;
    // At 200 mm, 10 m² make 50 m. The zone's 4000 mm take 4 m, and the other 46 m go to the
    // partner, which covers 46 * 0.2 = 9.2 m².
    addZone(floor, zone);
    CKreisZone& partner = *zone->partner;
    EXPECT_DOUBLE_EQ(zone->rohrlaengeAnteil, 4);
    EXPECT_DOUBLE_EQ(partner.rohrlaengeAnteil, 46);
    EXPECT_DOUBLE_EQ(partner.wirksameFlaeche, 9.2);

    // Longer than the whole pipe, so it is cut to 50 m and the partner gets nothing.
    zone->laenge = 70000;
    partner.berechneRohrlaenge();
    EXPECT_EQ(zone->rohrlaengeAnteil, 50);
    EXPECT_EQ(partner.rohrlaengeAnteil, 0);

    fixLength(30);
    EXPECT_DOUBLE_EQ(partner.rohrlaengeAnteil, 20);

    // The sum is rounded, not the parts: 123.5 gives 124. The temperature is weighted by the
    // shares: (30 * 30 + 20 * 25) / 50 = 28.
    zone->heizFall.leistungInnen = 100.25;
    partner.heizFall.leistungInnen = 23.25;
    zone->heizFall.oberflaechenTemperatur = 30;
    partner.heizFall.oberflaechenTemperatur = 25;
    EXPECT_EQ(zone->getGerundeteLeistung(kHeating), 124);
    EXPECT_DOUBLE_EQ(partner.getMittlereOberflaechentemperatur(kHeating), 28);
}

TEST_F(Zone, AFeedLineRunsThereAndBack)
{
    CKreisZone* line = addZone(floor, zone->getKreisEingang(), {.kind = KreisTyp::Zuleitung, .spacing = 100});
    line->feedAlongLength = true;
    // 5 m there and 5 m back at 100 mm cover 10 * 0.1 = 1 m².
    line->laenge = 5000;
    line->berechneRohrlaenge();
    EXPECT_DOUBLE_EQ(line->flaeche, 1);
    EXPECT_DOUBLE_EQ(line->rohrlaengeAnteil, 5);
    EXPECT_DOUBLE_EQ(line->partner->rohrlaengeAnteil, 5);

    // Now the length follows from the pipe: 7 + 5 = 12 m, half of it each way.
    line->rohrlaengeAnteil = 7;
    line->rohrlaengeFest = line->partner->rohrlaengeFest = true;
    line->berechneRohrlaenge();
    EXPECT_DOUBLE_EQ(line->laenge, 6000);
    EXPECT_DOUBLE_EQ(line->flaeche, 1.2);
}

TEST_F(Zone, AFixedLengthScalesTheOutputOrChoosesAnotherRaster)
{
    // 1.1 times the 66.67 m still keeps the raster.
    fixLength(73.33333);
    EXPECT_EQ(spacing(), 150);
    EXPECT_DOUBLE_EQ(zone->rasterVerhaeltnis, 1.1);

    // 10 / 90 asks for about 111 mm, so 100 mm is taken, and its 100 m give the ratio 90 / 100.
    fixLength(90);
    EXPECT_EQ(spacing(), 100);
    EXPECT_DOUBLE_EQ(zone->rasterVerhaeltnis, 0.9);

    zone->rohrlaengeFest = false;
    zone->berechneRohrlaenge();
    EXPECT_EQ(zone->rasterVerhaeltnis, 1);

    zone->flaeche = 0;
    fixLength(90);
    EXPECT_EQ(zone->rasterVerhaeltnis, 1);
    EXPECT_EQ(spacing(), 100) << "no area asks for no spacing";
}

TEST_F(Zone, TakesTheWidestSpacingThatGivesTheOutput)
{
    // At the smallest spread, 17.38 K of excess temperature give 592 W at 150 mm and about 520 W at 200 mm.
    EXPECT_EQ(spacingFor(100), 300);
    EXPECT_EQ(spacingFor(570), 150);
    // Out of reach, so the narrowest allowed spacing is taken; entry 1 of the raster is 100 mm.
    EXPECT_EQ(spacingFor(5000), 50);
    system->erstesErlaubtesRaster = 1;
    EXPECT_EQ(spacingFor(5000), 100);

    manifold->setVorlaufTemperatur(70, kHeating);
    EXPECT_EQ(spacingFor(5000), 300) << "the surface is at its limit already";
}

TEST_F(Zone, ForItsMaximumOutputTakesTheNarrowestSpacingThatKeepsTheLimit)
{
    // The wanted output no longer counts; a narrower spacing gives more, until the surface limit
    // forbids it.
    zone->heizFall.maxLeistung = true;
    EXPECT_EQ(spacingFor(0), 50);

    // With the largest spread, 60 °C are 25.5 K of excess temperature: 100 W/m² need a K_H of 3.92 or less.
    manifold->setVorlaufTemperatur(60, kHeating);
    EXPECT_EQ(spacingFor(0), 100);
}

TEST_F(Zone, IsDividedUntilItsCircuitsKeepTheLimits)
{
    // 333 m of pipe; a circuit may have 120 m, of which the connection line takes 10.
    zone->flaeche = 50;
    zone->heizFall.sollLeistung = 2002;
    // Three circuits would need 111 m each against 110, so there are four, and 2002 / 4 = 500.5 W
    // is rounded up.
    zone->teileInKreiseAuf(system, kHeating);

    ASSERT_EQ(manifold->getChildCount(), 4);
    for (const CKreisZone* part : floor->children<CKreisZone>()) {
        EXPECT_EQ(part->flaeche, 12.5);
        EXPECT_EQ(part->heizFall.sollLeistung, 501);
    }
}

TEST_F(Zone, DivisionEndsAtOneSquareMetreAndForAnAbsurdArea)
{
    zone->getKreisEingang()->anbindelaenge = 115;
    zone->flaeche = 3.5;
    // No circuit can keep this limit, so only the minimum area ends the division: 3 parts have
    // 1.17 m² each, 4 have 0.875.
    system->maxDruckverlust = 0;
    zone->teileInKreiseAuf(system, kHeating);
    EXPECT_EQ(floor->getChildCount(), 1) << "the rest of the circuit leaves no room";

    zone->getKreisEingang()->anbindelaenge = 0;
    zone->teileInKreiseAuf(system, kHeating);
    EXPECT_EQ(floor->getChildCount(), 4);
    EXPECT_EQ(zone->wirksameFlaeche, 0.875);

    zone->flaeche = 1e12;
    zone->teileInKreiseAuf(system, kHeating);
    EXPECT_EQ(floor->getChildCount(), 4);
    EXPECT_EQ(zone->flaeche, 1e12);
}

TEST_F(Zone, WarnsOfSurfaceTemperatureHeatFluxAndFlowTemperature)
{
    switchOnCooling(room, 200);
    calculate();
    const auto warnings = [&] {
        projekt()->pruefliste.clear();
        zone->check(Phase::Pruefen);
        return checkMessages();
    };
    system->raster[zone->systemIndex].grenzkurve9K[kHeating].fill(90);
    system->raster[zone->systemIndex].grenzkurve15K[kHeating].fill(160);
    zone->heizFall.oberflaechenTemperatur = 29.1;
    // One above the limit of 90 gives no warning yet.
    zone->heizFall.waermestromdichte = 91;
    EXPECT_THAT(warnings(), IsEmpty());

    zone->heizFall.waermestromdichte = 92.5;
    zone->kuehlFall.oberflaechenTemperatur = 17.5;
    system->maxVorlaufHeizen = 38;
    system->minVorlaufKuehlen = 17;
    EXPECT_THAT(warnings(), ElementsAre("Grenzleistung im Heizfall wird um 2.5 W überschritten",
                                        "Maximale Vorlauftemperatur im Heizfall wird um 2.0K überschritten",
                                        "Oberflächen-Grenztemperatur im Kühlfall wird um 0.5 K überschritten",
                                        "Minimale Vorlauftemperatur im Kühlfall wird um 1.0K unterschritten"));
    EXPECT_EQ(projekt()->pruefliste.back().modul, Modul::Kuehlen);

    // An edge zone is held to the other curve, 160, so its heat flux passes.
    zone->kreisTyp = KreisTyp::Randzone;
    EXPECT_EQ(warnings().size(), 3);
    zone->anbinden(nullptr);
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(Zone, IsShownAsItsPlaceAndFactorMakeIt)
{
    CKreisZone* edge = addZone(floor, manifold, {.kind = KreisTyp::Randzone});
    EXPECT_EQ(edge->getTypName(), "R Wohnen");
    edge->anbinden(zone);
    EXPECT_EQ(edge->getKreisTypName(), "integrierte Randzone");

    edge->setKreisTypAusSchluessel("z");
    // An unknown key leaves the type as it is.
    edge->setKreisTypAusSchluessel("?");
    EXPECT_EQ(edge->getKreisTypKuerzel(true), "Z");
    edge->laengenFaktor = 0.5;
    EXPECT_EQ(edge->getKreisTypKuerzel(false), "ZD");
}

TEST_F(Zone, TakesOnlyPatternsThatTheSystemAllows)
{
    EXPECT_TRUE(zone->setVerlegemuster("dm", false));
    EXPECT_FALSE(zone->setVerlegemuster("F", true));
    system->systemFlags |= SystemFlag::Maeander;
    // A refused pattern leaves the earlier one in force.
    EXPECT_FALSE(zone->setVerlegemuster("S", true));
    EXPECT_EQ(zone->getVerlegemusterText(false), "DM");
    EXPECT_TRUE(zone->getSystemKey().contains(":4:150"));
}

TEST_F(Zone, OutsideTheTreeGivesNeutralAnswers)
{
    // There is no room, system or connection above it, so these calls have to manage without them.
    CKreisZone loose;
    EXPECT_EQ(loose.getSystemDaten().verlegeabstand, 0);
    EXPECT_EQ(loose.getKreisNummer(), "00");
    EXPECT_EQ(loose.getSystemKey(), "");
    EXPECT_EQ(loose.getVorlaufTemperatur(kHeating), 45);
    EXPECT_EQ(loose.getVerteiler(), nullptr);
    EXPECT_FALSE(loose.addToMaterialList());
}

TEST_F(Zone, WithoutABuildUpIsDesignedToNothing)
{
    // Leaves results that the second run has to clear.
    calculate();
    surfaceData(floor).setBauteilElementId(0);
    EXPECT_THAT(calculate(), IsEmpty());
    EXPECT_EQ(zone->getGerundeteLeistung(kHeating), 0);
    EXPECT_EQ(zone->getKreisEingang()->heizFall.massenstrom, 0);
}

TEST_F(Zone, IsSavedWithItsPartnerAndItsModule)
{
    addZone(floor, zone);
    // Saved with four decimals.
    zone->laengenFaktor = 0.123456;
    zone->cadText = "a:b";
    zone->modulTabelle = moduleCeilingSystem()->getTabelle("Modulabmessungen");
    zone->modulDatensatz = matFindRecord("M1000x600");
    zone->kuehlFall.maxLeistung = true;
    zone->partner->rohrlaengeFest = true;
    const CMatTable* table = zone->modulTabelle;
    // The number of fields is part of the file format.
    EXPECT_EQ(zone->saveToNode()->findAttribut("GD")->felder.size(), 33);

    saveAndReload(zone, floor);
    EXPECT_EQ(zone->laengenFaktor, 0.1235);
    EXPECT_EQ(zone->cadText, "a:b");
    EXPECT_EQ(zone->modulTabelle, table);
    EXPECT_EQ(zone->modulDatensatz, matFindRecord("M1000x600"));
    EXPECT_TRUE(zone->kuehlFall.maxLeistung);
    // The partner lies beside the zone on the floor, not below it.
    EXPECT_FALSE(zone->hasChildren());
    ASSERT_NE(zone->partner, nullptr);
    EXPECT_TRUE(zone->partner->rohrlaengeFest);
    EXPECT_EQ(zone->partner->getParent(), floor);
    EXPECT_EQ(zone->partner->getKreisEingang(), zone->getKreisEingang());
}
