// The path that docs/quick-design.md describes. scripts/guide-pictures takes the guide's pictures from it.

#include "resources/forms/GeschossForm.h"
#include "resources/forms/OptimierungForm.h"
#include "resources/forms/ProjektForm.h"
#include "ui/pages/geschoss/GeschossSpalten.h"
#include "ui/support/GridDriver.h"
#include "ui/support/KeyboardUser.h"
#include "ui/support/QuickDesignDefaults.h"
#include "ui/support/WindowTest.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kCoverageColumn = 8;

// Holds the texts as they are typed, with decimal commas. The load is also searched for in the
// printed list, so it must read there as it was typed.
struct TypedRoom
{
    const char* name;
    const char* width;
    const char* length;
    const char* load;
    const char* connection;
};

// The order is the order of the grid rows that the test expects. "Küche" is row 1, so its
// connection length of 12 is the one read back as "12.00".
constexpr TypedRoom kRooms[] = {
    {"Wohnen", "6,5", "4,8", "1400", "8"},   {"Küche", "3,6", "3,2", "520", "12"},
    {"Schlafen", "4,2", "3,8", "640", "14"}, {"Bad", "3", "2,4", "380", "6"},
    {"Flur", "4,5", "1,6", "220", "2"},
};

class QuickDesignGuideTest : public WindowTest
{
protected:
    /// Presses Tab until the page's control has the focus. On the way it must not leave the page.
    void tabTo(const KeyboardUser& keys, int control) const
    {
        // Presses Tab at least once, even if the control already has the focus. The assertion also
        // ends the loop when the control can't be reached, because the focus then leaves the
        // pages. It returns from this helper only, so the calling test goes on.
        do {
            keys.press({Qt::Key_Tab});
            ASSERT_TRUE(window().pages().isAncestorOf(QApplication::focusWidget())) << "before control " << control;
        } while (form().focusId() != control);
    }

private:
    QuickDesignDefaults m_defaults;
};

// Enters one room as a new row, starting with F5. The keys depend on the column order of the
// storey's grid, so moving a column there means changing them here.
void typeRoom(const KeyboardUser& keys, const TypedRoom& room)
{
    keys.press({Qt::Key_F5});
    // The area follows from width and length.
    for (const char* text : {room.name, room.width, room.length, ""}) {
        // The empty fourth text only tabs past the area column and leaves the computed value
        // alone.
        keys.type(text);
        keys.press({Qt::Key_Tab});
    }
    keys.type(room.load);
    // Return closes the load entry, End jumps to the last column, and two steps left reach the
    // connection length.
    keys.press({Qt::Key_Return, Qt::Key_End, Qt::Key_Left, Qt::Key_Left});
    keys.type(room.connection);
    keys.press({Qt::Key_Return});
}

// The "-" makes pdftotext write to its standard output, and -layout keeps the table rows together.
// If the program can't be started the result is empty, and the checks on the list fail.
CString textOfPdf(const CString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    reader.waitForFinished();
    return CString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

TEST_F(QuickDesignGuideTest, FiveRoomsByKeyboardFromAnEmptyProject)
{
    KeyboardUser keys(window());
    keys.press({Qt::CTRL | Qt::Key_N});
    tabTo(keys, ProjektForm::Hinzufuegen);
    keys.press({Qt::Key_Space});
    tabTo(keys, ProjektForm::Vorlauf);
    keys.type("36");
    keys.press({Qt::Key_Tab});
    screenshot("quick-design-system");

    // Ctrl+B and Down lead to the storey in the tree; the assertion stops the test if they land
    // elsewhere, since all later keys would go astray.
    keys.press({Qt::CTRL | Qt::Key_B, Qt::Key_Down});
    ASSERT_EQ(&window().selectedElement(), geschoss());
    tabTo(keys, GeschossForm::Schnellauslegung);
    // Switching on the quick design asks something. The answer has to be queued before Space is
    // pressed, because that key press brings the question up.
    keys.answers = {[&](QWidget&) { keys.press({Qt::Key_Return}); }};
    keys.press({Qt::Key_Space, Qt::Key_Tab});
    for (const TypedRoom& room : kRooms)
        typeRoom(keys, room);
    screenshot("quick-design-rooms");

    EXPECT_THAT(grid().columnTexts(GeschossSpalte::Name), ElementsAre("Wohnen", "Küche", "Schlafen", "Bad", "Flur"));
    // The areas come from the typed sizes: 6.5 times 4.8 gives 31.20 and 3.6 times 3.2 gives
    // 11.52.
    EXPECT_THAT(grid().columnTexts(GeschossSpalte::Flaeche), ElementsAre("31.20", "11.52", "15.96", "7.20", "7.20"));
    EXPECT_THAT(grid().columnTexts(GeschossSpalte::Verteiler), Each("1.1"));
    EXPECT_EQ(grid().text(GeschossSpalte::Anbindelaenge, 1), "12.00");
    EXPECT_TRUE(resultText().contains("Flur"));

    // Runs while the menu is open. A menu called by keyboard has to appear within the pages,
    // wherever the mouse happens to be.
    keys.answers = {[&](QWidget& menu) {
        const QWidget& pages = window().pages();
        EXPECT_TRUE(pages.rect().contains(pages.mapFromGlobal(menu.pos()))) << "it opened at the idle pointer";
        keys.chooseInMenu("Kreisanzahloptimierung");
    }};
    keys.press({Qt::CTRL | Qt::Key_Tab, Qt::ALT | Qt::Key_F});
    keys.chooseInMenu("Optimieren");
    keys.press({Qt::Key_F7});
    screenshot("quick-design-optimised");
    EXPECT_EQ(form().text(OptimierungForm::Vorlauf), "36.0");
    EXPECT_THAT(grid().columnTexts(kCoverageColumn), ElementsAre(" 100%", " 100%", " 100%", " 100%", " 100%"));
    EXPECT_THAT(checkMessages(), ElementsAre());

    // The folder has to last until the PDF has been read, because it is deleted when the variable
    // goes out of scope.
    const QTemporaryDir folder;
    const CString pdf = folder.filePath("list.pdf");
    // The two answers are nested: Alt+P in the preview asks for the file name, which the second
    // handler types. Waiting for it before Escape keeps the preview open until the file has been
    // dealt with.
    keys.answers = {[&](QWidget& preview) {
                        preview.resize(window().size());
                        screenshot("quick-design-list", &preview);
                        keys.press({Qt::ALT | Qt::Key_P});
                        keys.waitForAnswers();
                        keys.press({Qt::Key_Escape});
                    },
                    [&](QWidget&) {
                        keys.type(pdf);
                        keys.press({Qt::Key_Return});
                    }};
    keys.press({Qt::ALT | Qt::Key_R});
    keys.chooseInMenu("Raumliste im Heizfall");
    const CString list = textOfPdf(pdf);
    for (const TypedRoom& room : kRooms)
        EXPECT_TRUE(list.contains(room.name) && list.contains(room.load)) << room.name << list.toStdString();
}

TEST_F(QuickDesignGuideTest, OtherCasesKeepTheFocusAndOtherTabsTheOpenEntry)
{
    Raum* room = addRoom("Wohnen", 4, 3, 480);
    // Sets the quick design in the data before the storey is selected, so that its page opens with
    // the grid and no question comes up.
    CFHKGeschossDaten::von(geschoss())->setSchnellauslegung(true);
    ASSERT_TRUE(select(geschoss()));
    const KeyboardUser keys(window());
    tabTo(keys, kGridControl);
    // Goes to another case and back; the focus must still be in the grid, or the typing below
    // would miss it.
    keys.press({Qt::CTRL | Qt::Key_2, Qt::CTRL | Qt::Key_1});
    ASSERT_EQ(form().focusId(), kGridControl);
    keys.press({Qt::Key_Home, Qt::Key_Right});
    // The entry is left open without Return. Changing the tab has to store it, which the room's
    // name then shows.
    keys.type("Essen");
    keys.press({Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab});
    EXPECT_EQ(room->getName(), "Essen");

    // Backwards from the first tab lies the host's own form.
    keys.press({Qt::Key_Tab});
    // The host's own form is not one of the module's pages, so page() is null although the focus
    // is still within the pages.
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(window().pages().isAncestorOf(QApplication::focusWidget()));
}

TEST_F(QuickDesignGuideTest, StoreyIsEditedBehindTheButtonOfItsPage)
{
    ASSERT_TRUE(select(geschoss()));
    KeyboardUser keys(window());
    tabTo(keys, GeschossForm::ElementDialog);
    // The handler works in the dialog that Space opens, so it is queued first. The new name must
    // then show on the page behind the dialog.
    keys.answers = {[&](QWidget&) {
        keys.press({Qt::Key_Tab});
        keys.type("Keller");
        keys.press({Qt::Key_Return});
    }};
    keys.press({Qt::Key_Space});
    EXPECT_EQ(form().text(kElementNameControl), "Keller");
}

TEST_F(QuickDesignGuideTest, ExampleHouseIsRedesignedForCooling)
{
    openExample();
    ASSERT_TRUE(select(geschoss()));
    screenshot("geschoss-heizen");
    // The case is changed before the quick design is switched on, so the loads of 200 entered
    // below are cooling loads.
    showCase(Modul::Kuehlen);
    click(GeschossForm::Schnellauslegung);
    for (int row = 0; row < 3; ++row)
        grid().enter(GeschossSpalte::SollLeistung, row, "200");
    screenshot("geschoss-kuehlen");
    EXPECT_GT(toInt(grid().text(GeschossSpalte::IstLeistung, 1)), 0);

    ASSERT_TRUE(select(projekt()) && showTab("Optimierung"));
    screenshot("optimierung-kuehlen");
    // Cooling shows 16.0 here and heating 37.0 below, so the optimisation page must follow the
    // case and not keep a single flow temperature.
    EXPECT_EQ(form().text(OptimierungForm::Vorlauf), "16.0");
    showCase(Modul::Heizen);
    grid().click(0, 1);
    screenshot("optimierung-heizen");
    EXPECT_EQ(form().text(OptimierungForm::Vorlauf), "37.0");
}
