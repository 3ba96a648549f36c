/*
 * Tests the optimisation page, a table with a row for each kind of zone on a surface, in which
 * values are compared, coloured and changed for several rooms at once. Many tests write results
 * straight into the model and reload, so that thresholds can be hit exactly without a design run.
 * Others mark rows first, because an entry in a marked row goes to the marked rows together, while
 * an entry in an unmarked one stays there. The grid's text, colour and user-fixed state show the
 * outcome.
 */
#include "ui/pages/optimierung/PageOptimierung.h"
#include "resources/forms/OptimierungForm.h"
#include "resources/forms/VorauswahlForm.h"
#include "ui/support/PageTest.h"
#include "ui/support/QuickDesignDefaults.h"

using OptimierungForm::Control;
using testing::Each;
using testing::ElementsAre;

namespace {

// Used as column indexes, so the order has to match the grid.
enum Column {
    Mark,
    Place,
    RoomTemperature,
    Covering,
    System,
    Spacing,
    Spread,
    Flux,
    Coverage,
    Surface,
    Circuits,
    Length,
    PressureLoss
};

class PageOptimierungTest : public PageTest
{
protected:
    GridDriver openPage(int modul = Modul::Heizen) { return GridDriver(open<CPageOptimierung>(projekt(), modul)); }

    /// Three rooms of 12 m² and 480 W on one manifold, the first two marked.
    GridDriver openWithThreeRooms()
    {
        CProElement* manifold = addManifold();
        for (const char* name : {"Wohnen", "Essen", "Kind"})
            rooms.push_back(addHeatedRoom(name, 4, 3, 480, manifold));
        const GridDriver rows = openPage();
        rows.click(Mark, 0);
        rows.click(Mark, 1);
        return rows;
    }

    // The spacing menu is keyed by the index in the system's list of spacings, not by the
    // millimetres.
    static CString rasterKey(int spacing) { return CString::number(referenceSystem()->findRasterZuAbstand(spacing)); }

    // Filled by openWithThreeRooms in row order, so rooms[1] belongs to the second, marked row.
    std::vector<HeatedRoom> rooms;

private:
    QuickDesignDefaults m_defaults;
};

} // namespace

TEST_F(PageOptimierungTest, ZonesOfASurfaceShareARowByKind)
{
    CProElement* manifold = addManifold();
    Raum* room = addRoom("Wohnen", 6, 4, 1000);
    RaumBauteil* floor = addSurface(room);
    CKreisZone* first = addZone(floor, manifold, {.area = 10, .spacing = 200});
    addZone(floor, manifold, {.kind = KreisTyp::Randzone, .area = 4, .spacing = 100});
    addZone(floor, manifold, {.area = 10, .spacing = 200});
    // This tiny zone without a manifold and the feed line in the hall must not show up: the table
    // keeps two rows, and the first counts two circuits.
    addZone(floor, nullptr, {.area = 0.01});
    addZone(addSurface(addRoom("Flur")), manifold, {.kind = KreisTyp::Zuleitung, .area = 1});
    designRoom(room);
    // Makes the first circuit 50.8 m against 50 m for the other. So small a difference is still
    // shown as one length, "2x 50".
    first->getKreisEingang()->anbindelaenge = 0.8;

    const GridDriver rows = openPage();
    EXPECT_THAT(rows.columnTexts(Place), ElementsAre("1 Wohnen AZ", "1 Wohnen RZ"));
    EXPECT_THAT(rows.columnTexts(Spacing), ElementsAre("20.0", "10.0"));
    EXPECT_THAT(rows.columnTexts(Circuits), ElementsAre("2", "1"));
    EXPECT_THAT(rows.columnTexts(Length), ElementsAre("2x 50", "1x 40"));
    EXPECT_TRUE(rows.isUserFixed(Spacing, 0) && !rows.isUserFixed(Spread, 0));
    EXPECT_EQ(page().text(Control::Vorlauf), "35.0");

    // Now the circuits have 62 m and 50 m, shown as "var" or, with the range switched on, as "50 -
    // 62".
    first->getKreisEingang()->anbindelaenge = 12;
    projekt()->setMitWohnungen(true);
    host.reload();
    EXPECT_EQ(rows.text(Place, 0), "1/1 Wohnen AZ");
    EXPECT_EQ(rows.text(Length, 0), "var");
    page().click(Control::BereichAnzeigen);
    EXPECT_EQ(rows.text(Length, 0), "50 - 62");

    rows.click(Place, 1);
    command(Befehl::ZeigeElement);
    EXPECT_EQ(lastGoto.elementId, room->getId());
}

TEST_F(PageOptimierungTest, CoverageIsColouredBeyondItsThresholds)
{
    const HeatedRoom living = addHeatedRoom();
    // The floor gives 500 W of the 1000 W required, so a radiator of 450 W means 95 % and one of
    // 480 W means 98 %. Below 95 % is an error, from there to 98 % a warning, and above 105 % a
    // warning again.
    living.zone->heizFall.leistungInnen = 500;
    living.room->setLastManuell(1000, kHeating);
    const GridDriver rows = openPage();

    const std::pair<double, int> cases[] = {{449, GridColor::Error},   {450, GridColor::Warning},
                                            {479, GridColor::Warning}, {480, GridColor::Normal},
                                            {550, GridColor::Normal},  {551, GridColor::Warning}};
    for (const auto& [radiator, colour] : cases) {
        living.room->leistungHeizkoerper = radiator;
        host.reload();
        EXPECT_EQ(rows.colorIndex(Coverage, 0), colour) << radiator;
    }
    // The last case is 105.1 %: the text is rounded, but the colour follows the exact value.
    EXPECT_EQ(rows.text(Coverage, 0), " 105%");

    // Neither a required output of 0 nor an area of 0 may lead to a division: coverage becomes "-"
    // and the flux 0.
    living.room->setLastManuell(0, kHeating);
    living.zone->flaeche = 0;
    host.reload();
    EXPECT_EQ(rows.text(Coverage, 0), "-");
    EXPECT_EQ(rows.colorIndex(Coverage, 0), GridColor::Warning);
    EXPECT_EQ(rows.text(Flux, 0), "0");
}

TEST_F(PageOptimierungTest, AZoneNotDesignedInTheCaseShowsNoSurfaceTemperature)
{
    const HeatedRoom living = addHeatedRoom();
    const GridDriver rows = openPage();
    // A temperature of 0 stands for a zone without a design in this case, not for a cold floor.
    living.zone->heizFall.oberflaechenTemperatur = 0;
    host.reload();
    EXPECT_EQ(rows.text(Surface, 0), "-");
    EXPECT_EQ(rows.colorIndex(Surface, 0), GridColor::Normal);

    living.zone->heizFall.oberflaechenTemperatur = 24.5;
    host.reload();
    EXPECT_EQ(rows.text(Surface, 0), "24.5");
}

TEST_F(PageOptimierungTest, LimitsOfSystemAndSurfaceColourTheirCells)
{
    const HeatedRoom living = addHeatedRoom();
    CBauteilElementFHK& system = *referenceSystem();
    // Length and pressure loss get the same limits, so one value tests both columns: above 100 is
    // a warning, above 150 an error.
    system.maxKreislaenge = system.maxDruckverlust = 100;
    system.absMaxKreislaenge = system.absMaxDruckverlust = 150;
    const GridDriver rows = openPage();

    for (const auto& [value, colour] :
         {std::pair(99, GridColor::Normal), {101, GridColor::Warning}, {151, GridColor::Error}}) {
        // The circuit's length is pipe plus feed pipe, so the feed pipe makes up the difference to
        // the wanted value.
        living.connection->anbindelaenge = value - living.zone->rohrlaenge;
        living.connection->heizFall.druckverlustKreis = value;
        host.reload();
        EXPECT_EQ(rows.colorIndex(Length, 0), colour) << value;
        EXPECT_EQ(rows.colorIndex(PressureLoss, 0), colour) << value;
    }
    // Surface temperature has no warning step; it turns from normal to error between 29.5 and
    // 29.6.
    for (const auto& [temperature, colour] : {std::pair(29.5, GridColor::Normal), {29.6, GridColor::Error}}) {
        living.zone->heizFall.oberflaechenTemperatur = temperature;
        host.reload();
        EXPECT_EQ(rows.colorIndex(Surface, 0), colour) << temperature;
    }
}

TEST_F(PageOptimierungTest, EntryGoesToAllMarkedRowsOrToItsOwn)
{
    const GridDriver rows = openWithThreeRooms();
    EXPECT_EQ(rows.colorIndex(Place, 0), GridColor::Marked);
    // Refused in a marked row, where a faulty entry could otherwise spread to the others.
    for (const auto& [col, text] : {std::pair(Covering, "0.2"), {Spread, "-1"}, {Spread, "x"}, {RoomTemperature, "x"}})
        rows.enter(col, 0, text);
    EXPECT_FALSE(projekt()->isModified());

    rows.enter(Covering, 1, "0.15");
    EXPECT_THAT(rows.columnTexts(Covering), ElementsAre("0.15", "0.15", "DIN"));
    // The third row is not marked, so the entry stays there. A warmer room takes up less heat,
    // which shows in its coverage.
    rows.enter(RoomTemperature, 2, "30");
    EXPECT_THAT(rows.columnTexts(RoomTemperature), ElementsAre("20.0", "20.0", "30.0"));
    EXPECT_EQ(rows.colorIndex(Coverage, 2), GridColor::Error);
    // Used in order: the temperature goes to both marked rows, the covering to the unmarked third
    // one.
    user.choices = {{"T03"}, {"R01"}};
    rows.clickButton(RoomTemperature, 0);
    rows.clickButton(Covering, 2);
    EXPECT_THAT(rows.columnTexts(RoomTemperature), ElementsAre("T03", "T03", "30.0"));
    EXPECT_EQ(rows.text(Covering, 2), "R01");

    rows.enter(Spread, 0, "4,5");
    EXPECT_EQ(rows.text(Spread, 1), "4.5");
    EXPECT_TRUE(rows.isUserFixed(Spread, 1) && !rows.isUserFixed(Spread, 2));
    // A spread of 0 is no value but gives the spread back to the design, in both marked rows.
    rows.enter(Spread, 0, "0");
    EXPECT_FALSE(rows.isUserFixed(Spread, 1));
    EXPECT_EQ(rows.text(Coverage, 1), " 100%");
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(PageOptimierungTest, MarksOutlastAReloadButNotAnotherElement)
{
    const GridDriver rows = openWithThreeRooms();
    host.reload();
    EXPECT_THAT(rows.columnTexts(Mark), ElementsAre("x", "x", ""));
    // With some rows marked, the header clears the marks; with none marked, it sets them all.
    rows.clickHeader(Mark);
    EXPECT_THAT(rows.columnTexts(Mark), Each(""));
    page().click(Control::Verlegeabstaende);
    EXPECT_TRUE(user.saw("Markieren Sie bitte zunächst"));
    EXPECT_FALSE(projekt()->isModified());

    rows.clickHeader(Mark);
    EXPECT_THAT(rows.columnTexts(Mark), Each("x"));
    open<CPageOptimierung>(geschoss());
    EXPECT_THAT(rows.columnTexts(Mark), ElementsAre("", "", ""));
}

TEST_F(PageOptimierungTest, SpacingIsFixedOnlyInRowsOfTheSameSystem)
{
    const GridDriver rows = openWithThreeRooms();
    // The second room stays marked but gets another system, to which a spacing from the first
    // one's list does not apply.
    surfaceData(rooms[1].floor).setBauteilElementId(sampleSystem("NASS", "NOPPE30", "MV16x2")->getId());
    host.reload();
    const CString chosenByDesign = rows.text(Spacing, 0);

    // 12 m² at 50 mm make 240 m of pipe.
    user.menuKeys = {rasterKey(50)};
    rows.clickButton(Spacing, 0);
    EXPECT_EQ(rows.text(Length, 0), "1x 240");
    EXPECT_TRUE(rows.isUserFixed(Spacing, 0) && !rows.isUserFixed(Spacing, 1));
    EXPECT_THAT(user.messages,
                ElementsAre("1 Räume wurden nicht angepasst, da dort ein anderes Verlegesystem benutzt wird."));

    // This key releases the fixed spacing, and the design returns to the one it had chosen. The
    // row with the other system causes no second message here.
    user.menuKeys = {"-1"};
    rows.doubleClick(Spacing, 0);
    EXPECT_EQ(rows.text(Spacing, 0), chosenByDesign);
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(PageOptimierungTest, NewSystemKeepsFixedSpacingsAndSparesOtherKindsOfSurface)
{
    CProElement* manifold = addManifold();
    Raum* room = addRoom("Bad", 4, 3, 700);
    RaumBauteil* floor = addSurface(room);
    addZone(floor, manifold, {.spacing = 250});
    addZone(floor, manifold, {.kind = KreisTyp::Randzone, .area = 2, .spacing = 150});
    addZone(addSurface(room, RaumbauteilArt::Innenwand, sampleSystem("WAND", "WANDPUTZ", "PERT12", BauteilArt::Wand)),
            manifold);
    designRoom(room);
    CBauteilElementFHK* dry = sampleSystem("TROCKEN", "TROCKEN30", "MV16x2");
    // The handler has to be queued before the click, since the click opens the dialog.
    const auto chooseDry = [&] {
        onDialog([](const FormDriver& dialog) { dialog.doubleClick(VorauswahlForm::Baum, "FBH02"); });
        grid().clickButton(System, 0);
    };
    const GridDriver rows = openPage();
    rows.clickHeader(Mark);

    // Taking the insulation table away makes the system unsuitable, so the change is refused and
    // the old system stays. The table is put back below.
    const CDaemmungTabelle insulation = std::exchange(dry->daemmung, {});
    chooseDry();
    EXPECT_TRUE(user.saw("1 Räume konnten nicht umgestellt werden"));
    EXPECT_EQ(rows.text(System, 0), "FBH01");

    dry->daemmung = insulation;
    // An option beyond the new system's table has to end up on its last entry, index count - 1.
    surfaceData(floor).daemmOption = 99;
    chooseDry();
    EXPECT_THAT(rows.columnTexts(System), ElementsAre("FBH02", "FBH02", "WH01"));
    // The fixed 250 mm carries over, while 150 mm becomes 125 mm in the new system. The wall was
    // marked too but keeps its own system.
    EXPECT_EQ(rows.text(Spacing, 0) + " " + rows.text(Spacing, 1), "25.0 12.5");
    EXPECT_EQ(surfaceData(floor).daemmOption, insulation.getAnzahl(DaemmFall::Gleichartig) - 1);
}

TEST_F(PageOptimierungTest, FlowTemperatureGoesToTheManifoldsOfTheCase)
{
    const HeatedRoom living = addHeatedRoom();
    // A manifold with another flow temperature than the first one, so the field cannot show a
    // single value.
    const HeatedRoom bath = addHeatedRoom("Bad", 4, 3, 480, addManifold(40, 17));
    const GridDriver rows = openPage();
    EXPECT_EQ(page().text(Control::Vorlauf), "variiert");
    for (const char* text : {"variiert", "0", "warm"})
        page().enter(Control::Vorlauf, text);
    EXPECT_FALSE(projekt()->isModified());

    page().enter(Control::Vorlauf, "26");
    EXPECT_EQ(bath.manifold->getWert(WertId::vorlauf(kHeating)), 26);
    EXPECT_EQ(projectData().getVorlaufTemperatur(kHeating), 26);
    EXPECT_EQ(rows.colorIndex(Coverage, 0), GridColor::Error);

    // Each case has its own flow temperature: 18 for cooling must leave the 26 for heating alone.
    openPage(Modul::Kuehlen);
    page().enter(Control::Vorlauf, "18");
    EXPECT_EQ(living.manifold->getWert(WertId::vorlauf(kCooling)), 18);
    EXPECT_EQ(living.manifold->getWert(WertId::vorlauf(kHeating)), 26);
}

TEST_F(PageOptimierungTest, ButtonsOptimiseTheMarkedRoomsAndTheCommandAll)
{
    const GridDriver rows = openWithThreeRooms();
    const CString wide = rows.text(Spacing, 0);
    for (const HeatedRoom& heated : rooms)
        heated.room->setLastManuell(580, kHeating);
    page().click(Control::Verlegeabstaende);
    EXPECT_LT(toDouble(rows.text(Spacing, 1)), toDouble(wide));
    EXPECT_EQ(rows.text(Spacing, 2), wide);

    // A limit of 40 m forces the marked rooms into several circuits, while the third keeps its
    // one.
    referenceSystem()->maxKreislaenge = 40;
    page().click(Control::AnzahlKreise);
    EXPECT_GT(toInt(rows.text(Circuits, 1)), 1);
    EXPECT_EQ(rows.text(Circuits, 2), "1");

    user.menuKeys = {"KR"};
    command(Befehl::Optimieren);
    // Compares the rows from the room temperature on, leaving out mark and place. The command
    // ignores the marks, so the third room catches up with the second.
    EXPECT_EQ(rows.rowText(2).section('|', RoomTemperature), rows.rowText(1).section('|', RoomTemperature));
}
