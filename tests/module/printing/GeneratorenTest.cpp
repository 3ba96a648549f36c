/*
 * Checks the trees that the list generators fill, before a layout is involved. The tests set
 * results, marks or active cases on the varied design, print one list and compare selected keys of
 * selected nodes. Expected figures come from the design's areas and lengths, so a change to the
 * design moves numbers in many tests at once. In the compared rows "?" stands for a missing key,
 * while an empty text or "-" is a value that the generator wrote.
 */
#include "module/printing/DrucklistenTest.h"

#include "circuits/connections/Tichelmann.h"
#include "ombrell/Katalog.h"
#include "printing/Generatoren.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// Sets these two values of one case only; the other case and the pressure losses keep what they
// had.
void setFlow(CKreisEingang& circuit, bool cooling, double massFlow, double spread)
{
    circuit.getFallDaten(cooling).massenstrom = massFlow;
    circuit.getFallDaten(cooling).spreizung = spread;
}

// Covers both parts of the room list: the rooms with their surfaces and zones, and the totals
// behind them.
TEST_F(DrucklistenTest, RoomListShowsSurfacesAndZones)
{
    sKreisFallDaten& maximal = zoneOf(design.hall, 2)->heizFall;
    // Assigning the whole block resets the values not named here. The 266.5 appears below as 267.
    maximal = {.leistungFest = true, .maxLeistung = true, .leistungInnen = 266.5};
    const CDataTree tree = print("Raumliste");
    const CDataTree hall = at(tree, {0, 0, 0});

    // Both parts carry the title, in red for heating; the cooling lists use blue.
    EXPECT_EQ(rows(tree, "GESAMTTITEL"), QStringList(2, "<font color=#ff0000>Raumliste im Heizfall"));
    EXPECT_EQ(cells(hall, "RInfo RInfo1"), "1 Flur, 20°C, Raumthermostat 230 V|1 Flur, θ20");
    EXPECT_THAT(rows(hall, "RBau SysBau OR aTemp LB LL LFI H/K Phi*"),
                ElementsAre("FB|FBH01|0.10|20.0|2.00|5.00|5.00|Heiz.|300"));
    // 1 m² and 6 m² at 10 cm make one circuit of 70 m; 7 m² at 20 cm take 35 m.
    EXPECT_THAT(rows(at(hall, {0}), "KTyp VM StrNr LFl VAb KrL KrzL AnbL"),
                ElementsAre("Z|-|1.1-01|1.00|10.0|70.0|10.0|60.0", "A|S|1.1-02|7.00|20.0|35.0|35.0|0.0",
                            "BF|-||2.00|0.0|?|?|?"));
    EXPECT_EQ(cells(at(hall, {0, 1}), "Phi* PhiI"), "267|267");
    EXPECT_EQ(keysOf(at(hall, {0, 0})),
              "OR DTyp KTyp VM StrNr LB LL LFl VAb Spr spezL OTemp Phi* PhiI PhiA SysBau KrL KrzL AnbL");

    // The 83 m² are the 81 m² of the zones and the 2 m² without pipe, which the hall shows as its
    // "BF" row.
    EXPECT_EQ(cells(at(tree, {1, 0}), "ZusHZR SLFl"), "Summe (10 Heizkreiszonen in 5 Räumen):|83.00");
    EXPECT_THAT(rows(at(tree, {1, 0}), "GRPNAME FBH"), ElementsAre("Flächensysteme|FBH01", "|WH01", "|DH01"));
    EXPECT_THAT(at(tree, {1, 0, 0}).value("FlSys").split(u'\n'),
                ElementsAre(referenceSystem()->getName(), "maximale Kreislänge=120 m, maximaler Druckverlust=250 mbar",
                            "Verteilerschrank-Set: Verteiler mit Voreinstellung im Unterputzschrank", "",
                            "Rohr mit Tackernadeln auf einer Verbundplatte, im Nassestrich"));
}

TEST_F(DrucklistenTest, RoomListTakesMarkedRoomsOfItsCaseAndPassesOnTheirRemarks)
{
    // Living, office and studio are the cooled rooms, so without the office's mark two of them
    // remain.
    design.office->druckMarke = false;
    user.messages.clear();
    EXPECT_THAT(rows(at(print("Raumliste", kCooling), {0, 0}), "RInfo1"),
                ElementsAre("3 Wohnen, θ26", "5 Atelier, θ26"));
    EXPECT_TRUE(user.saw("Tragwerksplanung"));

    // The remark belongs to the studio. Messages are cleared before each print, so that an earlier
    // remark cannot pass for a new one.
    design.studio->druckMarke = false;
    user.messages.clear();
    print("Raumliste", kCooling);
    EXPECT_THAT(user.messages, testing::IsEmpty());
}

// A zone that feeds another is passed twice, once in the flow and once in the return, with half
// its area and length each time.
TEST_F(DrucklistenTest, DetailedStrandListFollowsTheWaterThroughTheZones)
{
    const CDataTree tree = print("detailliert");
    const CDataTree first = at(tree, {0, 0, 0, 0});
    const CDataTree tichelmann = at(tree, {0, 1, 0, 0});

    EXPECT_EQ(tree.children().size(), 3u);
    EXPECT_EQ(cells(at(tree, {0, 0}), "VerBez VorTemp SprKmin AnzAn AnzHK Ages"), "Wohnhaus|35.0|5.0|5|1|35.0");
    EXPECT_EQ(keysOf(first), "VAR1 VAR2");
    // The hall's feed line of 1 m² and 10 m is split into two rows of 0.50 m² and 5 m around the
    // bath's 60 m: 5 + 60 + 5 = 70 m.
    EXPECT_THAT(rows(first, "VAR1 VAR2 VAR4 VAR5"),
                ElementsAre("?|2 Bad|0.0|70.0", "?|1/01 Kreiszone Vorlauf|0.50|5.0", "?|2/01 Kreiszone |6.00|60.0",
                            "?|1/01 Kreiszone Rücklauf|0.50|5.0"));
    EXPECT_EQ(keysOf(tichelmann), "VAR1 VAR2 VAR3 VAR4 VAR5 VAR6 VAR7 VAR8 VAR9 VAR10 VAR11 VAR12 VAR13 VAR14 VAR15 "
                                  "VAR16 VAR17 ABGLEICH ABGLEICH_KOMBI");
    // The branch has 102 m, 100 m in the zone and 2 m of its own feed line.
    EXPECT_THAT(rows(tichelmann, "VAR1 VAR2 VAR5 VAR12").first(2),
                ElementsAre("VA01|Büro|102.0|?", "?|4/01 A Büro |100.0|?"));

    EXPECT_THAT(rows(at(tree, {1, 0}), "VAR4"),
                ElementsAre("maximaler R-Wert: 150 Pa/m", "maximale Geschwindigkeit: 2.0 m/s"));
    // Flow lengths stand in VAR3 and return lengths in VAR9. The return of each branch starts one
    // row later than its flow, so the last row has a return length only.
    EXPECT_THAT(rows(at(tree, {1, 0, 1}), "VAR1 VAR3 VAR9"),
                ElementsAre("Vorlauf|4.0|?", "VA01|?|1.0", "VA02|5.0|2.0", "VA03|6.0|?", "?|?|3.0"));
}

TEST_F(DrucklistenTest, CompactStrandListLeavesOutWhatTheCaseDoesNotServe)
{
    // After these two lines the living room is the only cooled room.
    roomData(design.office).setActive(Modul::Kuehlen, false);
    roomData(design.studio).setActive(Modul::Kuehlen, false);
    chooseCabinetSet(design.houseManifold, "PUMPE");
    for (CKreisEingang* circuit : design.houseManifold->children<CKreisEingang>())
        setFlow(*circuit, kCooling, 0, 0);
    // With no flow left in the circuits or at the manifold there is no return temperature or
    // spread to work out, and "-" is printed instead.
    manifoldData(design.houseManifold).kuehlFall = {};
    EXPECT_EQ(cells(at(print("kompakt", kCooling), {0, 0}), "RTemp SprKmit VVer"), "-|-|0.0");

    // A spread of 3 K raises the 16 °C of the flow to a return of 19 °C. In cooling the spread is
    // printed as negative.
    setFlow(*zoneOf(design.living)->getKreisEingang(), kCooling, 100, 3);
    const CDataTree tree = print("kompakt", kCooling);
    const CDataTree table = at(tree, {0, 0, 0});

    EXPECT_THAT(rows(at(tree, {0}), "VerBez RTemp SprKmit"), ElementsAre("Wohnhaus|19.0|-3.0"));
    // The office manifold serves no cooled room, so it has no row above and the Tichelmann part
    // stays empty.
    EXPECT_THAT(at(tree, {1}).children(), testing::IsEmpty());
    // The pump set turns the balancing column into one for the pump speed in U/min.
    EXPECT_EQ(cells(table, "TABK_Z3_VAR4 TABK_Z1_ABGLEICH TABK_Z3_ABGLEICH"), "m²|Auslegungsdrehzahl\nPumpe|U/min");
    // Connections of rooms that are not cooled keep their numbers and show "-", so the living
    // room's circuit is still number 04.
    EXPECT_THAT(rows(table, "VAR1 VAR2"), ElementsAre("01|-", "02|-", "03|-", "?|?"));
    // 100 kg/h at 14.5 °C, where a litre weighs 0.99897 kg
    EXPECT_THAT(rows(at(table, {3}), "VAR1 VAR2 VAR4 VAR6 VAR7"), ElementsAre("04|3 Wohnen|2.00|100.0|100.1"));
}

TEST_F(DrucklistenTest, SiteListGoesRoomByRoomWithFeedLinesLast)
{
    // The roll index counts from zero and the list from one, so 4 is printed as 5. The -1 on the
    // bath's circuit means no roll and leaves the cell empty.
    zoneOf(design.hall, 2)->getKreisEingang()->rollenIndex = 4;
    zoneOf(design.hall, 2)->verlegemuster = Verlegemuster::Maeander;
    zoneOf(design.bath)->getKreisEingang()->rollenIndex = -1;
    // The cooling catalogue is used because there the name finds the plain site list. Hall and
    // bath appear although they are not cooled: this list takes the rooms of either case.
    const CDataTree tree = print("Baustellenliste", kCooling);
    const CDataTree list = at(tree, {0, 0});

    EXPECT_THAT(rows(list, "ORTRAUMNAME ERegel ZTYP ROHRLAENGE ROHRLAENGEZ VA VA_ALLROWS ROLL_NR DKAENN").first(3),
                ElementsAre("1 Flur|1|A / M|35.0|35.0|02|02|5|g1", "?|?|Z|?|10.0|?|01||g1",
                            "2 Bad|1|A / S|70.0|60.0|01|01||g1"));
    // The list ends with a row that has no values.
    EXPECT_EQ(keysOf(list.children().back()), "");
    EXPECT_EQ(cells(list, "CNTKREISE SUMAA SUMAR"), "8 Kreise|81.00|");

    EXPECT_THAT(rows(at(tree, {1}), "LegTitel"),
                ElementsAre("Legende", "Systeme", "Wärmedämmkennzeichen", "Einzelraumregelungen", "Rollen",
                            "Kreistypen", "Verlegemuster"));
    // The floors of hall, bath, living room and office: 8 + 6 + 16 + 30 = 60 m². The 81 m² in the
    // next check include the 5 m² of wall and the 16 m² of ceiling.
    EXPECT_THAT(rows(at(tree, {1, 1}), "LEGTEXT"), Contains("FBH01   " + referenceSystem()->getName() + " (60.0 m²)"));
    EXPECT_THAT(rows(at(tree, {1, 2}), "LEGTEXT"), ElementsAre("g1   gegen beheizten Raum (81.0 m²)"));
    EXPECT_THAT(rows(at(tree, {1, 3}), "LEGTEXT"), ElementsAre("1   Raumthermostat 230 V"));
    // Only the hall's zone of 7 m² was set to the meander pattern; the other 81 - 7 = 74 m² keep
    // the spiral.
    EXPECT_THAT(rows(at(tree, {1, 6}), "LEGTEXT"),
                ElementsAre("M   Mäanderförmig (7.0 m²)", "S   Schneckenförmig (74.0 m²)"));
}

// Two equal zones are added to one ceiling and only the first gets a module record, so the
// difference in the type column comes from the record alone. The "?" at the end is the list's
// empty last row.
TEST_F(DrucklistenTest, SiteListNamesAZoneAfterItsModuleIfItHasOne)
{
    RaumBauteil* ceiling = addSurface(design.studio, RaumbauteilArt::Decke, moduleCeilingSystem());
    CKreisZone* module = addZone(ceiling, design.officeManifold, {.area = 1});
    // The table has to be set first, since the record is looked up in it.
    module->modulTabelle = matDefaultTable(moduleCeilingSystem()->getTabelle("Modulabmessungen"));
    module->modulDatensatz = matRecords(module->modulTabelle).at(0);
    addZone(ceiling, design.officeManifold, {.area = 1});

    EXPECT_THAT(rows(at(print("Baustellenliste", kCooling), {0, 0}), "ZTYP").last(3),
                ElementsAre(testing::Truly([](const CString& text) { return text.contains("modul"); }), "A / S", "?"));
}

TEST_F(DrucklistenTest, SiteListByManifoldsSumsUpEachManifold)
{
    CKreisEingang& studio = *zoneOf(design.studio)->getKreisEingang();
    // The Tichelmann takes part in the manifold's totals as one connection, with its own flow and
    // spread, next to the studio's circuit.
    setFlow(*design.tichelmann, kHeating, 100, 5);
    setFlow(studio, kHeating, 300, 9);
    // The circuit's 180 and the fitting's 20 make the 200 mbar expected for the manifold.
    studio.heizFall.druckverlustKreis = 180;
    studio.heizFall.druckverlustArmatur = 20;
    zoneOf(design.hall)->kreisTyp = KreisTyp::RingZuleitung;
    addManifold();
    const CDataTree list = at(print("Baustellenliste nach"), {0, 0});

    // The spread is (100 × 5 + 300 × 9) / 400 = 8 K; at 31 °C, 400 kg/h are 402 l/h.
    const QStringList info = at(list, {1}).value("VERTEILER_INFO").split("\r\n");
    EXPECT_EQ(info.front(), "400 kg/h (6.7 l/min), 200 mbar, 35/27.0 °C");
    EXPECT_THAT(info, Contains("2x Kugelhahn DN 20"));
    // The manifold added without connections has no flow to weight a spread with, so its return
    // temperature is "-".
    EXPECT_EQ(at(list, {2}).value("VERTEILER_INFO"), "0 kg/h (0.0 l/min), 0 mbar, 35/- °C");

    // The feed-line zone is missing from the zone counts here but not from the area: 7 + 6 + 5 +
    // 16 + 1 = 35 m². Below, 5 + 4 zones and the one feed-line zone make the 10 of the whole list.
    EXPECT_THAT(rows(list, "CNTKREISE SUMAA"),
                ElementsAre("5 Kreiszonen an 6 Verteileranschlüssen|35.00",
                            "4 Kreiszonen an 2 Verteileranschlüssen|46.00", "0 Kreiszonen an 0 Verteileranschlüssen|"));
    EXPECT_THAT(rows(at(list, {0}), "ORTRAUMNAME VA ROHRLAENGE").first(2),
                ElementsAre("2 Bad|1+2|70.0", "1 Flur|?|70.0"));
    // The three Tichelmann branches share connection 01. Each has its own number in VA_ALLROWS,
    // while VA stands only in the first of their rows.
    EXPECT_THAT(rows(at(list, {1}), "VA VA_ALLROWS"), ElementsAre("01|01.03", "?|01.02", "?|01.01", "02|02"));
    EXPECT_EQ(cells(list, "CNTKREISE CNTZULEITUNGEN SUMAZ SUMROHRLAENGEZ"),
              "6 Kreise mit 10 Kreiszonen|Davon 1 Zuleitungszonen|1.00|10.0");
}

TEST_F(DrucklistenTest, TotalBalanceCountsTichelmannBranchesAndSortsSpacings)
{
    zoneOf(design.living, 1)->flaechenFaktor = 0.5;
    zoneOf(design.living, 1)->systemIndex = referenceSystem()->findRasterZuAbstand(50);
    // The weighted spread is (400 × 8.75 + 600 × 5) / 1000 = 6.5 K, which takes the return from 35
    // to 28.5 °C. The pressure loss is the larger of the two, 90, and not their sum.
    manifoldData(design.houseManifold).heizFall = {.massenstrom = 400, .druckdifferenz = 90, .spreizung = 8.75};
    manifoldData(design.officeManifold).heizFall = {.massenstrom = 600, .druckdifferenz = 70, .spreizung = 5};
    const CDataTree sheet = at(print("Gesamtbilanz"), {0});
    const auto section = [&](std::size_t index) {
        return rows(at(sheet, {index}), "SUMMENZEILE SUMMENZEILENERGEBNIS");
    };

    // The six floor circuits are the bath with the hall's feed line, the hall, the living room and
    // the three Tichelmann branches, each branch counted by itself.
    EXPECT_THAT(section(0),
                ElementsAre("Anzahl beheizter Räume:|5 von 5", "Anzahl Verteiler:|2", "Anzahl Kreise in Fußböden:|6",
                            "Anzahl Kreise in Wänden:|1", "Anzahl Kreise in Decken:|1", "Kreise in Summe:|8"));
    // The area factor halves the living room's 14 m² here: 7 + 6 + 30 + 7 = 50 m². The rows by
    // spacing further down keep the full 14 m².
    EXPECT_THAT(section(1).first(7), ElementsAre("Fußboden-Aufenthaltszonen:|50.0 m²", "Fußboden-Randzonen:|2.0 m²",
                                                 "Fußboden-Zuleitungszonen:|1.0 m²", "in Summe:|53.0 m²",
                                                 "Fläche ohne Rohr:|2.0 m²", "?|?", "beheizte Wandflächen:|5.0 m²"));
    // This row takes the areas without the factor and adds the area without pipe: 81 + 2 = 83 m².
    EXPECT_THAT(section(1), Contains("Fläche gegen beheizten Raum|83.0 m²"));
    // Met first in the hall's feed line, then at 20 cm there, at 10 cm in the bath, on its wall at 15 cm and at 5 cm in
    // the living room. From 5, 15, 10, 20, 10 (feed), 15 takes 10 in front of 5, 10 takes 5 back, and then 15 takes the
    // feed line in front, which takes 5: so the feed line ends in front of the plain 10 cm.
    EXPECT_THAT(section(1).filter("VA "), ElementsAre("VA 5.0 cm|14.0 m²", "VA 10.0 cm (Zuleitungszonen)|1.0 m²",
                                                      "VA 10.0 cm|38.0 m²", "VA 15.0 cm|21.0 m²", "VA 20.0 cm|7.0 m²"));
    EXPECT_THAT(section(2), Contains("in Fußboden-Zuleitungszonen:|16.0 m")) << "10 m in the zone, 2 m in each branch";
    EXPECT_THAT(section(3), IsSupersetOf({"Maximaler Druckverlust:|90.0 mbar", "Massenstrom:|1000 kg/h",
                                          "Theoretische Systemrücklauftemperatur:|28.5 °C"}));
}

// A connection placed below the reference of an occupied zone must not count as a circuit of its
// own.
TEST_F(DrucklistenTest, TotalBalanceCountsAConnectionBelowAZoneReferenceWithTheCircuitAroundIt)
{
    CKreisZone* occupied = zoneOf(design.hall, 2);
    auto* inner = occupied->getReferenz()->createChild<CKreisEingang>();
    // If this length were added to the feed lines, the balance would show 21 m instead of the 16 m
    // expected below.
    inner->anbindelaenge = 5;
    addZone(occupied->getParent(), inner, {.spacing = 200});
    const CDataTree sheet = at(print("Gesamtbilanz"), {0});

    EXPECT_THAT(rows(at(sheet, {0}), "SUMMENZEILE SUMMENZEILENERGEBNIS"), Contains("Anzahl Kreise in Fußböden:|6"));
    EXPECT_THAT(rows(at(sheet, {2}), "SUMMENZEILE SUMMENZEILENERGEBNIS"),
                Contains("in Fußboden-Zuleitungszonen:|16.0 m"));
}

// Without results at the manifolds the areas and counts remain, and only the return temperature
// becomes "-".
TEST_F(DrucklistenTest, TotalBalanceOfCoolingTakesOnlyCooledRooms)
{
    for (const CProElement* manifold : {design.houseManifold, design.officeManifold})
        manifoldData(manifold).kuehlFall = {};
    const CDataTree sheet = at(print("Gesamtbilanz", kCooling), {0});

    EXPECT_EQ(sheet.value("GESAMTTITEL"), "<font color=#0000ff>Gesamtbilanz Flächenkühlung");
    // The living room gives one floor circuit and the office three, the studio's ceiling one more.
    // The bath is not cooled, so its wall circuit drops out and the total is 5.
    EXPECT_THAT(rows(at(sheet, {0}), "SUMMENZEILENERGEBNIS"), ElementsAre("3 von 5", "2", "4", "0", "1", "5"));
    // With no cooled wall there is no row for walls at all, rather than one with zero.
    EXPECT_THAT(rows(at(sheet, {1}), "SUMMENZEILE").filter("gekühlte"), ElementsAre("gekühlte Deckenflächen:"));
    EXPECT_EQ(rows(at(sheet, {3}), "SUMMENZEILENERGEBNIS").back(), "- °C");
}

// For a ceiling the inner side is the lower one, so the power into the zone's own room appears
// under "UNTEN" and the outer power under "OBEN".
TEST_F(DrucklistenTest, PerformanceSheetPutsTheRoomBelowACeiling)
{
    CKreisZone* zone = zoneOf(design.studio);
    // Written as area times W/m², so dividing by the 16 m² gives back 26 and 10. In the same way
    // 80 kg/h become 5.0 kg/m²h, and the spread of 6 K takes 35 °C down to 29 °C.
    zone->heizFall.leistungInnen = 16 * 26;
    zone->heizFall.leistungAussen = 16 * 10;
    setFlow(*zone->getKreisEingang(), kHeating, 80, 6);
    CDataTree sheet = at(print("Leistungsblatt"), {0});

    EXPECT_THAT(
        rows(sheet, "GESCHOSSRAUMNAME BAUTEIL BETRIEB_K VL_K VL_H RL_H RAUMT_K VERLEGEABSTAND ROHRTYP"),
        ElementsAre("Erdgeschoss / Atelier|Decke|Ja|16.0 °C|35.0 °C|29.0 °C|26.0 °C|15.0 cm|PE-Xa-Rohr 20 x 2"));
    // Below: 20 + 26 / 6.5. Above: 20 + (10 / 8.92)^(1 / 1.1).
    EXPECT_THAT(rows(sheet, "PHI_UNTEN_H T_UNTEN_H PHI_OBEN_H T_OBEN_H PHI_SUM_H MSTROM_H"),
                ElementsAre("26.0 W/m²|24.0 °C|10.0 W/m²|21.1 °C|36.0 W/m²|5.0 kg/m²h"));
    EXPECT_THAT(rows(at(sheet, {0}), "SCHICHT_BEZ"), Contains("Stahlbeton"));
    EXPECT_TRUE(at(sheet, {0}).value("GRAFIK").startsWith("data:image/png"));

    // Two cases of no value: with cooling off the cooling keys are missing altogether, whereas the
    // area of zero leaves the heating keys in place with "-", as nothing can be divided by it.
    roomData(design.studio).setActive(Modul::Kuehlen, false);
    zone->flaeche = 0;
    sheet = at(print("Leistungsblatt"), {0});
    EXPECT_THAT(rows(sheet, "BETRIEB_K VL_K PHI_OBEN_K PHI_OBEN_H T_OBEN_H"), ElementsAre("Nein|?|?|- W/m²|- °C"));

    // Without its print mark the studio leaves the sheet, which then has no rows.
    design.studio->druckMarke = false;
    EXPECT_THAT(at(print("Leistungsblatt"), {0}).children(), testing::IsEmpty());
}

TEST_F(DrucklistenTest, BuildUpSheetPrintsTheMarkedBuildUpEvenInANestedGroup)
{
    // All marks are cleared first, so the generator has nothing to print and returns false.
    for (CProElement* element : projekt()->getBauteilTabelle()->descendants())
        element->druckMarke = false;
    CDC dc;
    CPrintEngine engine;
    EXPECT_FALSE(buildSchichtBauteilDetail(&dc, &dc, &engine));

    CBauteilElementFHK* wall = zoneOf(design.bath, 1)->getBauteilElement();
    // Moves the wall one group deeper than before, so the generator finds it only if it searches
    // below the first level.
    wall->getParent()->createChild(ElementTyp::BauteilGruppe)->insertChild(wall);
    wall->druckMarke = true;
    // The system is marked as well, and the first sheet must still be the wall's.
    referenceSystem()->druckMarke = true;
    EXPECT_TRUE(buildSchichtBauteilDetail(&dc, &dc, &engine));
    EXPECT_TRUE(at(*engine.data(), {0, 0}).value("BAUTEILBEZ").startsWith("WH01 "));
}

TEST_F(DrucklistenTest, BuildUpSheetGivesTheCoverOfTheLayersThatItShows)
{
    // Marks the studio's build-up and clears every other mark in one pass, so the first sheet is
    // certain to be this one. Its cover of 0.125 m divided by 2.3 W/(mK) gives the expected 0.054.
    for (CProElement* element : projekt()->getBauteilTabelle()->descendants())
        element->druckMarke = element == zoneOf(design.studio)->getBauteilElement();

    // Half of 25 cm of concrete at 2.3 W/(mK), and none of the insulation above the slab.
    EXPECT_EQ(cells(at(print("Schicht-Bauteil"), {0, 0}), "DICKE_UEBERDECK RWERT_UEBERDECK"), "0.125|0.054");
}

} // namespace
