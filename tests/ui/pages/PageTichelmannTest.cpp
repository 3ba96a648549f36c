/*
 * Checks the page of a Tichelmann connection, whose grid has one row per circuit with its flow and
 * return section. The fixture builds three equal circuits and designs their rooms, so that pipe
 * widths and losses can be predicted. The tests edit sections, limits, pipe dimension and pipe
 * system, then look at the grid, the results and the model. New widths from the sizing appear
 * after calculate(), while takeModified() tells whether the last step counted as a change to the
 * project.
 */
#include "ui/pages/PageTichelmann.h"

#include "circuits/connections/Tichelmann.h"
#include "resources/Befehl.h"
#include "resources/forms/RohrWahlForm.h"
#include "resources/forms/TichelmannForm.h"
#include "ui/pages/AnlageTest.h"

using testing::HasSubstr;
using TichelmannForm::Control;

namespace {

// Positions of the grid columns, with gaps for those the tests do not read. Unnumbered entries
// count on from the last number, so FlowLoss is 7 and TotalLoss 17.
enum Column {
    FlowLength = 1,
    FlowWidth,
    FlowBends,
    FlowGradient = 6,
    FlowLoss,
    ReturnLength = 9,
    ReturnWidth,
    ReturnBends,
    ReturnLoss = 15,
    CircuitLoss,
    TotalLoss
};

/// Three equal circuits of about 105 kg/h. At 150 Pa/m, only the two sections with all three flows need DN 20.
class PageTichelmannTest : public AnlageTest
{
protected:
    // Each room has 4 x 2.9 = 11.6 m². A spacing of 100 mm needs about 10 m of pipe per m², so a
    // circuit has 116 m and the three together 348 m.
    PageTichelmannTest()
    {
        for (const char* name : {"Büro", "Labor", "Archiv"}) {
            Raum* room = rooms.emplace_back(addRoom(name, 4, 2.9, 480));
            CKreisEingang* circuit = addZone(addSurface(room), tichelmann, {.spacing = 100})->getKreisEingang();
            // Mass flow is heat output divided by spread. Fixing the spread keeps the flows of the
            // three circuits equal and independent of the design.
            circuit->heizFall.vorgegebeneSpreizung = 5;
            circuit->heizFall.spreizungFest = true;
            circuit->teilstreckeVL = circuit->teilstreckeRL = 3;
            designRoom(room);
        }
    }

    CKreisEingang& circuit(int row) const { return *tichelmann->getAnbindungen().at(row); }

    // Member initialisers run before the body of the constructor, which already attaches the zones
    // to this connection.
    CTichelmann* tichelmann = manifold->createChild<CTichelmann>();
    std::vector<Raum*> rooms;
};

TEST_F(PageTichelmannTest, EditedSectionShowsInTheLossesAndIsSaved)
{
    open(tichelmann);
    // The first flow section carries all three circuits and needs DN 20. In the return it is the
    // last section, row 2, that carries them all.
    EXPECT_EQ(grid().columnTexts(FlowWidth), (QStringList{"20", "15", "15"}));
    EXPECT_THAT(results(), HasSubstr("Gesamtrohrlänge 348 m")); // 3 × 11.6 m² at 100 mm
    screenshot("tichelmann");
    const double returnLoss = number(ReturnLoss, 2);

    grid().enter(FlowLength, 1, "20");
    grid().enter(ReturnBends, 2, "6");
    // 21 is not a nominal width of the pipe system. The next larger one, 25, is taken and marked
    // as fixed by the user.
    grid().enter(FlowWidth, 2, "21");
    EXPECT_TRUE(takeModified());
    reopen(tichelmann);

    // The gradient is in Pa/m and the loss in mbar, hence the division by 100: 20 m at 150 Pa/m
    // would give 30 mbar.
    EXPECT_NEAR(number(FlowLoss, 1), 20 * number(FlowGradient, 1) / 100, 1.5); // the rest is the T-piece
    EXPECT_GT(number(ReturnLoss, 2), returnLoss);
    EXPECT_NEAR(number(TotalLoss, 1), number(FlowLoss, 1) + number(CircuitLoss, 1) + number(ReturnLoss, 1), 0.16);
    EXPECT_EQ(grid().text(FlowWidth, 2), "25");
    EXPECT_TRUE(grid().isUserFixed(FlowWidth, 2));
    EXPECT_FALSE(grid().isUserFixed(ReturnWidth, 2));

    // A zero lifts the fixing but leaves the old width in place. The next calculation then sizes
    // the section by itself and returns to 15.
    grid().enter(FlowWidth, 2, "0");
    EXPECT_EQ(grid().text(FlowWidth, 2), "25");
    calculate();
    EXPECT_EQ(grid().text(FlowWidth, 2), "15");
}

TEST_F(PageTichelmannTest, LimitsSteerTheSizing)
{
    const FormDriver page = open(tichelmann);
    // 150 is the limit already in force, so entering it again must not mark the project.
    page.enter(Control::MaxRWert, "150");
    EXPECT_FALSE(takeModified());
    page.enter(Control::MaxRWert, "400");
    EXPECT_TRUE(takeModified());
    calculate();
    // The higher gradient now lets even the section with all three flows get by with DN 15.
    EXPECT_EQ(grid().text(FlowWidth, 0), "15");
}

TEST_F(PageTichelmannTest, ChoosesTheDimensionOfASectionOrOfAll)
{
    const FormDriver page = open(tichelmann);
    onDialog([this](const FormDriver& dialog) {
        const GridDriver pipes(dialog);
        // The list opens on the present pipe of the section: row 1 is DN 20, and the double click
        // then takes DN 25 from row 2.
        EXPECT_EQ(pipes.current().row, 1);
        EXPECT_EQ(pipes.rowText(2), "25 | 32 x 3 | 26.0 | 32.0");
        screenshot("dimensionsauswahl", &dialog.widget());
        pipes.doubleClick(1, 2);
    });
    grid().clickButton(ReturnWidth, 2);
    EXPECT_TRUE(takeModified());
    EXPECT_EQ(grid().text(ReturnWidth, 2), "25");
    EXPECT_TRUE(grid().isUserFixed(ReturnWidth, 2));

    EXPECT_FALSE(page.isEnabled(Control::DimensionWaehlen));
    page.click(Control::DurchgehendeDimension);
    EXPECT_TRUE(takeModified());
    // With one dimension for all sections, the grid no longer shows a width for the single
    // section.
    EXPECT_EQ(grid().text(ReturnWidth, 2), "");
    onDialog([](const FormDriver& dialog) {
        GridDriver(dialog).click(0, 1);
        dialog.click(IDOK);
    });
    page.click(Control::DimensionWaehlen);
    EXPECT_EQ(page.text(Control::Dimension), "26 x 3");
    calculate();
    // This section was sized to DN 15 on its own. DN 20 shows that the common dimension reaches
    // the sections as well.
    EXPECT_EQ(circuit(2).rohrVL->dn, 20);
}

TEST_F(PageTichelmannTest, SectionIsNotFixedWithoutAPipe)
{
    open(tichelmann);
    // Without a pipe the section has nothing to preselect, so confirming the list at once must not
    // fix anything.
    circuit(0).rohrVL = nullptr;
    onDialog([](const FormDriver& dialog) { dialog.click(IDOK); });
    grid().clickButton(FlowWidth, 0);
    EXPECT_FALSE(circuit(0).rohrVLGewaehlt);
    EXPECT_FALSE(takeModified());
}

TEST_F(PageTichelmannTest, TakesOnlyAPipeAsItsPipeSystem)
{
    using RohrWahlForm::Baum;
    const FormDriver page = open(tichelmann);
    onDialog([this](const FormDriver& dialog) {
        EXPECT_EQ(dialog.entries(Baum), (QStringList{"Verbundrohr mit Pressfittings", "  Verbundrohr in Stangen",
                                                     "  Verbundrohr, vorgedämmt"}));
        EXPECT_EQ(dialog.text(Baum), "Verbundrohr in Stangen");
        screenshot("rohrauswahl", &dialog.widget());
        // The top entry only groups the two pipes below it. Neither selecting nor double-clicking
        // it may count as a choice.
        dialog.doubleClick(Baum, "Verbundrohr mit Pressfittings");
        EXPECT_FALSE(dialog.isEnabled(IDOK));
    });
    page.click(Control::RohrsystemWaehlen);
    EXPECT_FALSE(takeModified());
    EXPECT_EQ(tichelmann->rohre.size(), 3U);

    grid().enter(FlowWidth, 0, "25");
    // Takes away the mark left by the edit above, so that the next check sees only the change of
    // the pipe system.
    takeModified();
    onDialog([](const FormDriver& dialog) { dialog.doubleClick(Baum, "vorgedämmt"); });
    page.click(Control::RohrsystemWaehlen);
    EXPECT_TRUE(takeModified());
    EXPECT_EQ(page.text(Control::Rohrsystem), "Verbundrohr, vorgedämmt");
    calculate();
    EXPECT_FALSE(grid().isUserFixed(FlowWidth, 0)) << "the fixed pipe belonged to the former system";
}

TEST_F(PageTichelmannTest, FollowsItsCircuitsAndLeadsToTheirRooms)
{
    const FormDriver page = open(tichelmann);
    page.choose(Control::Raum, "Archiv");
    EXPECT_EQ(tichelmann->getVersorgterRaum(), rooms[2]);

    destroyElement(rooms[0]);
    refresh();
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_FALSE(isEnabled(Befehl::ZeigeElement));
    // The command needs a current row. After the first room is gone, row 0 belongs to the second
    // room.
    grid().click(0, 0);
    ASSERT_TRUE(trigger(Befehl::ZeigeElement));
    EXPECT_EQ(&window().selectedElement(), rooms[1]);
}

TEST_F(PageTichelmannTest, ShowsThePipeSystemBeforeTheFirstCalculationWithoutStoringIt)
{
    auto* fresh = manifold->createChild<CTichelmann>();
    addZone(addSurface(addRoom("Flur", 3, 2, 200)), fresh, {.spacing = 100});
    refresh();
    // Building the room and its zone is a change too. The flag is reset so that only opening the
    // page is measured.
    projekt()->setModified(false);
    ASSERT_TRUE(select(fresh));
    EXPECT_EQ(form().text(Control::Rohrsystem), "Verbundrohr in Stangen");
    EXPECT_FALSE(takeModified());
    EXPECT_EQ(fresh->rohrSystem, nullptr);

    grid().enter(FlowWidth, 0, "20");
    EXPECT_TRUE(takeModified());
    // The entry creates the pipe at once, although nothing has been calculated for this connection
    // yet.
    EXPECT_EQ(fresh->getAnbindungen().front()->rohrVL->dn, 20);
    EXPECT_TRUE(grid().isUserFixed(FlowWidth, 0));
}

TEST_F(PageTichelmannTest, HasNoPipeWithoutCircuits)
{
    // Opening the designed connection first makes sure that its dimension does not linger on the
    // page of the empty one.
    open(tichelmann);
    const FormDriver page = open(manifold->createChild<CTichelmann>());
    EXPECT_EQ(page.text(Control::Dimension), "");
    page.click(Control::RohrsystemWaehlen);
    EXPECT_TRUE(user.saw("braucht mindestens einen Heizkreis"));
    EXPECT_TRUE(user.dialogTitles.isEmpty());
}

} // namespace
