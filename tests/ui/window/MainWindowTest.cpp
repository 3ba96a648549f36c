/*
 * Operates the main window as a user would, with keys, clicks and triggered actions, and checks
 * the project, the tree, the pages and the files that result. Questions and file dialogs take
 * their answers from the queues in user, so a test fills these before the action that asks. The
 * project is shared state reached through projekt(), and loading another one replaces its
 * elements, which is why rooms are looked up by name again after each step. A probe page stands in
 * where a test needs a page that can refuse an entry or destroy its own element.
 */
#include "ui/support/WindowTest.h"

#include "HostSwitches.h"
#include "koravel/Registry.h"
#include "koravel/StListeManager.h"
#include "koravel/elements/VerteilerElement.h"
#include "pendrix/Files.h"
#include "reports/CheckReport.h"
#include "reports/MaterialCsv.h"
#include "resources/Befehl.h"
#include "support/FileSizeLimit.h"
#include "support/WebDesigns.h"
#include "window/ProjectTree.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kProbeEdit = 1000;
constexpr int kProbeCheck = 1001;

/// A page of mixers, which have none of their own. It takes its entries over only in the save exchange.
class ProbePage : public CTavformView
{
public:
    ProbePage()
        : CTavformView(
              {0, "",
               form::column(form::field("Vorlauf", form::number(kProbeEdit)), form::check(kProbeCheck, "Marke"))})
    {}

    // Becomes null once the element has been destroyed under the page, which one of the tests
    // checks.
    CProElement* bound() const { return m_pElement; }

protected:
    MessageMap GetMessageMap() override
    {
        // The handler destroys the element that the page itself is showing, so the window has to
        // let go of it while the page's own command is still running.
        return onCommand(
            Befehl::Optimieren, [this] { destroyElement(m_pElement); }, [this] { return m_pElement->druckMarke; });
    }

    void DoDataExchange(CDataExchange& dx) override
    {
        // The cast holds because the page is registered for ElementTyp::Mischer only, and
        // showProbePage() treats such an element as the same class.
        auto& mixer = static_cast<CVorlaufElement&>(*m_pElement);
        double flow = mixer.getVorlaufTemperatur(false);
        if (DDX_Text(dx, kProbeEdit, flow)) {
            // Exactly 90 still passes. A refused value such as 95 has to keep the user on this
            // page with the message.
            if (flow > 90)
                dx.Fail(kProbeEdit, "zu heiß");
            mixer.setVorlaufTemperatur(flow, false);
        }
        DDX_Check(dx, kProbeCheck, mixer.druckMarke);
    }
};

class MainWindowTest : public WindowTest
{
protected:
    // Registers the page before the mixer is selected, since the selection decides which tabs are
    // built. The registration covers heating only, so in cooling the mixer has no probe page.
    CVorlaufElement* showProbePage()
    {
        addElementPage({Modul::Heizen, ElementTyp::Mischer, "Probe", {}, runtimeClass<ProbePage>()});
        auto* mixer = static_cast<CVorlaufElement*>(strang()->createChild(ElementTyp::Mischer));
        select(mixer);
        return mixer;
    }

    // Scrolling comes first because the click uses the item's position in the viewport, and a row
    // scrolled out of sight has none that can be hit.
    void clickInTree(const CProElement* element)
    {
        ProjectTree& tree = window().tree();
        tree.scrollTo(tree.indexOf(*element));
        FormDriver::clickAt(*tree.viewport(), tree.visualRect(tree.indexOf(*element)).center());
        settle();
    }

    // Sends the key to whichever widget has the focus now, so a shortcut that moves the focus,
    // such as Ctrl+F, directs the keys that follow.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    }

    // Finds the pane by its object name and brings its tab to the front. Two parent steps are
    // needed because a QTabWidget keeps its pages in an inner stacked widget.
    template <typename Pane>
    Pane* showPane(const char* name)
    {
        auto* pane = window().findChild<Pane*>(name);
        static_cast<QTabWidget*>(pane->parentWidget()->parentWidget())->setCurrentWidget(pane);
        settle();
        return pane;
    }

    // Gives null if no room has the name, which the tests use to tell whether a project is still
    // open. Don't keep the pointer across an action that loads or replaces the project.
    static Raum* raum(const CString& name)
    {
        return elementCast<Raum>(projekt()->findElementByName(ElementTyp::Raum, name));
    }

    QTemporaryDir folder;
};

TEST_F(MainWindowTest, ANewUserImportsCalculatesSavesAndReopens)
{
    EXPECT_EQ(window().pages().tabTitles().first(), "Systemvorauswahl");
    EXPECT_FALSE(window().isWindowModified());
    screenshot("new-project");

    user.files = {sourcePath("examples/einfamilienhaus.webpro")};
    ASSERT_TRUE(trigger(Befehl::WebImport));
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_TRUE(window().tree().indexOf(*raum("Galerie")).isValid());

    press(Qt::Key_F7);
    EXPECT_THAT(checkMessages(), IsEmpty());
    EXPECT_THAT(resultText().toStdString(), HasSubstr("7070 W")) << "the sum of the rooms' loads";
    screenshot("example");
    EXPECT_GT(showPane<QTreeWidget>("material")->topLevelItemCount(), 2);
    screenshot("material");

    const CString path = folder.filePath("Haus.solvanto");
    // The path is queued twice: saving takes the first entry and opening the second.
    user.files = {path, path};
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window().isWindowModified());

    press(Qt::Key_N, Qt::ControlModifier);
    // The room must be gone here, or finding it after Ctrl+O would not prove that it came from the
    // file.
    EXPECT_EQ(raum("Galerie"), nullptr);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_NE(raum("Galerie"), nullptr);
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_TRUE(window().windowTitle().startsWith("Haus"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(MainWindowTest, LookingAroundChangesNothing)
{
    // Joins the result summary and the material list into one string, so that a change in either
    // shows up in a single comparison.
    const auto design = [] {
        return (summaryLines().join(u'\n').toUtf8() + materialCsv(CStListeManager::erstellen())).toStdString();
    };
    openExample();
    const std::string before = design();

    // Default articles are filled in by whoever asks first. On a fresh copy that is a page, not the material list.
    projekt()->setModified(false);
    openExample();
    // Clears the flag after loading, so that the check in the loop reports only what selecting and
    // showing pages has changed.
    projekt()->setModified(false);
    for (CProElement* element : projekt()->branch()) {
        ASSERT_TRUE(select(element));
        for (const CString& title : window().pages().tabTitles())
            ASSERT_TRUE(showTab(title));
        // Stops at the first offender: the flag stays set once raised, so every later element
        // would be blamed as well.
        ASSERT_FALSE(projekt()->isModified()) << "at type " << element->getTyp();
    }
    trigger("calculate");
    EXPECT_EQ(design(), before);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(MainWindowTest, UnsavedWorkIsNotLostWithoutAQuestion)
{
    openExample();

    // The three answers go to three attempts in turn. "new" is cancelled outright, closing chooses
    // to save but gets an empty file name, and "open" chooses to save into a folder that does not
    // exist. None of them may cost the project.
    user.buttons = {"Abbrechen", "Speichern", "Speichern"};
    user.files = {"", folder.filePath("missing/Haus.solvanto")};
    trigger("new");
    EXPECT_FALSE(window().close()) << "the file dialog was cancelled";
    trigger("open");
    EXPECT_TRUE(user.saw("konnte nicht gespeichert werden"));
    ASSERT_NE(raum("Bad"), nullptr);

    user.buttons = {"Verwerfen"};
    trigger("new");
    EXPECT_EQ(raum("Bad"), nullptr);
    // The project made by "new" has no changes, so closing needs no further answer from the queue.
    EXPECT_TRUE(window().close());
}

TEST_F(MainWindowTest, ASaveOntoAFullDiskIsReportedAndLosesNeitherTheFileNorTheChanges)
{
    const CString path = folder.filePath("Haus.solvanto");
    openExample();
    user.files = {path};
    trigger("save");
    // Keeps the bytes of the good save, to be compared after the failed one.
    const QByteArray former = *readFile(path);
    raum("Bad")->setBezeichnung("Dusche");
    projekt()->setModified();

    {
        // Half the former size is too little for a project that differs only in one name, so the
        // write breaks off partway. The block ends the limit before the file is read back.
        const FileSizeLimit limit(former.size() / 2);
        trigger("save");
    }
    EXPECT_TRUE(user.saw("konnte nicht gespeichert werden"));
    EXPECT_TRUE(projekt()->isModified());
    // Compared inside EXPECT_TRUE so that a failure does not print both files in full.
    EXPECT_TRUE(readFile(path) == former);
}

TEST_F(MainWindowTest, ADamagedFileLeavesTheOpenProjectAndItsFileName)
{
    openExample();
    user.files = {folder.filePath("Haus.solvanto")};
    trigger("save");
    select(raum("Bad"));
    // A lone opening brace makes a file that exists and can be read but does not hold a complete
    // project.
    writeFileAtomically(folder.filePath("Kaputt.solvanto"), "{");

    EXPECT_FALSE(window().openFile(folder.filePath("Kaputt.solvanto")));
    // Comparing addresses shows that the same room object is still selected, not one of the same
    // name from a reloaded project.
    EXPECT_EQ(&window().selectedElement(), raum("Bad"));
    EXPECT_TRUE(window().windowTitle().startsWith("Haus"));

    raum("Bad")->setBezeichnung("Dusche");
    projekt()->setModified();
    // The second case is a file that does not exist, tried with unsaved changes. The renamed room
    // lives only in memory, so finding it afterwards proves that the project was not replaced or
    // read again.
    EXPECT_FALSE(window().openFile(folder.filePath("missing.webpro")));
    EXPECT_NE(raum("Dusche"), nullptr);
    EXPECT_TRUE(window().windowTitle().startsWith("Haus"));
    EXPECT_TRUE(window().isWindowModified());
}

TEST_F(MainWindowTest, APageIsSavedBeforeItIsLeftAndMayRefuseThat)
{
    CVorlaufElement* mixer = showProbePage();
    EXPECT_THAT(window().pages().tabTitles(), ElementsAre("Probe", "Allgemein"));

    // 95 is above the page's limit of 90. The tree click, the tab change and the switch to cooling
    // each try to leave the page, and all three must fail.
    form().type(kProbeEdit, "95");
    clickInTree(geschoss());
    EXPECT_FALSE(showTab("Allgemein"));
    trigger("showCooling");
    EXPECT_TRUE(user.saw("zu heiß"));
    EXPECT_EQ(getAktElement(), mixer);
    // The click may already have moved the tree's current row or its selection, so both are
    // checked for having returned to the mixer.
    EXPECT_EQ(window().tree().currentIndex(), window().tree().indexOf(*mixer));
    EXPECT_TRUE(window().tree().selectionModel()->isSelected(window().tree().indexOf(*mixer)));
    EXPECT_TRUE(window().action("showHeating")->isChecked());

    form().type(kProbeEdit, "33");
    // Calculating takes over the open entry too, although the page is not left.
    trigger("calculate");
    EXPECT_EQ(mixer->getVorlaufTemperatur(false), 33);

    form().type(kProbeEdit, "31");
    clickInTree(geschoss());
    EXPECT_EQ(mixer->getVorlaufTemperatur(false), 31);
    EXPECT_EQ(getAktElement(), geschoss());
}

TEST_F(MainWindowTest, PagesAndCommandsFollowTheCaseAndThePage)
{
    EXPECT_TRUE(isEnabled(Befehl::WebImport));
    EXPECT_FALSE(isEnabled(Befehl::CadAbgleich));
    EXPECT_EQ(window().action(CString::number(Befehl::WebImport))->text(), "Import Web-Auslegung");
    trigger("showCooling");
    EXPECT_FALSE(isOffered(Befehl::WebImport));

    showProbePage();
    // The probe page belongs to heating, so in cooling only the general tab is left and the page's
    // command goes with it.
    EXPECT_THAT(window().pages().tabTitles(), ElementsAre("Allgemein"));
    EXPECT_FALSE(isOffered(Befehl::Optimieren));
    trigger("showHeating");
    EXPECT_TRUE(isEnabled(Befehl::Optimieren));
    EXPECT_FALSE(isOffered(Befehl::GeheZuSystem));
}

TEST_F(MainWindowTest, APageThatDestroysItsElementGivesWayToTheOneAbove)
{
    showProbePage();
    // The pointer is kept across the destruction, so the test relies on the page object outliving
    // its element.
    const ProbePage* probe = page<ProbePage>();

    ASSERT_TRUE(trigger(Befehl::Optimieren));
    EXPECT_EQ(&window().selectedElement(), strang());
    EXPECT_EQ(probe->bound(), nullptr);
    // The mixer was the only child, so a remaining row would be a stale entry in the tree.
    EXPECT_EQ(window().tree().model()->rowCount(window().tree().indexOf(*strang())), 0);
}

TEST_F(MainWindowTest, SwitchingCoolingOnTakesInTheRoomsOnlyTheFirstTime)
{
    openExample();
    // Asks the room's own data for cooling, which is separate from the project-wide switch checked
    // with isModulAktiv().
    const auto cools = [](const Raum* room) { return room->getElex("FKH")->isActive(Modul::Kuehlen); };
    trigger("showCooling");
    screenshot("cooling-off");

    trigger("switchCooling");
    EXPECT_TRUE(projekt()->isModulAktiv(Modul::Kuehlen));
    EXPECT_TRUE(cools(raum("Bad")));

    select(raum("Bad"));
    user.buttons = {"Deaktivieren"};
    ASSERT_TRUE(trigger("activation"));
    // Switches cooling off and on again. "Bad" was deactivated by hand in between and must stay
    // so, while "Wohnen" keeps the state from the first switch.
    trigger("switchCooling");
    trigger("switchCooling");
    EXPECT_FALSE(cools(raum("Bad")));
    EXPECT_TRUE(cools(raum("Wohnen")));
}

TEST_F(MainWindowTest, ACheckMessageLeadsToItsElementAndCase)
{
    openExample();
    // Goes from the room's circle zone over the linked element up to its manifold and raises the
    // flow temperature there to 70, which gives the calculation something to complain about.
    raum("Galerie")
        ->findNextElement(ElementTyp::KreisZone)
        ->getVerknuepftesElement()
        ->getParentOfClass<CVerteilerElement>()
        ->setVorlaufTemperatur(70, false);
    // Changes to cooling first, so that the double click has to bring back the heating case as
    // well as the room.
    trigger("showCooling");
    trigger("calculate");
    ASSERT_FALSE(projekt()->pruefliste.empty());

    auto* checks = window().findChild<QTreeView*>("checks");
    ASSERT_TRUE(checks->isVisible());
    screenshot("checks");
    // Looks in column 2 for the first row whose text contains the room's name; an exact match
    // would miss a longer text around it.
    const QModelIndexList rows =
        checks->model()->match(checks->model()->index(0, 2), Qt::DisplayRole, "Galerie", 1, Qt::MatchContains);
    ASSERT_FALSE(rows.isEmpty());
    checks->scrollTo(rows.first());
    FormDriver::doubleClickAt(*checks->viewport(), checks->visualRect(rows.first()).center());
    settle();
    EXPECT_EQ(getAktModulId(), Modul::Heizen);
    EXPECT_EQ(getAktElement(), raum("Galerie"));
}

TEST_F(MainWindowTest, TheMaterialListIsCalculatedBeforeItIsExported)
{
    // The first file answers the import, the second the export. No calculation is triggered in
    // between, so the export has to run one itself.
    user.files = {sourcePath("examples/einfamilienhaus.webpro"), folder.filePath("Material.csv")};
    trigger(Befehl::WebImport);
    trigger("exportMaterial");

    // Only a calculation run plans the pipe rolls.
    EXPECT_THAT(readFile(folder.filePath("Material.csv"))->toStdString(), HasSubstr("Rohrmaterial in Rollen"));
}

TEST_F(MainWindowTest, TheTreeKeepsItsPlaceThroughChangesAndFindsRooms)
{
    ASSERT_TRUE(window().openFile(writeWebDesign(generatedWebDesign(200), folder.path())));
    ProjectTree& tree = window().tree();
    CProElement* upper = projekt()->descendants(ElementTyp::Geschoss).back();
    EXPECT_FALSE(tree.isExpanded(tree.indexOf(*upper))) << "a large building starts folded";

    select(upper);
    // Ctrl+F moves the focus to the search field. The first Return goes to the first match and the
    // second to the next one, and the lower-case text must match as well.
    press(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "dusche");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    const CProElement* secondShower = upper->getChild(1)->getChild(9);
    EXPECT_EQ(getAktElement(), secondShower);

    // The row's rectangle on the screen is the reference: adding an element and refreshing must
    // not make the tree jump.
    const QRect place = tree.visualRect(tree.indexOf(*secondShower));
    EXPECT_TRUE(tree.viewport()->rect().contains(place.center()));
    strang()->createChild(ElementTyp::Mischer);
    refresh();
    EXPECT_EQ(tree.visualRect(tree.currentIndex()), place);
}

TEST_F(MainWindowTest, TheSearchFindsTheRootsOfTheTreeToo)
{
    openExample("examples/buerogebaeude.solvanto");
    // Types a text into the search field and returns the element selected afterwards. Each search
    // goes on from the current selection, so the order of the calls matters.
    const auto search = [this](const char* text) {
        press(Qt::Key_F, Qt::ControlModifier);
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->insert(text); // as typed, umlauts too
        press(Qt::Key_Return);
        return getAktElement();
    };
    // Starts from a room, so that finding the project really has to move the selection.
    select(projekt()->findNextElement(ElementTyp::Raum));

    EXPECT_EQ(search("Bürogebäude"), projekt());
    EXPECT_EQ(search("bürogebäude"), projekt()) << "again, once round the tree";
    EXPECT_EQ(search("Anlage"), projekt()->getAnlagenWurzel());
    EXPECT_EQ(search("Bauteile"), projekt()->getBauteilTabelle());
    EXPECT_FALSE(window().statusBar()->currentMessage().contains("kommt im Projekt nicht vor"));
}

TEST_F(MainWindowTest, OptionsAreKeptForTheNextStartUnlessCancelled)
{
    // Makes the same changes in both runs of the dialog. The first handler never accepts, so its
    // ticks must be dropped; the second one does.
    const auto tick = [this](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("RINGLEITUNG")->click();
        dialog.findChild<QCheckBox*>("internalMode")->click();
        EXPECT_EQ(dialog.findChild<QTabWidget*>()->tabText(1), "Flächentemperierung");
        screenshot("options", &dialog);
    };
    user.dialogs = {tick, [&](QDialog& dialog) {
                        tick(dialog);
                        dialog.accept();
                    }};
    trigger("options");
    EXPECT_FALSE(isInternerModus());
    trigger("options");

    *getHtGlobalData() = {};
    // The global data has just been reset to its defaults, so whatever is set after this call was
    // read from the stored options.
    loadHostSwitches();
    EXPECT_TRUE(isInternerModus());
    EXPECT_THAT(getHtGlobalData()->schalter, ElementsAre("RINGLEITUNG"));
}

} // namespace
