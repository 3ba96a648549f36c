/*
 * Checks the room page on a room that is already designed: its rows and columns, entries in cells
 * and fields, choosers, and the deletion or moving of circuits. Entries go through the grid or the
 * form, and the results are read from the shown texts and from the elements behind them. Tests
 * that change elements directly have to refresh the page, or design the room again, before they
 * read it. Since loads are shared between zones, many checks look at a whole column and not just
 * at the edited cell. Refused or cancelled input must leave the project unchanged.
 */
#include "RaumPageTest.h"

#include "framework/DlgInput.h"
#include "koravel/elements/VarTabelle.h"
#include "resources/forms/UebergangsMaterialForm.h"
#include "resources/forms/VorauswahlForm.h"

using namespace RaumSpalte;
using testing::ElementsAre;
using testing::IsEmpty;

/// A living room of 4 m × 3 m and 480 W, whose floor (row 0) is one circuit (row 1).
class PageRaum : public RaumPageTest, protected HeatedRoom
{
protected:
    // The page test is the first base class, so its project exists when the heated room is built
    // in it.
    PageRaum() : HeatedRoom(addHeatedRoom()) { open(room); }

    // Adds a zone, designs the room and refreshes the page. The target decides the connection: a
    // manifold gives a new circuit, a connection lets the zone share that circuit, a zone puts the
    // new one in series with it, and null leaves it unconnected.
    CKreisZone* addCircuit(CProElement* surface, CProElement* target, const ZoneOptions& options = {})
    {
        CKreisZone* added = addZone(surface, target, options);
        designRoom(room);
        refresh();
        return added;
    }
};

TEST_F(PageRaum, ShowsTheSummaryAndTheCellsOfComponentAndZone)
{
    EXPECT_EQ(form().text(RaumForm::BereinigteLast), "480");
    EXPECT_EQ(form().text(RaumForm::SollLeistung), "480");
    EXPECT_EQ(form().text(RaumForm::MasseInnen), "4.00 x 3.00");
    EXPECT_TRUE(form().isBold(RaumForm::BereinigteLast));
    EXPECT_TRUE(resultText().contains("480"));

    // Compares the first twelve columns; the results further right are checked with a tolerance.
    EXPECT_EQ(grid().rowText(0).section(" | ", 0, 11),
              "x | FB | FBH01 |  | DIN | g1 | 20.0 | 4.00 | 3.00 | 12.00 | 480 | f.Heiz.");
    EXPECT_EQ(grid().rowText(1).section(" | ", 0, 10), " | A | 1.1-01 | S |  |  |  |  |  | 12.00 | 480");
    // 40 W/m² = 8.92 (θF - 20)^1.1
    EXPECT_NEAR(number(Oberflaechentemperatur, 1), 23.9, 0.05);
    EXPECT_NEAR(number(LeistungInnen, 1), 480, 2);
    EXPECT_EQ(grid().tip(Gegentemperatur, 0), "angrenzende Temperatur: 20.0°C\n(Auswahl mit F8)");
    EXPECT_EQ(grid().tip(Typ, 1), "Kreis-Typ: Aufenthaltszone");
    EXPECT_EQ(grid().tip(Benutzt, 1), "");

    // A room that is not heated keeps its rows, but asks for no output and yields none.
    roomData(room).setActive(Modul::Heizen, false);
    refresh();
    EXPECT_THAT(grid().columnTexts(Leistung), ElementsAre("-", "-"));
    EXPECT_EQ(grid().text(LeistungInnen, 1), "0");
    EXPECT_FALSE(grid().isActive(Flaeche, 0));
}

TEST_F(PageRaum, RowsFollowThePlantAndTheViewOptions)
{
    CProElement* second = addManifold();
    addCircuit(floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 1});
    addCircuit(floor, second);
    addCircuit(floor, manifold, {.kind = KreisTyp::Randzone, .area = 2});
    // The hall's zone hangs on the living room's zone, so one circuit now serves two rooms.
    addZone(addSurface(addRoom("Flur")), zone);
    // A wall for which there is no system gets no row, whereas the inactive floor added next is
    // listed without a system.
    roomData(room).neueWand(true);
    surfaceData(roomData(room).neuesRaumbauteil(RaumbauteilArt::Fussboden)).aktiv = false;
    refresh();
    EXPECT_THAT(grid().columnTexts(Typ), ElementsAre("FB", "A", "R", "A", "BF", "FB")) << "there is no wall system";
    // Rows are ordered by connection and not by creation: the edge zone was added last but stands
    // before circuit 1.2-01, and the unconnected zone follows the circuits.
    EXPECT_THAT(grid().columnTexts(System), ElementsAre("FBH01", "1.1-01", "1.1-02", "1.2-01", "", ""));

    viewOptions({"E0", "E6", "O1"});
    EXPECT_EQ(grid().rows(), 5);
    EXPECT_FALSE(grid().isColumnShown(Druckverlust));
    EXPECT_TRUE(grid().isColumnShown(Nummer));

    viewOptions({"O2"});
    // In this view a row for the circuit comes first and its zones follow below it, named by their
    // room. The hall's zone therefore appears although the page shows the living room.
    EXPECT_THAT(grid().columnTexts(System),
                ElementsAre("FBH01", "1.1", "Wohnen", "Flur", "1.1", "Wohnen", "1.2", "Wohnen", "Wohnen"));
    EXPECT_EQ(grid().title(System), "System\nLage");
    EXPECT_FALSE(grid().isColumnShown(Nummer));
    // Row 2 is a zone, one level below its circuit in row 1.
    EXPECT_EQ(grid().level(2), 1);
    EXPECT_TRUE(grid().isUserFixed(System, 2));
    EXPECT_FALSE(grid().isUserFixed(System, 3));
    // View options belong to the display and must not mark the project.
    EXPECT_FALSE(projekt()->isModified());
    screenshot("raum-anschluesse");

    deleteRows(1, 1);
    // There were five zones, and the circuit in row 1 carried two of them: 5 - 2 = 3.
    EXPECT_EQ(projekt()->descendants(ElementTyp::KreisZone).size(), 3U) << "the hall's zone goes with its circuit";
}

TEST_F(PageRaum, ThePressureLossesOfZonesInSeriesAddUpToTheCircuits)
{
    // Connected to the zone and not to the manifold, so the water passes both one after the other.
    addCircuit(floor, zone, {.kind = KreisTyp::Randzone, .area = 2, .spacing = 50});
    addCircuit(floor, connection, {.kind = KreisTyp::Zuleitung, .area = 1, .spacing = 100});
    grid().enter(Spreizung, 1, "5");
    // Read in the plain view, where the zone row shows the loss of the whole circuit.
    const double circuit = number(Druckverlust, 1);

    viewOptions({"O2"});
    // Surface, circuit and three zones. In this view a zone row shows its own share of the loss.
    ASSERT_EQ(grid().rows(), 5);
    // The tolerance covers the rounding of the four displayed values.
    EXPECT_NEAR(number(Druckverlust, 2) + number(Druckverlust, 3) + number(Druckverlust, 4), circuit, 0.2);
}

TEST_F(PageRaum, AZoneSelectedInTheTreeBecomesTheCurrentRow)
{
    select(zone);
    EXPECT_EQ(grid().current().row, 1);
    // The page reports the zone of the current row as its element, so commands act on what was
    // selected in the tree.
    EXPECT_EQ(page()->OnGetCurrentElement(), zone);
    EXPECT_TRUE(resultText().contains("Gesamtmassenstrom Kreis"));

    ASSERT_TRUE(trigger(Befehl::GeheZuAnschluss));
    EXPECT_EQ(getAktElement(), zone->getReferenz());
}

TEST_F(PageRaum, SidesAndAreaOfAZoneDetermineEachOther)
{
    // The steps build on one another. One side alone leaves the area at the remaining 12 m²; with
    // both, 2.5 × 4 = 10 m² counts as fixed. Zero as area returns to that product, zero as first
    // side clears both sides, and an empty area gives back the rest of the floor.
    const struct
    {
        int col;
        const char* entry;
        const char* shown; ///< both sides and the area
        bool fixed;
    } steps[] = {
        {ErsteSeite, "2,5", "2.50 |  | 12.00", false},
        {ZweiteSeite, "4", "2.50 | 4.00 | 10.00", true},
        {Flaeche, "0", "2.50 | 4.00 | 10.00", true},
        {ErsteSeite, "0", " |  | 12.00", false},
        {Flaeche, "8", " |  | 8.00", true},
        {Flaeche, "", " |  | 12.00", false},
    };
    for (const auto& step : steps) {
        grid().enter(step.col, 1, step.entry);
        EXPECT_EQ(grid().rowText(1).section(" | ", 7, 9), step.shown) << step.entry;
        EXPECT_EQ(grid().isUserFixed(Flaeche, 1), step.fixed) << step.entry;
    }

    grid().enter(ErsteSeite, 0, "5");
    // 5 × 3 = 15 m² for the floor. The zone's area is not fixed, so it grows along.
    EXPECT_THAT(grid().columnTexts(Flaeche), ElementsAre("15.00", "15.00"));
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(PageRaum, AFeedLineIsGivenByOneSideAndAShareOfItsOutput)
{
    const CKreisZone* feed = addCircuit(floor, connection, {.kind = KreisTyp::Zuleitung, .area = 1, .spacing = 100});
    grid().enter(ErsteSeite, 1, "3");
    // A feed line has two pipes 100 mm apart, so it covers a strip 0.2 m wide: 3 × 0.2 = 0.60 m².
    EXPECT_EQ(grid().rowText(1).section(" | ", 7, 10), "3.00 | var | 0.60 | 100 %");
    // There and back over 3 m.
    EXPECT_DOUBLE_EQ(feed->rohrlaenge, 6);

    // The entry is a percentage with or without its sign. 150 is cut to the full share, and a word
    // such as "keine" gives zero.
    for (const auto& [entry, factor] : {std::pair{"150", 1.0}, {"12,5 %", 0.125}, {"keine", 0.0}}) {
        grid().enter(Leistung, 1, entry);
        EXPECT_EQ(feed->laengenFaktor, factor);
        // The feed line's partner has to carry the same share.
        EXPECT_EQ(feed->partner->laengenFaktor, factor);
    }

    // More than the 15 K that there are: the water comes back through the feed line at room temperature.
    grid().enter(Leistung, 1, "100");
    grid().enter(Spreizung, 1, "20");
    EXPECT_NEAR(number(Massenstrom, 1), connection->heizFall.massenstrom, 0.2);
}

TEST_F(PageRaum, WhatIsAskedOfOneZoneIsMissingFromTheOthersShare)
{
    // Two equal circuits now share 480 W, 240 W each.
    addCircuit(floor, manifold);
    // A fixed demand is cut to whole watts and the other zone gets the rest: 250.7 counts as 250
    // and leaves 230. A dash or "Ohne" asks for nothing, an empty entry returns to equal shares.
    const struct
    {
        const char* entry;
        const char* own;
        const char* other;
    } steps[] = {{"250.7", "250", "230"}, {"-", "0", "480"}, {"", "240", "240"}, {"Ohne", "0", "480"}};
    for (const auto& step : steps) {
        grid().enter(Leistung, 1, step.entry);
        EXPECT_THAT(grid().columnTexts(Leistung), ElementsAre("480", step.own, step.other)) << step.entry;
    }

    // With "max" the zone gives what it can, so the other is asked for the load less this output.
    pick(Leistung, 1, "max");
    EXPECT_EQ(grid().text(Leistung, 1), "max");
    EXPECT_EQ(number(Leistung, 2), 480 - number(LeistungInnen, 1));

    // The demand is released first; otherwise the 300 W would not be split evenly.
    grid().enter(Leistung, 1, "");
    grid().enter(Leistung, 0, "300");
    EXPECT_THAT(grid().columnTexts(Leistung), ElementsAre("300", "150", "150"));
}

TEST_F(PageRaum, RefusedEntriesAndCancelledChoosersChangeNothing)
{
    // Values beyond a limit, such as 0.16 over 0.15, unreadable text, negative sizes, and the
    // manifold the zone is already connected to.
    const struct
    {
        int col;
        int row;
        const char* entry;
    } refused[] = {{Belag, 0, "0.16"},        {Daemmung, 0, "x1"}, {Gegentemperatur, 0, "kalt"},
                   {ErsteSeite, 0, "-1"},     {Flaeche, 0, "-1"},  {ErsteSeite, 1, "-1"},
                   {ZweiteSeite, 1, "1e300"}, {Flaeche, 1, "-2"},  {Spreizung, 1, "-5"},
                   {Muster, 1, "Q"},          {System, 1, "3"},    {System, 1, "0.2"},
                   {Leistung, 1, "-100"},     {System, 1, "1.1"}};
    for (const auto& cell : refused) {
        SCOPED_TRACE(cell.entry);
        expectNoChange([&] { grid().enter(cell.col, cell.row, cell.entry); });
    }
    EXPECT_TRUE(user.saw("Wert nicht im Bereich [0.0...0.15]"));

    for (const auto& [col, row] : {std::pair{System, 0},
                                   {Belag, 0},
                                   {Daemmung, 0},
                                   {Gegentemperatur, 0},
                                   {Typ, 1},
                                   {System, 1},
                                   {Muster, 1},
                                   {Abstand, 1},
                                   {Spreizung, 1}}) {
        SCOPED_TRACE(col);
        // Moves the current cell away first, so that the double clicks start from the same column.
        grid().click(Rohrlaenge, row);
        // No choice is queued, so a chooser that opens counts as cancelled.
        expectNoChange([this, col = col, row = row] { grid().doubleClick(col, row); });
    }

    // Declines the questions asked below; a declined question must not leave a half-finished
    // change.
    user.buttons = {"Nein", "Nein"};
    expectNoChange([&] { grid().enter(System, 1, "1.2"); });
    expectNoChange([&] { grid().click(Benutzt, 0); });
    expectNoChange([&] { pick(Typ, 1, "Z"); });
    expectNoChange([&] { trigger(Befehl::Optimieren); });
    expectNoChange([&] { form().enter(RaumForm::SollLeistung, "-1"); });
}

TEST_F(PageRaum, UntickingAComponentDeletesItsZonesAndItsSystem)
{
    grid().click(Benutzt, 0);
    EXPECT_TRUE(user.saw("bereits ausgelegten Kreise gelöscht"));
    // The surface keeps its row but loses its system, and the circuit is gone from the manifold
    // too.
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(grid().text(System, 0), "");
    EXPECT_THAT(manifold->children(), IsEmpty());
    // Nothing covers the load any more, so the full 480 W remain open.
    EXPECT_EQ(form().text(RaumForm::Ueberdeckung), "480");
}

TEST_F(PageRaum, AComponentStaysWhileTheHostHasCalculatedTheLoad)
{
    // A load set by the host takes precedence, so the field turns read-only and the surface may
    // not be deleted.
    room->berechneteLast[kHeating] = 600;
    refresh();
    EXPECT_TRUE(form().isReadOnly(RaumForm::BereinigteLast));
    EXPECT_FALSE(form().isEnabled(RaumForm::LastEingabe));

    expectNoChange([&] { deleteRows(0, 0); });
    EXPECT_TRUE(user.saw("kann nicht gelöscht werden"));
    // With both rows marked the zone is still deleted; the surface alone stays.
    deleteRows(0, 1);
    EXPECT_THAT(grid().columnTexts(Typ), ElementsAre("FB"));
}

TEST_F(PageRaum, MarkedZonesTakeTheSpacingFromTheirOwnBuildUp)
{
    CBauteilElementFHK* wallSystem = sampleSystem("WAND", "WANDPUTZ", "PERT12", BauteilArt::Wand);
    const int floorIndex = referenceSystem()->findRasterZuAbstand(150);
    // Removes the finer spacings from the wall system, so that 150 mm has index 0 there but a
    // different index in the floor system. An index carried over as it is would set a wrong
    // spacing.
    wallSystem->raster.erase(wallSystem->raster.begin(),
                             wallSystem->raster.begin() + wallSystem->findRasterZuAbstand(150));
    ASSERT_NE(floorIndex, 0);
    addCircuit(addSurface(room, RaumbauteilArt::Innenwand, wallSystem), manifold);

    // Row 2 between the two zones is the wall itself, which has no spacing to set.
    grid().mark(1, 3, Rohrlaenge);
    pick(Abstand, 1, CString::number(floorIndex));
    // The index was chosen from the floor's list, yet both zones get the same 150 mm, shown as 15
    // cm.
    EXPECT_EQ(number(Abstand, 1), 15);
    EXPECT_EQ(number(Abstand, 3), 15);
    EXPECT_TRUE(grid().isUserFixed(Abstand, 3));
    EXPECT_THAT(user.messages, IsEmpty());

    // -1 gives the choice of spacing back to the design, for the marked zones together.
    pick(Abstand, 1, "-1");
    EXPECT_FALSE(grid().isUserFixed(Abstand, 3));
}

TEST_F(PageRaum, ZonesOfTheSameKindTakeOverSpacingAndPatternOnRequest)
{
    addCircuit(floor, manifold);
    addCircuit(floor, manifold, {.kind = KreisTyp::Randzone, .area = 2, .spacing = 50});
    // One answer for each of the three picks: the first change stays with its zone, the other two
    // are passed on.
    user.buttons = {"Nein", "Ja", "Ja"};
    pick(Abstand, 1, CString::number(referenceSystem()->findRasterZuAbstand(200)));
    EXPECT_FALSE(grid().isUserFixed(Abstand, 2));
    pick(Abstand, 1, CString::number(referenceSystem()->findRasterZuAbstand(100)));
    EXPECT_EQ(number(Abstand, 2), 10);
    // The edge zone is of another kind and keeps its own 50 mm.
    EXPECT_EQ(number(Abstand, 3), 5);

    projekt()->setModified(false);
    pick(Muster, 1, "M");
    EXPECT_THAT(grid().columnTexts(Muster), ElementsAre("", "M", "M", "S"));
    // The chosen pattern is also remembered outside the zones.
    EXPECT_EQ(getGemerktesVerlegemuster(), Verlegemuster::Maeander);
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(PageRaum, TheSpreadDialogServesAllMarkedCircuits)
{
    addCircuit(floor, manifold);
    // Marks both circuits, opens the dialog by key and gives the text. The handler keeps its own
    // copy of the text because it runs later, when the dialog appears.
    const auto answer = [this](const CString& text) {
        onDialog([text](const FormDriver& dialog) {
            dialog.type(CDlgInput::Input, text);
            dialog.click(IDOK);
        });
        grid().mark(1, 2, Spreizung);
        form().press(Qt::Key_F8);
        settle();
    };
    answer("7.5");
    // 7.5 is taken over as 7, for both circuits.
    EXPECT_THAT(grid().columnTexts(Spreizung), ElementsAre("", "7.0", "7.0"));
    // An empty text removes the fixed value, so the design chooses the spread again.
    answer("");
    EXPECT_FALSE(grid().isUserFixed(Spreizung, 1));
    EXPECT_FALSE(grid().isUserFixed(Spreizung, 2));
}

TEST_F(PageRaum, AFixedSpreadShowsAsTypedThoughTheFlowAllowsLess)
{
    grid().enter(Spreizung, 1, "18");
    EXPECT_EQ(grid().text(Spreizung, 1), "18.0");
    EXPECT_TRUE(grid().isUserFixed(Spreizung, 1));
    // The return cannot be colder than the room, so 35 - 20 = 15 K is the limit for the
    // calculation, while the cell keeps the 18 that was typed.
    EXPECT_EQ(connection->getSpreizung(kHeating), 15) << "35 °C over a room at 20 °C";
    screenshot("raum-feste-spreizung");
}

TEST_F(PageRaum, CircuitsMoveWithTheirChainAndOnRequestWithThoseThatFollow)
{
    addCircuit(floor, connection, {.kind = KreisTyp::Zuleitung, .area = 1});
    addCircuit(floor, manifold);
    addCircuit(floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 1});

    user.buttons = {"Ja", "Nein"};
    // Feed line and zone share one circuit, so the entry on the zone moves both to 2.3-01. The
    // circuit that follows stays behind because the second answer is "Nein".
    grid().enter(System, 2, "2.3");
    EXPECT_TRUE(user.saw("Sollen die 1 folgenden Kreise"));
    EXPECT_THAT(grid().columnTexts(Typ), ElementsAre("FB", "A", "Z", "A", "BF"));
    EXPECT_THAT(grid().columnTexts(System), ElementsAre("FBH01", testing::_, "2.3-01", "2.3-01", ""));

    CProElement* third = addManifold();
    user.choices = {{CString::number(third->getId())}};
    // The three zones marked here lie in two circuits, so the new manifold gets two connections
    // with three zone references.
    grid().mark(1, 3, Rohrlaenge);
    grid().clickButton(System, 3);
    EXPECT_EQ(third->children().size(), 2U);
    EXPECT_EQ(third->descendants(ElementTyp::RefKreisZone).size(), 3U);
}

TEST_F(PageRaum, ChoosersSetSystemKindCoveringAndTemperature)
{
    const CBauteilElementFHK* studded = sampleSystem("NASS", "NOPPE30", "MV16x2");
    onDialog([&](const FormDriver& dialog) {
        dialog.choose(VorauswahlForm::Baum, studded->getName());
        dialog.click(IDOK);
    });
    grid().clickButton(System, 0);
    // The system is chosen on the surface, and its zone takes it over.
    EXPECT_EQ(zone->getBauteilElement(), studded);

    const CVarTabelle& temperatures = *projekt()->getVarTabelle(u'T');
    // Used in this order: covering, temperature on the far side, room temperature.
    user.choices = {
        {projekt()->getVarTabelle(u'R')->getVerweis(1)}, {temperatures.getVerweis(1)}, {temperatures.getVerweis(2)}};
    grid().clickButton(Belag, 0);
    EXPECT_EQ(grid().text(Belag, 0), projekt()->getVarTabelle(u'R')->getVerweis(1));
    grid().clickButton(Gegentemperatur, 0);
    EXPECT_EQ(zone->heizFall.gegenTemperatur, temperatures.getVarValue(1));
    form().focus(RaumForm::RaumTemperatur);
    form().press(Qt::Key_F8);
    settle();
    EXPECT_EQ(zone->heizFall.raumTemperatur, temperatures.getVarValue(2));

    // An unconnected area gives no output. Turning it back connects it to the manifold again and
    // restores number, demand and pattern.
    pick(Typ, 1, "B");
    EXPECT_EQ(grid().text(Typ, 1), "BF");
    EXPECT_EQ(form().text(RaumForm::IstLeistung), "0");
    pick(Typ, 1, "A");
    EXPECT_EQ(grid().text(System, 1), "1.1-01");
    EXPECT_EQ(grid().text(Leistung, 1), "480");
    EXPECT_EQ(grid().text(Muster, 1), "S");
}

TEST_F(PageRaum, GreyedCellsStillOpenTheirChoosers)
{
    // Both zones hang on the same connection, so the spread belongs to the circuit and the cell of
    // the single zone is greyed.
    addCircuit(floor, connection);
    ASSERT_FALSE(grid().isActive(Spreizung, 1)) << "the zones lie side by side";
    onDialog([](const FormDriver& dialog) {
        dialog.type(CDlgInput::Input, "7");
        dialog.click(IDOK);
    });
    grid().doubleClick(Spreizung, 1);
    EXPECT_EQ(connection->getSpreizung(kHeating), 7);

    const CBauteilElementFHK* studded = sampleSystem("NASS", "NOPPE30", "MV16x2");
    // Makes the current system unsuitable for heating; the chooser must still open, or it could
    // not be replaced.
    referenceSystem()->heizenErlaubt = false;
    refresh();
    ASSERT_FALSE(grid().isActive(System, 0)) << "the system does not serve the case";
    // A double click in the tree chooses and closes the dialog, without OK.
    onDialog([&](const FormDriver& dialog) { dialog.doubleClick(VorauswahlForm::Baum, studded->getName()); });
    grid().doubleClick(System, 0);
    EXPECT_EQ(zone->getBauteilElement(), studded);
}

TEST_F(PageRaum, LoadAndRequiredOutputAreSharedOutAtOnce)
{
    form().enter(RaumForm::BereinigteLast, "540");
    EXPECT_THAT(grid().columnTexts(Leistung), ElementsAre("540", "540"));

    // A required output typed here is bold and takes the place of the load when the demand is
    // shared out.
    form().enter(RaumForm::SollLeistung, "400");
    EXPECT_TRUE(form().isBold(RaumForm::SollLeistung));
    // 540 - 400 = 140 W remain uncovered.
    EXPECT_NEAR(toDouble(form().text(RaumForm::Ueberdeckung)), 140, 2);

    projekt()->setModified(false);
    user.choices = {{"50"}};
    form().click(RaumForm::LastEingabe);
    // The chosen load is per square metre: 50 × 12 = 600 W. The typed 400 W stay the demand on the
    // zone.
    EXPECT_EQ(form().text(RaumForm::BereinigteLast), "600");
    EXPECT_EQ(grid().text(Leistung, 1), "400");
    EXPECT_TRUE(projekt()->isModified());

    // An empty entry gives up the typed output, which then follows the load of 600 W again.
    form().type(RaumForm::SollLeistung, "");
    form().press(Qt::Key_Return);
    settle();
    EXPECT_EQ(form().text(RaumForm::SollLeistung), "600");
    EXPECT_FALSE(form().isBold(RaumForm::SollLeistung));
}

TEST_F(PageRaum, TheRoomCanHaveAThermostatOfItsOwn)
{
    // As long as the global setting applies, the list shows the standard thermostat and cannot be
    // changed.
    EXPECT_FALSE(form().isEnabled(RaumForm::Raumthermostat));
    const CString standard = form().text(RaumForm::Raumthermostat);
    form().click(RaumForm::GlobaleEinstellung);
    EXPECT_TRUE(projekt()->isModified());

    QStringList others = form().entries(RaumForm::Raumthermostat);
    // Makes sure that the standard was listed exactly once, so that a different thermostat is
    // chosen next.
    ASSERT_EQ(others.removeAll(standard), 1);
    form().choose(RaumForm::Raumthermostat, others.value(0));
    refresh();
    EXPECT_EQ(form().text(RaumForm::Raumthermostat), others.value(0));

    form().click(RaumForm::GlobaleEinstellung);
    // Returning to the global setting clears the room's own choice, stored as 0.
    EXPECT_EQ(roomData(room).getRaumthermostat(true), 0);
    EXPECT_EQ(form().text(RaumForm::Raumthermostat), standard);
}

TEST_F(PageRaum, TransitionMaterialAndAreaSharesMarkTheProject)
{
    grid().click(Rohrlaenge, 0);
    EXPECT_FALSE(isEnabled(Befehl::Flaechenanteile));
    // The dialog is closed without OK, which counts as carried out but changes nothing.
    expectNoChange([&] { EXPECT_TRUE(trigger(Befehl::Uebergangsmaterial)); });
    onDialog([](const FormDriver& dialog) {
        dialog.type(UebergangsMaterialForm::Tueren, "2");
        dialog.click(IDOK);
    });
    trigger(Befehl::Uebergangsmaterial);
    EXPECT_EQ(surfaceData(floor).anzahlTuerDurchfuehrungen, 2);
    EXPECT_TRUE(projekt()->isModified());

    surfaceData(floor).setBauteilElementId(sampleSystem("TROCKEN", "TROCKEN30", "MV16x2")->getId());
    // The exchanged system has to be designed and the page opened again before the command for
    // area shares becomes available.
    designRoom(room);
    open(room);
    grid().click(Rohrlaenge, 0);
    onDialog([](const FormDriver& dialog) { dialog.click(IDOK); });
    EXPECT_TRUE(trigger(Befehl::Flaechenanteile));
    EXPECT_TRUE(projekt()->isModified());
}
