/*
 * Tests the storey page's room table, from showing a room's values to designing its floor heating
 * from what is typed, chosen or measured. A typical test builds rooms in the model, opens the
 * page, changes a cell and reads back the row together with the zones and circuits below the room.
 * Typing changes the design only in quick design mode; without it the cells are locked. A redesign
 * may replace zones, so tests that expect a zone to survive remember its id and look it up again
 * instead of trusting the old pointer.
 */
#include "circuits/zones/ZonenFragen.h"
#include "koravel/elements/VarTabelle.h"
#include "resources/forms/DaemmungForm.h"
#include "resources/forms/GeschossForm.h"
#include "resources/forms/ProjektForm.h"
#include "resources/forms/VorauswahlForm.h"
#include "support/EmptyCad.h"
#include "ui/pages/geschoss/PageGeschossFHK.h"
#include "ui/support/PageTest.h"
#include "ui/support/QuickDesignDefaults.h"

using namespace GeschossSpalte;
using GeschossForm::Control;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Connects a CAD for as long as the object lives and answers length and area picks with the same
// value. An empty measure stands for a pick that yields nothing.
class MeasuringCad : public EmptyCad
{
public:
    std::optional<double> measure;

    std::optional<double> pickLength() override { return measure; }
    std::optional<double> pickArea() override { return measure; }
};

class PageGeschossTest : public PageTest
{
protected:
    GridDriver openPage(bool quickDesign = true, int modul = Modul::Heizen)
    {
        // The page shown before is left first, so that its pending entries are settled before the
        // storey's mode is changed beneath it. The mode has to be set before the page opens and
        // reads it.
        EXPECT_TRUE(host.leavePage());
        CFHKGeschossDaten::von(geschoss())->setSchnellauslegung(quickDesign);
        return GridDriver(open<CPageGeschossFHK>(geschoss(), modul));
    }

    static ZonenListe zones(const CProElement* element) { return element->descendants<CKreisZone>(); }
    static std::vector<int> kinds(const CProElement* element)
    {
        std::vector<int> found;
        for (const CKreisZone* zone : zones(element))
            found.push_back(zone->kreisTyp);
        return found;
    }
    // Counts over the whole project, unlike zones and kinds, which look below one element. Tests
    // use it to notice circuits left behind by a redesign or a deletion.
    static int circuits() { return static_cast<int>(projekt()->descendants(ElementTyp::KreisEingang).size()); }

    void pressIn(int col, int row, Qt::Key key)
    {
        // The key acts on the current cell, so the click has to come first.
        grid().click(col, row);
        page().press(key);
    }

private:
    QuickDesignDefaults m_defaults;
};

} // namespace

TEST_F(PageGeschossTest, RowsShowTheirRooms)
{
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3, 480);
    living.connection->anbindelaenge = 12;
    addRoom("Flur", 2, 1.5, 0);
    const GridDriver rooms = openPage();

    EXPECT_EQ(
        rooms.rowText(0),
        "x | Wohnen | 4.00 | 3.00 | 12.00 | 480 | FBH01 | 1.1 | DIN | g1 | 20.0 | 20.0 | 12.00 | 0.00 | 12.00 | 480 | 0");
    EXPECT_EQ(rooms.rowText(1),
              " | Flur | 2.00 | 1.50 | 3.00 | 0 | - | - | - | - | 20.0 | - | 3.00 | 0.00 | 0.00 | 0 | 0");
    EXPECT_TRUE(rooms.isUserFixed(SollLeistung, 0));
    // These cells depend on a floor system. The second room has none, so they are inactive there
    // and show "-" in the row above.
    for (const int col : {Verteiler, Belag, Daemmung, Gegentemperatur})
        EXPECT_TRUE(rooms.isEditable(col, 0) && !rooms.isActive(col, 1)) << col;
    EXPECT_EQ(rooms.tip(Belag, 0), "R-Wert Oberfläche: 0.10\n(Auswahl mit F8)");
    EXPECT_EQ(rooms.tip(Belag, 1), "");
    EXPECT_EQ(page().text(Control::Geschosshoehe), "2.75");

    EXPECT_THAT(results().filter("Erdgeschoss"), testing::SizeIs(1));
    rooms.click(Name, 1);
    EXPECT_THAT(results().filter("Flur"), testing::SizeIs(1));

    // The second zone hangs on another manifold with 10 m of feed pipe against 12 m, so neither
    // column has one value to show for the room.
    addZone(living.floor, addManifold())->getKreisEingang()->anbindelaenge = 10;
    host.reload();
    EXPECT_EQ(rooms.text(Verteiler, 0), "variiert");
    EXPECT_EQ(rooms.text(Anbindelaenge, 0), "variiert");
}

TEST_F(PageGeschossTest, WithoutQuickDesignNothingTouchesTheZones)
{
    const HeatedRoom living = addHeatedRoom();
    const int zone = living.zone->getId();
    MeasuringCad cad;
    // With a CAD connected and a measure ready, F9 would have something to enter. That it changes
    // nothing is therefore due to the mode and not to a missing drawing.
    cad.measure = 7;
    const GridDriver rooms = openPage(false);

    for (int col = Aktiv; col <= RestLeistung; ++col)
        EXPECT_FALSE(rooms.isActive(col, 0)) << col;
    rooms.doubleClick(Breite, 0);
    page().press(Qt::Key_F8);
    page().press(Qt::Key_F9);
    EXPECT_FALSE(isEnabled(Befehl::Auswahl) || isEnabled(Befehl::LaengeAusCad));
    command(Befehl::AlleNeuAuslegen);
    EXPECT_THAT(user.messages, ElementsAre("Bitte aktivieren Sie zum Neuauslegen zunächst die Schnellauslegung"));
    EXPECT_FALSE(projekt()->isModified());

    page().click(Control::Schnellauslegung);
    EXPECT_TRUE(user.saw("Hinweis: Wenn Sie im Schnellauslegemodus"));
    EXPECT_TRUE(rooms.isEditable(Breite, 0));
    EXPECT_TRUE(projekt()->isModified());
    // Switching the mode on unlocks the cells but must not redesign by itself: the zone with the
    // old id is still there.
    EXPECT_NE(findElementById(zone), nullptr);
}

TEST_F(PageGeschossTest, WithFlatsRoomsAreEnteredOnTheFlatsPage)
{
    addHeatedRoom();
    projekt()->setMitWohnungen(true);
    // A new flat takes the mode last chosen since the program started; this one starts without quick design.
    CFHKGeschossDaten::von(wohnung())->setSchnellauslegung(false);
    // Once the project has flats, the storey's own page takes no new row and locks the existing
    // one, even in quick design mode.
    openPage().clickAppendRow();
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_FALSE(grid().isActive(Breite, 0));

    open<CPageGeschossFHK>(wohnung());
    EXPECT_FALSE(page().isVisible(Control::Geschosshoehe));
    // Appending on the flat's page switches quick design on by itself, which is why the hint
    // appears and the new row can be edited at once.
    grid().clickAppendRow();
    EXPECT_TRUE(user.saw("Schnellauslegemodus"));
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_TRUE(grid().isEditable(Breite, 1));
    EXPECT_EQ(wohnung()->descendants(ElementTyp::Raumbauteil).size(), 2);
}

TEST_F(PageGeschossTest, FloorFollowsTheRoomsMeasures)
{
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3, 300);
    // The floor is 0.2 m narrower than the 4 m wide room. That difference is kept when the width
    // changes: 4.5 m gives a floor of 4.3 m, while the zone takes the room's full 4.5 × 3 = 13.5
    // m².
    living.room->bodenBreite = 3.8;
    living.floor->breite.setValue(3.8);
    const GridDriver rooms = openPage();

    rooms.enter(Breite, 0, "4,5");
    EXPECT_NEAR(living.floor->breite.getValue(), 4.3, 1e-9);
    EXPECT_NEAR(zones(living.floor).at(0)->flaeche, 13.5, 1e-9);
    EXPECT_EQ(living.floor->getName(), "(4.50 x 3.00)");
    // Less than the 0.2 m difference would make the floor width negative; it stops at 0.
    rooms.enter(Breite, 0, "0.1");
    EXPECT_EQ(living.room->bodenBreite, 0);

    // A typed area replaces the two measures, which go back to 0, and the floor and its zone take
    // the 9 m² directly.
    rooms.enter(Flaeche, 0, "9");
    EXPECT_EQ(rooms.text(Breite, 0) + rooms.text(Laenge, 0), "0.000.00");
    EXPECT_EQ(living.floor->getFlaeche(), 9);
    EXPECT_NEAR(zones(living.floor).at(0)->flaeche, 9, 1e-9);

    // Each number fits a double but their product does not. The room must then end up without
    // zones rather than with an infinite area.
    rooms.enter(Breite, 0, "1e200");
    rooms.enter(Laenge, 0, "1e200");
    EXPECT_EQ(rooms.text(Aktiv, 0), "");
    EXPECT_THAT(zones(living.floor), IsEmpty());
}

TEST_F(PageGeschossTest, RefusedEntriesChangeNothing)
{
    const int zone = addHeatedRoom().zone->getId();
    const GridDriver rooms = openPage();
    const CString before = rooms.rowText(0);
    user.buttons = {"Nein", "Nein"};

    const std::pair<int, const char*> entries[] = {
        {Breite, "x"},          {Flaeche, "-4"},    {Randzone, "-2"},         {Belag, "0.152"},
        {Belag, "-0.002"},      {Belag, "Holz"},    {Daemmung, "z1"},         {Verteiler, "1"},
        {Verteiler, "1.2"},     {Verteiler, "2.1"}, {Raumtemperatur, "warm"}, {Raumtemperatur, ""},
        {SollLeistung, "-500"},
    };
    // The whole row is compared, so an entry that is refused in its own cell but disturbs another
    // one is noticed too.
    for (const auto& [col, text] : entries) {
        rooms.enter(col, 0, text);
        EXPECT_EQ(rooms.rowText(0), before) << text;
    }
    EXPECT_EQ(user.messages.filter("Wert nicht im Bereich [0.0...0.15]").size(), 3);
    EXPECT_NE(findElementById(zone), nullptr);
    EXPECT_FALSE(projekt()->isModified());

    // The range has a small tolerance: 0.1505 and -0.0005 lie 0.0005 outside and are taken,
    // whereas 0.152 and -0.002 above lie 0.002 outside and are refused. A variable name and DIN
    // are taken as they stand.
    for (const char* text : {"0.1505", "-0.0005", "R02", "DIN"}) {
        rooms.enter(Belag, 0, text);
        EXPECT_EQ(rooms.text(Belag, 0), text);
    }
}

TEST_F(PageGeschossTest, TemperaturesKeepTheZonesAndRenewTheirResults)
{
    const HeatedRoom living = addHeatedRoom();
    const int zone = living.zone->getId();
    const GridDriver rooms = openPage();
    rooms.enter(Gegentemperatur, 0, "8");
    rooms.enter(Raumtemperatur, 0, "30");

    // Must be an ASSERT: if the zone had been replaced, the next line would read through a
    // dangling pointer.
    ASSERT_NE(findElementById(zone), nullptr);
    EXPECT_EQ(living.zone->heizFall.gegenTemperatur, 8);
    // Water of 35 °C gives little to a room of 30 °C.
    EXPECT_GT(toInt(rooms.text(RestLeistung, 0)), 300);
}

TEST_F(PageGeschossTest, EdgeZoneGetsItsOwnCircuitUnlessTheProjectSaysOtherwise)
{
    const HeatedRoom living = addHeatedRoom();
    const GridDriver rooms = openPage();
    rooms.enter(Anbindelaenge, 0, "12");
    // The comma is read as a decimal point. Of the 12 m², 3.5 go to the edge zone and 8.5 remain,
    // and both circuits take over the 12 m of feed pipe entered before.
    rooms.enter(Randzone, 0, "3,5");
    EXPECT_THAT(kinds(living.floor), ElementsAre(KreisTyp::Randzone, KreisTyp::Aufenthaltszone));
    EXPECT_EQ(circuits(), 2);
    EXPECT_EQ(rooms.text(Aufenthaltszone, 0) + "+" + rooms.text(Randzone, 0), "8.50+3.50");
    for (const CKreisZone* zone : zones(living.floor))
        EXPECT_EQ(zone->getKreisEingang()->anbindelaenge, 12);

    // Without circuits of their own, edge zones share the circuit of the remaining area: still two
    // zones, but one circuit.
    projectData().randzonenEigeneKreise = false;
    rooms.enter(Randzone, 0, "1");
    EXPECT_EQ(zones(living.floor).size(), 2);
    EXPECT_EQ(circuits(), 1);

    // Clearing the cell removes the edge zone and merges the area again; the feed length has to
    // survive that as well.
    rooms.enter(Randzone, 0, "");
    EXPECT_THAT(kinds(living.floor), ElementsAre(KreisTyp::Aufenthaltszone));
    EXPECT_EQ(rooms.text(Anbindelaenge, 0), "12.00");
}

TEST_F(PageGeschossTest, RedesignKeepsFeedLinesBlindAreasAndTheManifold)
{
    const HeatedRoom living = addHeatedRoom();
    addZone(living.floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 2});
    addZone(living.floor, nullptr, {.kind = KreisTyp::Zuleitung, .area = 0.5});
    // A second manifold gives the redesign a choice, so staying on the first one is a result and
    // not the lack of an alternative.
    addManifold();
    openPage().enter(SollLeistung, 0, "300");

    EXPECT_THAT(kinds(living.floor),
                ElementsAre(KreisTyp::Blindflaeche, KreisTyp::Zuleitung, KreisTyp::Aufenthaltszone));
    // The blind area and the feed line are kept, and the new zone is added behind them with what
    // they leave free: 12 - 2 - 0.5 = 9.5 m².
    EXPECT_NEAR(zones(living.floor).back()->flaeche, 9.5, 1e-9);
    EXPECT_EQ(zones(living.floor).back()->getVerteiler(), living.manifold);
    EXPECT_EQ(living.room->getLastManuell(kHeating), 300);
}

TEST_F(PageGeschossTest, FloorBehindAHeatedWallIsFoundAndKeepsItsOwnEdgeZone)
{
    // The wall is added before the floor, so taking the room's first surface would hit the wrong
    // one. Its 2 m² edge zone must neither count in the row, which shows 1.00 and not 3.00, nor be
    // removed by the redesign.
    Raum* room = addRoom("Bad", 4, 3, 900);
    RaumBauteil* wall =
        addSurface(room, RaumbauteilArt::Aussenwand, sampleSystem("WAND", "WANDPUTZ", "PERT12", BauteilArt::Wand));
    addZone(wall, addManifold(), {.kind = KreisTyp::Randzone, .area = 2});
    addSurface(room);
    const GridDriver rooms = openPage();
    rooms.enter(Randzone, 0, "1");
    rooms.enter(SollLeistung, 0, "800");

    EXPECT_EQ(room->getChildCount(), 2);
    EXPECT_EQ(rooms.text(Randzone, 0), "1.00");
    EXPECT_EQ(zones(wall).size(), 1);
}

TEST_F(PageGeschossTest, TickAddsTheFloorAndUntickClearsIt)
{
    // Called for its effect: the design needs a system in the project and would otherwise ask for
    // one.
    referenceSystem();
    Raum* room = addRoom("Wohnen", 4, 3, 480);
    addRoom("Flur", 2, 2, 0);
    const GridDriver rooms = openPage();
    rooms.click(Aktiv, 0);
    // This room has an output of 0 to cover, so nothing can be designed and the tick does not
    // stay.
    rooms.click(Aktiv, 1);
    EXPECT_THAT(rooms.columnTexts(Aktiv), ElementsAre("x", ""));
    EXPECT_THAT(user.messages, ElementsAre("1 Raum konnte nicht ausgelegt werden, da Angaben fehlen."));

    const EmptyCad cad;
    // A remembered answer would suppress the question that this part relies on. The CAD key on the
    // zone marks it as drawn, which is what makes the deletion ask.
    gemerkteLoeschAntwort() = {};
    saveElementCADKey(zones(room).at(0), "2F");
    // Used up in order: the first untick is cancelled and changes nothing, the second goes ahead.
    // It removes the circuit but leaves the floor surface in the room.
    user.buttons = {"Abbrechen", "Nein"};
    rooms.click(Aktiv, 0);
    EXPECT_EQ(rooms.text(Aktiv, 0), "x");
    EXPECT_EQ(circuits(), 1);

    rooms.click(Name, 0);
    rooms.click(Aktiv, 0);
    EXPECT_EQ(rooms.text(Aktiv, 0), "");
    EXPECT_EQ(circuits(), 0);
    EXPECT_EQ(room->getChildCount(), 1);
}

TEST_F(PageGeschossTest, CircuitsMoveToTheTypedOrChosenManifold)
{
    const HeatedRoom living = addHeatedRoom();
    living.connection->anbindelaenge = 12;
    const GridDriver rooms = openPage();
    for (const char* place : {"1.4", "2.3"}) {
        user.messages.clear();
        rooms.enter(Verteiler, 0, place);
        EXPECT_EQ(rooms.text(Verteiler, 0), place);
        EXPECT_EQ(user.messages.size(), 1);
    }
    EXPECT_EQ(living.zone->getVerteiler()->getName(), "Verteiler (Erdgeschoss)");

    // Resets the flag so that the next click, for which no choice is queued, can show that a
    // cancelled selection leaves the project untouched.
    projekt()->setModified(false);
    rooms.clickButton(Verteiler, 0);
    EXPECT_FALSE(projekt()->isModified());
    // The list of manifolds is keyed by element id. Moving back keeps the feed length and reuses
    // the single circuit instead of adding one.
    user.choices = {{CString::number(living.manifold->getId())}};
    rooms.clickButton(Verteiler, 0);
    EXPECT_EQ(living.zone->getVerteiler(), living.manifold);
    EXPECT_EQ(rooms.text(Anbindelaenge, 0), "12.00");
    EXPECT_EQ(circuits(), 1);
}

TEST_F(PageGeschossTest, ChoicesGoIntoTheCurrentCell)
{
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3);
    const GridDriver rooms = openPage();

    // The choice is an output per area: 30 W/m² on 12 m² gives 360 W. Afterwards the current cell
    // moves on to System, which the Auswahl command below then acts on.
    user.choices = {{"30"}};
    pressIn(SollLeistung, 0, Qt::Key_F8);
    EXPECT_EQ(rooms.text(IstLeistung, 0), "360");
    EXPECT_EQ(rooms.current(), (CellPosition{System, 0}));

    sampleSystem("NASS", "NOPPE30", "MV16x2");
    onDialog([](const FormDriver& dialog) { dialog.doubleClick(VorauswahlForm::Baum, "FBH02"); });
    command(Befehl::Auswahl);
    EXPECT_EQ(rooms.text(System, 0), "FBH02");

    onDialog([](const FormDriver& dialog) {
        dialog.click(DaemmungForm::Erdreich);
        dialog.click(IDOK);
    });
    pressIn(Daemmung, 0, Qt::Key_F8);
    EXPECT_EQ(rooms.text(Daemmung, 0), "e1");

    for (const auto& [col, variable] : {std::pair(Belag, "R01"), {Raumtemperatur, "T02"}, {Gegentemperatur, "T03"}}) {
        user.choices = {{variable}};
        rooms.doubleClick(col, 0);
        EXPECT_EQ(rooms.text(col, 0), variable);
    }
    // No choice is queued any more, so the dialog is cancelled and must not produce a message.
    pressIn(Belag, 0, Qt::Key_F8);
    EXPECT_THAT(user.messages, IsEmpty());

    // Variables are checked by their value: 0.2 exceeds the upper limit of 0.15, so R02 is refused
    // here and R01 stays. The current cell is still Belag.
    projekt()->getVarTabelle(u'R')->setVarValue(2, 0.2);
    user.choices = {{"R02"}};
    page().press(Qt::Key_F8);
    EXPECT_TRUE(user.saw("Wert nicht im Bereich"));
    EXPECT_EQ(rooms.text(Belag, 0), "R01");

    projekt()->raumVorlagen = {{"Nische", 2, 1}};
    // Picks the template by its index. Applied to the width, it brings its 2 m, while the room
    // keeps its length of 3 m.
    user.choices = {{"0"}};
    pressIn(Breite, 0, Qt::Key_F8);
    EXPECT_EQ(surfaceData(living.floor).getFlaeche(), 2 * 3);
}

TEST_F(PageGeschossTest, MeasuresComeFromTheDrawing)
{
    addHeatedRoom("Wohnen", 4, 3);
    const GridDriver rooms = openPage();
    rooms.click(Breite, 0);
    EXPECT_FALSE(isEnabled(Befehl::LaengeAusCad));

    MeasuringCad cad;
    // First the pick yields nothing, then a measure arrives in a cell that holds no measure.
    // Neither may modify the project.
    pressIn(Breite, 0, Qt::Key_F9);
    cad.measure = 2.5;
    pressIn(SollLeistung, 0, Qt::Key_F9);
    EXPECT_FALSE(projekt()->isModified());

    for (const int col : {Laenge, Randzone, Anbindelaenge}) {
        pressIn(col, 0, Qt::Key_F9);
        EXPECT_EQ(rooms.text(col, 0), "2.50") << col;
    }
    // The length became 2.5 m, so the floor has 4 × 2.5 = 10 m², less 2.5 m² of edge zone.
    EXPECT_EQ(rooms.text(Aufenthaltszone, 0), "7.50");
}

TEST_F(PageGeschossTest, RoomsThatOtherModulesUseAreNotDeleted)
{
    addHeatedRoom("Wohnen");
    addRoom("Berechnet")->berechneteLast[kHeating] = 700;
    addRoom("Fremd")->insertChild(registerElement(std::make_unique<CProElement>(ElementTyp::Fremdmodul)));
    addRoom("Flur");
    addRoom("Bad");
    const GridDriver rooms = openPage();
    EXPECT_FALSE(rooms.isActive(SollLeistung, 1));
    // Marks the first four rows. "Berechnet" stays because of its calculated load and "Fremd"
    // because of the other module's element below it, with one message for both; "Bad" was not
    // marked.
    rooms.mark(0, 3);
    page().press(Qt::Key_F6);

    EXPECT_THAT(rooms.columnTexts(Name), ElementsAre("Berechnet", "Fremd", "Bad"));
    EXPECT_EQ(user.messages.filter("Mindestens ein Raum").size(), 1);
    EXPECT_EQ(circuits(), 0);
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(PageGeschossTest, RedesignOfAllRoomsCountsThoseWithNewCircuits)
{
    openPage();
    EXPECT_FALSE(isEnabled(Befehl::AlleNeuAuslegen) || isEnabled(Befehl::Optimieren));
    addRoom("Wohnen", 4, 3, 480);
    addRoom("Essen", 4, 3, 480);
    // The blind area gives this room a zone but no circuit, and its output is 0. It must therefore
    // count as not designed.
    addZone(addSurface(addRoom("Flur", 2, 2, 0)), nullptr, {.kind = KreisTyp::Blindflaeche, .area = 1});
    host.reload();
    command(Befehl::AlleNeuAuslegen);

    EXPECT_THAT(user.messages, ElementsAre("2 Räume wurden erfolgreich neu ausgelegt.\n"
                                           "1 Raum konnte nicht ausgelegt werden, da Angaben fehlen."));
    EXPECT_THAT(grid().columnTexts(IstLeistung), ElementsAre("480", "480", "0"));
}

TEST_F(PageGeschossTest, MissingSystemsAreAskedForOnce)
{
    addRoom("Wohnen");
    addRoom("Essen");
    const GridDriver rooms = openPage();
    // One refusal each for the redesign, the appended row and the typed output. The redesign
    // covers two rooms but may ask only once.
    user.buttons = {"Nein", "Nein", "Nein"};
    command(Befehl::AlleNeuAuslegen);
    EXPECT_THAT(user.messages,
                ElementsAre("Es sind keine geeigneten Heizsysteme vorhanden.\nWollen Sie Systeme hinzufügen?",
                            "2 Räume konnten nicht ausgelegt werden, da Angaben fehlen."));
    rooms.clickAppendRow();
    rooms.enter(SollLeistung, 0, "500");
    EXPECT_EQ(rooms.rows(), 2);
    EXPECT_FALSE(projekt()->isModified());

    // The same entry as before now leads to adding systems in the project dialog, after which the
    // design goes on without being typed again.
    onDialog([](const FormDriver& dialog) {
        dialog.click(ProjektForm::Hinzufuegen);
        dialog.click(IDOK);
    });
    rooms.enter(SollLeistung, 0, "500");
    EXPECT_EQ(rooms.text(System, 0), "FBH01");
    EXPECT_GT(circuits(), 0);
    EXPECT_TRUE(isEnabled(Befehl::Optimieren));
}

TEST_F(PageGeschossTest, NewRoomOfAStoreyWithoutFlatIsDesignedForBothCases)
{
    referenceSystem();
    projekt()->setModulAktiv(Modul::Kuehlen, true);
    // Leaves the storey without a flat, so the command has to create one to hold the new room.
    destroyElement(wohnung());
    openPage();
    command(Befehl::RaumHinzufuegen);
    ASSERT_NE(wohnung(), nullptr);
    EXPECT_EQ(wohnung()->getName(), "Unbenannt");
    grid().enter(Flaeche, 0, "12");
    grid().enter(SollLeistung, 0, "360");
    EXPECT_TRUE(roomData(wohnung()->getChild(0)).isKuehlungAktiv());

    // Entering an output on the cooling page designs the room for cooling although it was switched
    // off there. The heating output of 360 W must come through unchanged.
    roomData(wohnung()->getChild(0)).setActive(Modul::Kuehlen, false);
    openPage(true, Modul::Kuehlen).enter(SollLeistung, 0, "200");
    EXPECT_EQ(grid().text(Raumtemperatur, 0), "26.0");
    EXPECT_EQ(grid().text(IstLeistung, 0), "200");
    EXPECT_EQ(openPage().text(IstLeistung, 0), "360");
}

TEST_F(PageGeschossTest, TheRestOfARoomWithoutCircuitsIsItsWholeRequiredOutput)
{
    // 4.1 m × 2.9 m at 100 W/m² are 1189 W, which floating point falls a hair short of.
    Raum* bath = addRoom("Bad", 4.1, 2.9, 0);
    // Marks the load as not calculated, so that it is derived from the specific load and the area.
    // Cutting off the decimals would show 1188.
    bath->berechneteLast[kHeating] = Raum::kLastUnbekannt;
    bath->spezifischeLast = {100, 100};
    const GridDriver rooms = openPage(false);
    EXPECT_EQ(rooms.text(SollLeistung, 0), "1189");
    EXPECT_EQ(rooms.text(RestLeistung, 0), "1189");
    page().screenshot("geschoss-restleistung");
}

TEST_F(PageGeschossTest, ModulesStayAndTheirDialogOpens)
{
    const HeatedRoom living = addHeatedRoom();
    const int zone = living.zone->getId();
    // Set after the room was designed, so existing circuits meet a system laid as modules. The
    // edge zone entry then opens a dialog instead of redesigning, and the zone stays.
    referenceSystem()->verlegeArt = VerlegeArt::Module;
    openPage().enter(Randzone, 0, "2");

    EXPECT_EQ(user.dialogTitles.size(), 1);
    EXPECT_NE(findElementById(zone), nullptr);
    EXPECT_THAT(kinds(living.floor), ElementsAre(KreisTyp::Aufenthaltszone));
}

TEST_F(PageGeschossTest, OptimisingTheSpreadShowsItsResultAtOnce)
{
    // The circuits give 480 W, so a requirement of 400 W leaves -80. Optimising has to bring this
    // to 0 in the open grid, without a reload by the test.
    addHeatedRoom().room->setLastManuell(400, kHeating);
    EXPECT_EQ(openPage(false).text(RestLeistung, 0), "-80");
    user.menuKeys = {"SP"};
    command(Befehl::Optimieren);
    EXPECT_EQ(grid().text(RestLeistung, 0), "0");
}

TEST_F(PageGeschossTest, EdgeZoneIsNoLargerThanTheFloorLeavesFree)
{
    const HeatedRoom living = addHeatedRoom();
    addZone(living.floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 2});
    const GridDriver rooms = openPage();
    rooms.enter(Randzone, 0, "20");

    // 4 m × 3 m, less the blind area of 2 m².
    double edge = 0;
    for (const CKreisZone* zone : zones(living.floor))
        if (zone->kreisTyp == KreisTyp::Randzone)
            edge += zone->flaeche;
    EXPECT_NEAR(edge, 10, 1e-9);
    EXPECT_EQ(rooms.text(Randzone, 0), "10.00");
}

TEST_F(PageGeschossTest, ATypedMeasureMakesARoomOfAnotherShapeARectangle)
{
    // 24 m² within 6 m × 5 m: the area counts until a measure is typed.
    const HeatedRoom living = addHeatedRoom("Wohnen", 6, 5, 500);
    living.room->setMasse(6, 5, 24, true);
    const GridDriver rooms = openPage();
    EXPECT_EQ(rooms.text(Flaeche, 0), "24.00");

    // The length is 5 m already. Typing it again still counts and replaces the 24 m² by 6 × 5 = 30
    // m².
    rooms.enter(Laenge, 0, "5");
    EXPECT_EQ(rooms.text(Flaeche, 0), "30.00");
    EXPECT_EQ(living.floor->getFlaeche(), 30);
    EXPECT_NEAR(zones(living.floor).at(0)->flaeche, 30, 1e-9);
}
