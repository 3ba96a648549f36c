/*
 * Checks how one floor of a room works out its area, covering, insulation, plates and share of the
 * heating output. The fixture supplies a 5 by 4 room with its floor; the tests change the floor,
 * its zones or its system and compare what they then report. Several tests depend on the order of
 * their steps, because an entry stays in force until another one displaces it.
 */
#include "koravel/ProjektDatei.h"
#include "koravel/StListeManager.h"
#include "koravel/elements/VarTabelle.h"
#include "model/GemerkteAuswahl.h"
#include "model/catalogue/Flaechenanteile.h"
#include "module/support/DesignTest.h"
#include "module/support/MaterialList.h"

namespace {

class RaumbauteilTest : public DesignTest
{
protected:
    /// The covering entered last outlives the project.
    ~RaumbauteilTest() override { data().setBelagWiderstandText("DIN"); }

    // The area is given per piece and multiplied by the count before it is deducted: area 1 and
    // count 2 take 2 off the floor's 5 × 4, leaving 18.
    static void addOpening(CProElement* surface, double area, int count)
    {
        auto* opening = surface->createChild<RaumBauteil>();
        opening->setArt(RaumbauteilArt::Aussenfenster);
        opening->flaeche = area;
        opening->anzahl = count;
    }

    // Looks the data up from floor on every call, so it follows when a test reads the project anew
    // and assigns floor again.
    CElexFKHRaumbauteil& data() const { return surfaceData(floor); }

    Raum* room = addRoom("Wohnen", 5, 4, 1000);
    RaumBauteil* floor = addSurface(room);
};

TEST_F(RaumbauteilTest, FloorTakesTheRoomsMeasuresUntilTheUserGivesOthers)
{
    addOpening(floor, 1, 2);
    EXPECT_EQ(data().getLaenge(), 5);
    EXPECT_EQ(data().getBreite(), 4);
    EXPECT_EQ(data().getFlaeche(), 18);
    EXPECT_EQ(data().getUmfang(), 18);

    data().setLaenge(3);
    EXPECT_EQ(data().getFlaeche(), 3 * 4 - 2);

    // An entered area counts as it stands, without deducting the openings. The expected perimeter
    // fits a rectangle over the room's width: 24 / 4 = 6 and 2 × (6 + 4) = 20.
    data().setLaenge(0);
    data().setFlaeche(24);
    EXPECT_EQ(data().getFlaeche(), 24);
    EXPECT_EQ(data().getLaenge(), 0);
    EXPECT_DOUBLE_EQ(data().getUmfang(), 20);
    data().umfangCad = 31;
    EXPECT_EQ(data().getUmfang(), 31);

    // One measure alone does not displace the entered area; length and width together do, giving 2
    // × 3 less 2 = 4. The perimeter is then 2 × (2 + 3) = 10 and no longer the 31 set above.
    data().setLaenge(2);
    EXPECT_EQ(data().getFlaeche(), 24);
    data().setBreite(3);
    EXPECT_EQ(data().getFlaeche(), 2 * 3 - 2);
    EXPECT_EQ(data().getUmfang(), 10);

    addOpening(floor, 50, 1);
    EXPECT_EQ(data().getFlaeche(), 0);
    EXPECT_EQ(surfaceData(addSurface(room)).getFlaeche(), 0) << "a second floor does not cover the room";
}

TEST_F(RaumbauteilTest, WallIsLaidOverItsInnerLengthAndTheRoomsHeight)
{
    RaumBauteil* wall = addSurface(room, RaumbauteilArt::Aussenwand);
    EXPECT_EQ(surfaceData(wall).getFlaeche(), 5 * 2.5);

    // A wall entered with the same 4.4 is expected to count as 4 × 2.5 = 10, while 3.0 counts as
    // it is: 3 × 2.5 = 7.5. An entered 0.0 gives no area and does not fall back to the room's 5 m.
    room->bodenLaenge = 4.4;
    for (const auto& [outer, area] : {std::pair{4.4, 10.0}, {3.0, 7.5}, {0.0, 0.0}}) {
        wall->breite.setValue(outer);
        EXPECT_EQ(surfaceData(wall).getFlaeche(), area);
    }
}

TEST_F(RaumbauteilTest, CoveringIsANumberTheStandardValueOrAVariable)
{
    projekt()->getVarTabelle('R')->setVarName(3, "Parkett");
    projekt()->getVarTabelle('R')->setVarValue(3, 0.07);
    // A decimal comma is accepted and the value is rounded to two places, 0,127 to 0.13. Empty or
    // unknown text counts as 0, and R3 means entry 3 of the variable table 'R'. R3 has to stay
    // last, since the system key and the next floor are checked against it.
    const struct
    {
        const char* entered;
        double resistance;
        const char* variable;
    } cases[] = {{"din", 0.1, "DIN"}, {"0,127", 0.13, ""}, {"", 0, ""}, {"Teppich", 0, ""}, {"R3", 0.07, "Parkett"}};
    for (const auto& [entered, resistance, variable] : cases) {
        data().setBelagWiderstandText(entered);
        EXPECT_DOUBLE_EQ(data().getBelagWiderstand(), resistance) << entered;
        EXPECT_EQ(data().getBelagWiderstandVariable(), variable);
    }
    EXPECT_TRUE(data().getSystemKey().contains(":100:Parkett= 0.07:")) << data().getSystemKey().toStdString();

    RaumBauteil* next = roomData(room).neuesRaumbauteil(RaumbauteilArt::Fussboden);
    EXPECT_EQ(surfaceData(next).getBelagWiderstandText(), "R3");

    data().belagWiderstand.assign("auto");
    EXPECT_EQ(data().getBelagWiderstand(), 0.1);
    EXPECT_EQ(data().belagWiderstand.getText(), "DIN");

    data().setBauteilElementId(0);
    EXPECT_EQ(data().getBelagWiderstandVariable(), "");
}

TEST_F(RaumbauteilTest, OnlyAnOlderFileHasItsLastSavedCadKeyMadeTheKey)
{
    const int id = floor->getId();
    const QByteArray file = writeProjekt();
    for (const auto& [version, key] : {std::pair{"6866", "2A"}, {"6865", "1F"}}) {
        QByteArray older = file;
        const QByteArray current = QByteArray::number(CHtProjekt::kDateiVersion);
        // The search starts at hostVersion, so the same digits further up stay as they are. The
        // two versions lie on either side of the limit: with 6865 the last saved key 1F replaces
        // 2A, with 6866 it does not.
        older.replace(older.indexOf(current, older.indexOf("hostVersion")), current.size(), version);
        CString error;
        ASSERT_TRUE(readProjekt(older, error));
        floor = findElementById<RaumBauteil>(id);
        saveElementCADKey(floor, "2A");
        saveElementLastSavedCADKey(floor, "1F");
        data().afterLoad();
        EXPECT_EQ(getElementCADKey(floor), key);
    }
}

TEST_F(RaumbauteilTest, InsulationFollowsTheNeighbourUnlessItIsChosen)
{
    floor->nachbarArt = NachbarArt::Erdreich;
    calculate();
    EXPECT_EQ(data().getDaemmungText(true), "e1");
    EXPECT_EQ(data().getTemperaturGegenseite(kHeating), projekt()->getErdreichTemperatur());
    EXPECT_EQ(data().getTemperaturGegenseiteText(kCooling), "20.0");

    // The entered temperature must survive the change from e1 to e3, which keeps the kind of
    // neighbour, but not the change to u2, which brings in 6 instead.
    data().setTemperaturGegenseite("3,5", kHeating);
    EXPECT_TRUE(data().setDaemmungText("E3", true));
    EXPECT_EQ(data().getTemperaturGegenseite(kHeating), 3.5);
    EXPECT_TRUE(data().setDaemmungText("u2", true));
    calculate();
    EXPECT_EQ(data().getDaemmungText(false), "u2");
    EXPECT_EQ(data().getTemperaturGegenseite(kHeating), 6);

    for (const char* refused : {"x1", "u3", "7"})
        EXPECT_FALSE(data().setDaemmungText(refused, false)) << refused;
    int kind = 0;
    int option = 0;
    // The refused texts left the remembered choice alone. It is still u2, with options counted
    // from 0, hence 1.
    EXPECT_TRUE(getGemerkteAuswahl(referenceSystem(), kind, option));
    EXPECT_EQ(std::pair(kind, option), std::pair(DaemmFall::Unbeheizt, 1));

    data().setDaemmungText("e3", false);
    data().setDaemmungText("", false);
    calculate();
    EXPECT_EQ(data().getDaemmungText(false), "e1");
    EXPECT_EQ(data().daemmOption, 0);

    destroyElement(referenceSystem());
    EXPECT_FALSE(data().setDaemmung(DaemmFall::Gleichartig, 0));
    data().checkReferences();
    EXPECT_EQ(data().bauteilElementId, 0);
}

TEST_F(RaumbauteilTest, SharesAreaAndOutputOutAfterWhatIsFixed)
{
    CKreisZone* fixedOutput = addZone(floor, nullptr, {.area = 3, .output = 300});
    CKreisZone* fixedArea = addZone(floor, nullptr, {.area = 4});
    addZone(floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 3});
    CKreisZone* rest = addZone(floor, nullptr);
    data().fallDatenHeizen.leistung = 1000;

    // Of the 20 m² the other zones take 3 + 4 + 3, so the open one gets 10. The fixed 300 leaves
    // 700 of the output for 4 + 10 m², or 50 per m²: 200 and 500. The blind area gets no share.
    data().verteileAufKreiszonen(kHeating, Verteilung::NurMarkieren);
    EXPECT_EQ(rest->flaeche, 10);
    EXPECT_EQ(rest->heizFall.sollLeistung, 500);
    EXPECT_EQ(fixedArea->heizFall.sollLeistung, 200);
    EXPECT_EQ(fixedOutput->heizFall.sollLeistung, 300);
    EXPECT_EQ(data().getFlaecheOhneBlindflaechen(), 17);
    EXPECT_EQ(data().getFlaecheOhneFesteZonen(), 10);

    // Now the fixed 300 exceeds the whole output, and the areas add up to 3 + 15 + 3 = 21 out of
    // 20. Both remainders stop at zero instead of turning negative.
    data().fallDatenHeizen.leistung = 100;
    fixedArea->flaeche = 15;
    data().verteileAufKreiszonen(kHeating, Verteilung::NurMarkieren);
    EXPECT_EQ(rest->flaeche, 0);
    EXPECT_EQ(fixedArea->heizFall.sollLeistung, 0);
    EXPECT_THAT(calculate(), testing::Contains("Verlegefläche (20.0 m²) ist kleiner als die Summe der "
                                               "Kreiszonen-Flächen (21.0m²)."));
}

TEST_F(RaumbauteilTest, RecalculatesOnlyTheZonesThatNeedIt)
{
    CProElement* manifold = addManifold(40);
    CKreisZone* zone = addZone(floor, manifold);
    addZone(floor, manifold);
    // Each call also does the work that it counts, so a second call without a change in between
    // finds nothing to do.
    const auto recalculated = [&] {
        return roomData(room).verteileLeistung(kHeating, Verteilung::GeaenderteBerechnen);
    };
    EXPECT_EQ(recalculated(), 2);
    EXPECT_EQ(recalculated(), 0);
    EXPECT_EQ(roomData(room).verteileLeistung(kHeating, Verteilung::AlleBerechnen), 2);

    zone->getKreisEingang()->heizFall.spreizung = 1;
    EXPECT_EQ(recalculated(), 1);
    referenceSystem()->letztesErlaubtesRaster = zone->systemIndex - 1;
    EXPECT_EQ(recalculated(), 2);
}

TEST_F(RaumbauteilTest, PlatesLaidRoomByRoomCountCircuitsAndNotZones)
{
    CProElement* manifold = addManifold();
    // One zone is connected behind the other, so these two form a single circuit; the next zone
    // makes the second.
    addZone(floor, addZone(floor, manifold));
    addZone(floor, manifold);
    addZone(floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 3});
    const AnteilFlaeche area = data().getAnteilFlaeche();
    EXPECT_EQ(area.kreise, 2);
    EXPECT_EQ(area.blindflaeche, 3);
    EXPECT_TRUE(data().getArtikelSet().empty()) << "a wet system has no plates";

    data().setBauteilElementId(sampleSystem("TROCKEN", "TROCKENPARKETT", "MV16x2")->getId());
    ASSERT_EQ(data().getBauteilElement()->getVerlegeArt(), VerlegeArt::PlattenJeRaum);
    EXPECT_GT(data().getArtikelSet().getGesamtmenge(), 0);
}

TEST_F(RaumbauteilTest, PlatesOfARoomFollowItsAreaUnlessTheyWereEntered)
{
    data().setBauteilElementId(sampleSystem("TROCKEN", "TROCKENPARKETT", "MV16x2")->getId());
    EXPECT_EQ(data().getArtikelSet()[0].menge, 20);
    room->setMasse(6, 4, 24);
    EXPECT_EQ(data().getArtikelSet()[0].menge, 24);

    // m_vonHand marks the amounts as entered, so the 30 has to outlast the reload instead of being
    // derived from the 24 m² again.
    data().artikelListe[0].menge = 30;
    data().artikelListe.m_vonHand = true;
    saveAndReload(floor);
    EXPECT_EQ(data().getArtikelSet()[0].menge, 30);
}

TEST_F(RaumbauteilTest, PlatesOfARoomGoWhenTheSystemIsLaidCircuitByCircuit)
{
    data().setBauteilElementId(sampleSystem("TROCKEN", "TROCKENPARKETT", "MV16x2")->getId());
    // Copied before the system changes, since the loop at the end needs the old records. With an
    // empty copy that loop would pass without checking anything, hence the assertion.
    const CMatArtikelListe plates = data().getArtikelSet();
    ASSERT_FALSE(plates.empty());

    data().setBauteilElementId(sampleSystem("TROCKEN", "TROCKEN30", "MV16x2")->getId());
    ASSERT_EQ(data().getBauteilElement()->getVerlegeArt(), VerlegeArt::PlattenJeKreis);
    EXPECT_TRUE(data().getArtikelSet().empty());
    CStListeManager::clear();
    data().addToMaterialList(floor);
    const Quantities listed = listedMaterial();
    for (const MatEintrag& plate : plates)
        EXPECT_FALSE(listed.contains(matGetRecordKey(plate.record))) << matGetRecordKey(plate.record).toStdString();
}

TEST_F(RaumbauteilTest, AnotherSystemKeepsAFixedSpacingAsFarAsItCan)
{
    const CKreisZone* zone = addZone(floor, addManifold(), {.spacing = 100});
    data().setBauteilElementId(sampleSystem("TROCKEN", "TROCKEN30", "MV16x2")->getId());
    EXPECT_EQ(zone->getSystemDaten().verlegeabstand, 125);
}

TEST_F(RaumbauteilTest, IsReadBackAsItWasSaved)
{
    data().setDaemmungText("a2", false);
    data().setBelagWiderstandText("0.05");
    data().setTemperaturGegenseite("29", kCooling);
    data().setFlaeche(17.5);
    data().fallDatenKuehlen.leistungVorgegeben = true;
    data().dehnfugenAusCad = false;
    data().artikelListe.add(referenceSystem()->rohr.record, 3);
    // Taken after the entries are made, because they go into the key. Worked out anew from the
    // file, it must come out the same.
    const CString key = data().systemKeyCad = data().getSystemKey();
    EXPECT_EQ(data().saveToNode()->findAttribut("rbFKH")->read().getSubStringCount(), 27);

    saveAndReload(floor);
    EXPECT_EQ(data().getSystemKey(), key);
    EXPECT_EQ(data().getCadSystemKey(), key);
    EXPECT_EQ(data().getFlaeche(), 17.5);
    EXPECT_TRUE(data().fallDatenKuehlen.leistungVorgegeben);
    EXPECT_FALSE(data().dehnfugenAusCad);
    EXPECT_EQ(data().artikelListe.getGesamtmenge(), 3);
}

} // namespace
