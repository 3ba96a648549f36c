/*
 * Checks the result texts shown for a zone, a circuit, a room component and a storey. The fixture
 * designs and calculates one room, and each test calls a function that fills the shared display,
 * whose left and right lists are then compared line by line. A test that changes the cabinet or
 * the zones has to calculate again before it asks for the texts.
 */
#include "circuits/results/Ergebnisse.h"
#include "koravel/Host.h"
#include "module/support/DesignTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The room of the hand calculation, with 3 m² left free.
class ResultTexts : public DesignTest
{
protected:
    // The members declared further down are initialised before this body runs, and in the order of
    // their declaration, since each one builds on those above it.
    ResultTexts()
    {
        // The fixed spread of 8 K makes the return 32 °C and the mass flow predictable: 780 W /
        // (1.163 · 8 K) = 83.8 kg/h.
        connection->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 8};
        designRoom(room);
        calculate();
    }

    // The display is shared and refilled by the next result call, so the lists show the latest
    // call and not an earlier one.
    static const QStringList& left() { return getErgebnisAnzeige().links; }
    static const QStringList& right() { return getErgebnisAnzeige().rechts; }

    // 750 W on 15 m² are the 50 W/m² that the component texts show as the desired output.
    Raum* room = addRoom("Wohnen", 5, 3, 750);
    RaumBauteil* floor = addSurface(room);
    CProElement* manifold = addManifold(40, 16);
    CKreisZone* zone = addZone(floor, manifold, {.area = 12, .spacing = 150});
    CKreisEingang* connection = zone->getKreisEingang();
};

} // namespace

TEST_F(ResultTexts, AZoneShowsItsWholeCircuit)
{
    getErgebnisseKreisflaeche(zone, kHeating);
    // The 80 m are 12 m² laid at 150 mm.
    EXPECT_THAT(left(), ElementsAre("Ergebnisse für den Gesamtkreis im Heizfall\t 1/VA01",
                                    "Gewählte Grundregelung\t " + regelung()->getBezeichnung(),
                                    "Vorlauftemperatur\t 40.0 $ °C", "Spreizung\t   8.0 $ K",
                                    "Rücklauftemperatur\t 32.0 $ °C", "Gesamtmassenstrom Kreis\t 83.8 $ kg/h",
                                    "Geschwindigkeit Kreis\t 0.18 $ m/s", "Gesamtlänge Kreis\t 80 $ m", ""));
    // The specific values refer to the 12 m² of the circuit: 65.0 · 12 = 780 W, which splits into
    // 641 W inwards and 139 W outwards. The pressure losses add up as 41 + 5 = 46 mbar.
    EXPECT_THAT(right(),
                ElementsAre("Gesamtabgabe Kreis... (65.0 W/m²)\t 780 $ W",
                            "... davon nach Innen (53.4 W/m²)\t  641 $ W",
                            "... davon nach Außen (11.6 W/m²)\t  139 $ W", "Druckverlust des Kreises\t  41 $ mbar",
                            "Druckverlust des eingestellten Ventils\t  5 $ mbar", "Druckverlust gesamt\t  46 $ mbar",
                            "Ventileinstellung\t  6 $ -"));
}

TEST_F(ResultTexts, TheLastLineIsThatOfTheKindOfValve)
{
    // For the flow regulator, 83.8 kg/h are about 1.4 l/min. The other two lines are compared up
    // to the tab, as their numbers do not matter here.
    const std::pair<const char*, const char*> cases[] = {{"DURCHFLUSS", "Durchflussregler\t  1.4 $ l/min"},
                                                         {"AUTOMATIK", "Druckverlust gesamt\t"},
                                                         {"PUMPE", "Auslegungsdrehzahl der Pumpe\t"}};
    for (const auto& [set, line] : cases) {
        chooseCabinetSet(manifold, set);
        calculate();
        getErgebnisseKreis(connection, kHeating);
        EXPECT_TRUE(right().last().startsWith(line)) << right().last().toStdString();
    }
}

TEST_F(ResultTexts, AZoneOnARingShowsItsOwnValues)
{
    addZone(floor, connection, {.kind = KreisTyp::RingZuleitung, .area = 1, .spacing = 100});
    calculate();
    getErgebnisseKreisflaeche(zone, kHeating);
    EXPECT_EQ(left().first(), "Ergebnisse für die Kreisfläche im Heizfall\t 1/01/1");
    // The length stays at the zone's own 80 m; the ring line's 1 m² at 100 mm would add another 10
    // m.
    EXPECT_THAT(left(), Contains("Gesamtlänge Kreis\t 80 $ m"));
    EXPECT_EQ(right().size(), 4);
}

TEST_F(ResultTexts, ARoomComponentShowsItsSystemAndWhatIsLeft)
{
    getErgebnisseRaumbauteil(floor, kHeating);
    // The size has to be asserted first, because the lines are then read by index.
    ASSERT_EQ(left().size(), 7);
    EXPECT_EQ(left()[0], "Ergebnisse für die Fußbodenfläche");
    EXPECT_EQ(left()[3], "  \"" + referenceSystem()->getName() + "\"");
    EXPECT_TRUE(left()[4].startsWith("Gewählte Wärmedämmung (g1) \t"));
    EXPECT_EQ(left()[5], "  \"gegen beheizten Raum\"");
    // Here the specific values refer to the whole 15 m²: 641 / 15 = 42.7 W/m² delivered, and 109 /
    // 15 = 7.3 W/m² still to cover.
    EXPECT_THAT(right(),
                ElementsAre("Verlegeflaeche am Bauteil\t 15.0 $ m²", " -> davon mit System verlegt\t 12.0 $ m²",
                            "Noch freie Fläche\t 3.0 $ m²", "Gewünschte Leistung (50.0 W/m²)\t 750 $ W",
                            "Abgegebene Leistung (42.7 W/m²)\t 641 $ W", "Restleistung (7.3 W/m²)\t 109 $ W"));

    // Without a system the lines about the insulation disappear and dashes replace the name.
    surfaceData(floor).setBauteilElementId(0);
    // The component then has no area, and its specific output must read 0.0 instead of the result
    // of a division by zero.
    room->setMasse(0, 0, 0);
    getErgebnisseRaumbauteil(floor, kHeating);
    EXPECT_THAT(left(), ElementsAre(left()[0], "", "Gewähltes System (-)", "  \"-\"", ""));
    EXPECT_THAT(right(), Contains("Gewünschte Leistung (0.0 W/m²)\t 750 $ W"));
}

TEST_F(ResultTexts, AStoreySumsItsRooms)
{
    // The bath gets no surface, so it adds to the heat load but not to the 15 m². The load is 750
    // + 252.46 = 1002.46 W, of which 200 W from the radiator and 641 W from the floor cover 83.9
    // %.
    addRoom("Bad", 2, 2, 252.46)->leistungHeizkoerper = 200;
    geschoss()->setBezeichnung("EG");
    getErgebnisseBauteile(geschoss(), kHeating);
    EXPECT_THAT(left(),
                ElementsAre("Ergebnisse für " + geschoss()->getNummer() + " EG", "Zu heizende Flächen\t 15.0 $ m²",
                            " -> davon mit System verlegt\t 12.0 $ m²", "Noch freie Fläche\t 3.0 $ m²", ""));
    EXPECT_THAT(right(), ElementsAre("Zu deckende Heizlast, bereinigt\t 1002 $ W",
                                     "Abgedeckt durch Heizkörper\t 200 $ W", "Abgedeckt durch Flächenheizung\t 641 $ W",
                                     "Restleistung:\t 162 $ W", " =>Deckung: \t 83.9 $ %"));

    // No cooling was asked for in this test; the coverage then reads 100 % instead of 0 / 0.
    getErgebnisseBauteile(geschoss(), kCooling);
    EXPECT_EQ(right().last(), " =>Deckung: \t 100.0 $ %");
}

TEST_F(ResultTexts, ASwitchedOffRoomShowsANotice)
{
    const CString notice = "Flächenheizung ist in diesem Raum deaktiviert.";
    // Switching off heating alone is enough. The circuit view names the room and puts the notice
    // in brackets, while the component view shows the bare notice.
    roomData(room).setActive(Modul::Heizen, false);
    getErgebnisseKreis(connection, kHeating);
    EXPECT_THAT(left(), ElementsAre("1 Wohnen", "(" + notice + ")"));
    getErgebnisseRaumbauteil(floor, kHeating);
    EXPECT_THAT(left(), ElementsAre(notice));
    // The right list must be cleared too, or lines of an earlier selection would stand beside the
    // notice.
    EXPECT_THAT(right(), IsEmpty());
}
