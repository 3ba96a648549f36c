// The path that docs/quick-design.md describes. scripts/guide-pictures takes the guide's pictures from it.

#include "resources/Befehl.h"
#include "resources/forms/GeschossForm.h"
#include "resources/forms/OptimierungForm.h"
#include "resources/forms/ProjektForm.h"
#include "ui/pages/geschoss/GeschossSpalten.h"
#include "ui/support/GridDriver.h"
#include "ui/support/QuickDesignDefaults.h"
#include "ui/support/WindowTest.h"

#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kCoverageColumn = 8;

struct TypedRoom
{
    const char* name;
    const char* width;
    const char* length;
    const char* load;
    const char* connection;
};

constexpr TypedRoom kRooms[] = {
    {"Wohnen", "6,5", "4,8", "1400", "8"},   {"Küche", "3,6", "3,2", "520", "12"},
    {"Schlafen", "4,2", "3,8", "640", "14"}, {"Bad", "3", "2,4", "380", "6"},
    {"Flur", "4,5", "1,6", "220", "2"},
};

class QuickDesignGuideTest : public WindowTest
{
protected:
    FormDriver form() const { return FormDriver(*page()->widget()); }
    GridDriver grid() const { return GridDriver(form()); }

    void pressSpaceOn(int control) const
    {
        form().focus(control);
        form().press(Qt::Key_Space);
    }

    void typeRoom(const TypedRoom& room) const
    {
        form().press(Qt::Key_F5);
        // The area follows from width and length.
        for (const char* text : {room.name, room.width, room.length, ""}) {
            form().typeText(text);
            form().press(Qt::Key_Tab);
        }
        form().typeText(room.load);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_End, Qt::Key_Left, Qt::Key_Left})
            form().press(key);
        form().typeText(room.connection);
        form().press(Qt::Key_Return);
    }

    /// Chooses the list in the print menu, saves it from the preview, and answers the text of that file.
    CString printList(const CString& title)
    {
        const QTemporaryDir folder;
        const CString pdf = folder.filePath("list.pdf");
        user.files = {pdf};
        user.dialogs = {[this](QDialog& preview) {
            preview.resize(window().size());
            screenshot("quick-design-list", &preview);
            QTest::keyClick(preview.findChild<QWidget*>("savePdf"), Qt::Key_Space);
        }};
        auto* menu = window().findChild<QMenu*>("printLists");
        Q_EMIT menu->aboutToShow();
        const QList<QAction*> lists = menu->actions();
        const auto list =
            std::ranges::find_if(lists, [&](const QAction* item) { return item->text().startsWith(title); });
        if (list != lists.end())
            (*list)->trigger();

        QProcess reader;
        reader.start("pdftotext", {"-layout", pdf, "-"});
        reader.waitForFinished();
        return CString::fromUtf8(reader.readAllStandardOutput());
    }

private:
    QuickDesignDefaults m_defaults;
};

} // namespace

TEST_F(QuickDesignGuideTest, FiveRoomsByKeyboardFromAnEmptyProject)
{
    ASSERT_TRUE(select(projekt()));
    pressSpaceOn(ProjektForm::Hinzufuegen);
    form().enter(ProjektForm::Vorlauf, "36");
    screenshot("quick-design-system");

    ASSERT_TRUE(select(geschoss()));
    pressSpaceOn(GeschossForm::Schnellauslegung);
    form().press(Qt::Key_Tab);
    for (const TypedRoom& room : kRooms)
        typeRoom(room);
    screenshot("quick-design-rooms");

    EXPECT_EQ(user.messages.size(), 1) << user.messages.join(u'\n').toStdString();
    EXPECT_THAT(grid().columnTexts(GeschossSpalte::Name), ElementsAre("Wohnen", "Küche", "Schlafen", "Bad", "Flur"));
    EXPECT_THAT(grid().columnTexts(GeschossSpalte::Flaeche), ElementsAre("31.20", "11.52", "15.96", "7.20", "7.20"));
    EXPECT_THAT(grid().columnTexts(GeschossSpalte::Verteiler), Each("1.1"));
    EXPECT_EQ(grid().text(GeschossSpalte::Anbindelaenge, 1), "12.00");
    EXPECT_TRUE(resultText().contains("Flur"));

    ASSERT_TRUE(showTab("Optimierung"));
    user.menuKeys = {"KR"};
    ASSERT_TRUE(trigger(Befehl::Optimieren));
    ASSERT_TRUE(trigger("calculate"));
    screenshot("quick-design-optimised");
    EXPECT_THAT(grid().columnTexts(kCoverageColumn), ElementsAre(" 100%", " 100%", " 100%", " 100%", " 100%"));
    EXPECT_THAT(checkMessages(), ElementsAre());

    const CString list = printList("Raumliste im Heizfall");
    for (const TypedRoom& room : kRooms)
        EXPECT_TRUE(list.contains(room.name) && list.contains(room.load)) << room.name << list.toStdString();
}

TEST_F(QuickDesignGuideTest, ExampleHouseIsRedesignedForCooling)
{
    openExample();
    ASSERT_TRUE(select(geschoss()));
    screenshot("geschoss-heizen");
    showCase(Modul::Kuehlen);
    click(GeschossForm::Schnellauslegung);
    for (int row = 0; row < 3; ++row)
        grid().enter(GeschossSpalte::SollLeistung, row, "200");
    screenshot("geschoss-kuehlen");
    EXPECT_GT(toInt(grid().text(GeschossSpalte::IstLeistung, 1)), 0);

    ASSERT_TRUE(select(projekt()) && showTab("Optimierung"));
    screenshot("optimierung-kuehlen");
    EXPECT_EQ(form().text(OptimierungForm::Vorlauf), "16.0");
    showCase(Modul::Heizen);
    grid().click(0, 1);
    screenshot("optimierung-heizen");
    EXPECT_EQ(form().text(OptimierungForm::Vorlauf), "37.0");
}
