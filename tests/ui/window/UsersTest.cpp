// The two real ends of the seam for questions: the window's and the batch run's.

#include "batch/BatchUser.h"
#include "pendrix/DynContextMenu.h"
#include "support/Environment.h"
#include "window/WindowUser.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Has `work` run on the next box, dialog or menu once it is open. One that stays open is closed afterwards.
void whenShown(const std::function<void(QWidget&)>& work)
{
    // The timer fires only once an event loop runs, which is the one of the box about to open. So
    // this must be called before the blocking call, not after it.
    QTimer::singleShot(0, [work] {
        // An open menu is a popup and not a modal widget, so it is looked for first.
        QWidget* popup = QApplication::activePopupWidget();
        QWidget& shown = popup ? *popup : *QApplication::activeModalWidget();
        work(shown);
        // The widget is the timer's context: if it is destroyed earlier, the closing is dropped.
        // Otherwise a test that leaves it open would hang.
        QTimer::singleShot(1000, &shown, &QWidget::close);
    });
}

void pressWhenShown(Qt::Key key)
{
    whenShown([key](QWidget& shown) { QTest::keyClick(&shown, key); });
}

class WindowUserTest : public testing::Test
{
    WindowUser m_user;
    // Declared after m_user because it refers to it: it is built later and ends before the user is
    // gone.
    UserScope m_scope{m_user};
};

TEST_F(WindowUserTest, ABoxAnswersItsDefaultOnEnterAndItsLastButtonOnEscape)
{
    bool ticked = false;
    whenShown([](QWidget& box) {
        box.findChild<QCheckBox*>()->click();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    // Enter returns the default 1 that was passed in, and the tick comes back through the pointer.
    EXPECT_EQ(advMessageBox("?", "Ja;Nein;Abbrechen", {}, MessageKind::Question, 1, "Nie wieder", &ticked), 1);
    EXPECT_TRUE(ticked);

    pressWhenShown(Qt::Key_Escape);
    EXPECT_EQ(advMessageBox("?", "Ja;Nein;Abbrechen", {}), Antwort::Abbrechen);
}

TEST_F(WindowUserTest, AMenuGreysItemsAndAnswersFromSubmenus)
{
    // The part after "<--" is a submenu that runs up to the doubled closing bracket, so "B" and
    // "C" lie one level down.
    CDynContextMenu menu("|CMD|<A|Erster><SEPARATOR><--|Weitere<B|Zweiter><C|Dritter>>");
    menu.setMenuItemState("A", CDynContextMenu::State::Greyed);

    whenShown([](QWidget& shown) {
        EXPECT_FALSE(shown.actions().first()->isEnabled());
        // Activates the last item, which holds the submenu, and then the last entry in it, so
        // Return has to answer "C" through the outer menu.
        static_cast<QMenu&>(shown).setActiveAction(shown.actions().last());
        QMenu* submenu = shown.actions().last()->menu();
        submenu->setActiveAction(submenu->actions().last());
        QTest::keyClick(submenu, Qt::Key_Return);
    });
    EXPECT_EQ(menu.getCommandFromContextMenu(), "C");
    pressWhenShown(Qt::Key_Escape);
    EXPECT_EQ(menu.getCommandFromContextMenu(), "");
}

TEST_F(WindowUserTest, AChoiceAnswersKeysButNeverAHeading)
{
    // The heading has an empty key and the preset choice is "b", so an answer of "" would mean
    // that the heading was chosen.
    const Choice choice{"Wahl", {{"", "Gruppe", {{"a", "Erster"}, {"b", "Zweiter"}}}}, {"b"}};

    pressWhenShown(Qt::Key_Return);
    EXPECT_THAT(user().choose(choice), ElementsAre("b"));

    whenShown([](QWidget& dialog) {
        // Home moves to the heading, where Return must not answer with its key. Escape ends the
        // dialog if it is still open.
        QTest::keyClick(dialog.findChild<QTreeWidget*>(), Qt::Key_Home);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_THAT(user().choose(choice), testing::Not(testing::Contains("")));
}

TEST_F(WindowUserTest, TypingIntoANewDialogReplacesItsFirstValue)
{
    QDialog dialog;
    auto* edit = new QLineEdit("29.0", &dialog);
    whenShown([edit](QWidget& shown) {
        // The first value has to be selected when the dialog opens; otherwise the typed text would
        // be added to "29.0" instead of replacing it.
        QTest::keyClicks(edit, "31");
        shown.close();
    });
    user().runDialog(dialog);
    EXPECT_EQ(edit->text(), "31");
}

TEST_F(WindowUserTest, ASavedFileGetsItsSuffixAndItsFolderIsRemembered)
{
    const QTemporaryDir folder;
    whenShown([&folder](QWidget& dialog) {
        // The name is given without a suffix, so ".solvanto" in the result must come from the
        // filter.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(folder.filePath("Haus"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(user().chooseFile({"", "Projekte (*.solvanto)", "", true}), folder.filePath("Haus.solvanto"));

    pressWhenShown(Qt::Key_Return);
    // Only a bare file name is suggested and Return is pressed, so the folder can come only from
    // the dialog before.
    EXPECT_EQ(user().chooseFile({"", "Tabellen (*.csv)", "Liste.csv", true}), folder.filePath("Liste.csv"));
}

TEST(BatchUserTest, TellsNoticesFromRefusals)
{
    BatchUser batch;
    const UserScope scope(batch);
    showMessage("Hinweis");
    showMessage("Hinweis");
    EXPECT_FALSE(askYesNo("Wirklich?", {}, false));
    // The repeated notice is kept once, and the question is noted together with the answer it was
    // given. Neither counts as a refusal.
    EXPECT_THAT(batch.takeNotices(), ElementsAre("Hinweis", "Wirklich? [Nein]"));
    EXPECT_EQ(batch.refusal(), "");

    QDialog dialog;
    dialog.setWindowTitle("Modulflächen");
    EXPECT_EQ(user().runDialog(dialog), QDialog::Rejected);
    showError("ein Folgefehler");
    // Nobody can fill in a dialog in a batch run, so it is rejected and becomes the refusal. The
    // error that follows must not displace its title.
    EXPECT_TRUE(batch.refusal().contains("Modulflächen"));
}

} // namespace
