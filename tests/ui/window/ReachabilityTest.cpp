// What the module registers can be reached in the window, starting from the office building and the sample catalogue.

#include "elements/ElementCommands.h"
#include "elements/ElementNames.h"
#include "frame/ElementTyp.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "module/support/DesignTest.h"
#include "pendrix/Format.h"
#include "reports/PrintLists.h"
#include "resources/Befehl.h"
#include "resources/forms/ProjektForm.h"
#include "resources/forms/TichelmannForm.h"
#include "ui/pages/raum/RaumSpalten.h"
#include "ui/support/WindowTest.h"

#include <QCheckBox>
#include <QMenu>

#include <algorithm>

using testing::ElementsAre;

namespace {

// Opens the office building anew for each test, with the extra levels and plate systems added, so
// that as many element types as possible stand in the tree. Elements found with inTree() or
// reach() are shown with open(), and the dialogs opened since the last check are collected by
// shownDialogs().
class ReachabilityTest : public WindowTest
{
protected:
    ReachabilityTest()
    {
        // Set before the restart, so that the window comes up in internal mode.
        getHtGlobalData()->internerModus = true;
        restart();
        openExample("examples/buerogebaeude.solvanto");

        open(projekt(), "Allgemein");
        // The check box is looked up again on every pass, after the previous click has been worked
        // off, because the page may have been rebuilt by then.
        for (const char* level : {"wohnungen", "gebaeudeteile"}) {
            value<QCheckBox>(level)->click();
            settle();
        }
        addPlateSystems();
    }

    /// The example has only layered systems.
    void addPlateSystems()
    {
        open(projekt(), "Systemvorauswahl");
        // Takes the last manufacturer in the list, so the order of the sample catalogue matters
        // here.
        form().choose(ProjektForm::Hersteller, form().entries(ProjektForm::Hersteller).last());
        for (const int kind : {ProjektForm::Boden, ProjektForm::Wand, ProjektForm::Decke}) {
            click(kind);
            click(ProjektForm::Hinzufuegen);
        }
    }

    /// The first element of the type that the tree shows, or null.
    static CProElement* inTree(int type)
    {
        // The project is the root and not its own descendant, so a search below it would miss it.
        if (type == ElementTyp::Projekt)
            return projekt();
        const auto elements = projekt()->descendants(type);
        // Skips hidden elements, because they have no row in the tree that could be selected.
        const auto found = std::ranges::find_if(elements, [](const CProElement* e) { return !isHiddenInTree(*e); });
        return found == elements.end() ? nullptr : *found;
    }

    /// The same; one that the example lacks is made as the menu "Neu" offers it.
    CProElement* reach(int type)
    {
        if (CProElement* element = inTree(type))
            return element;
        // Asks each element in turn what may be created there and takes the first offer of the
        // wanted type. The loop ends right after creating, since the list was gathered before the
        // new element existed.
        for (CProElement* element : projekt()->descendants()) {
            const std::vector<NewElement> offers = newElementsFor(*element);
            if (const auto offer = std::ranges::find(offers, type, &NewElement::type); offer != offers.end()) {
                createNewElement(*offer);
                break;
            }
        }
        refresh();
        // Searches again instead of using a result of the creation, so an element that is missing
        // or hidden gives null and fails in open().
        return inTree(type);
    }

    // Gives null if the room is missing or has no surface; open() turns both into a failure.
    static CProElement* surfaceOf(const CString& room)
    {
        const auto rooms = projekt()->descendants(ElementTyp::Raum);
        const auto found = std::ranges::find(rooms, room, &CProElement::getName);
        return found == rooms.end() ? nullptr : (*found)->findNextChild(ElementTyp::Raumbauteil);
    }

    // The conditions run from left to right, so a null element is never selected. A failure
    // returns from this helper only, and the calling test goes on.
    void open(CProElement* element, const CString& tab)
    {
        ASSERT_TRUE(element && select(element) && showTab(tab)) << tab.toStdString();
    }

    /// The titles of the dialogs that have been shown since the last call. Each was cancelled.
    QStringList shownDialogs()
    {
        settle();
        // Empties the list while handing it over, so that each check sees only the dialogs opened
        // since the one before.
        return std::exchange(user.dialogTitles, {});
    }

    QList<QAction*> printMenu()
    {
        auto* menu = window().findChild<QMenu*>("printLists");
        // Emits the signal by hand so that the menu brings its items up to date for the selected
        // element without being opened.
        Q_EMIT menu->aboutToShow();
        return menu->actions();
    }
};

TEST_F(ReachabilityTest, EveryPageAndEachOfItsCommands)
{
    for (const CHtPageEntry& entry : getRegistry().seiten) {
        SCOPED_TRACE(Format("%s, type %d, case %d", entry.titel, entry.elementTyp, entry.modul).toStdString());
        // Modul::Bauteile is not a case that can be shown, so its pages are opened in whichever
        // case is active.
        if (entry.modul != Modul::Bauteile)
            showCase(entry.modul);
        open(reach(entry.elementTyp), entry.titel);

        const std::vector<int> commands = window().pages().pageHost().commands();
        for (const int command : commands) {
            // "Zeichnen" has no item of its own: it repeats the page's drawing command.
            if (command == Befehl::Zeichnen)
                EXPECT_TRUE(isOffered(Befehl::KreiseZeichnen) || isOffered(Befehl::VerteilerZeichnen));
            else
                EXPECT_TRUE(isOffered(command)) << command;
        }
    }
}

TEST_F(ReachabilityTest, TheDialogsOfProjectAndPlant)
{
    // The titles are compared in the order of opening, so the buttons and the expected list have
    // to be changed together.
    for (const int button :
         {ProjektForm::Grenztemperaturen, ProjektForm::VorlaufAuslegung, ProjektForm::Systemparameter})
        click(button);
    trigger(Befehl::ZusaetzlichesMaterial);
    EXPECT_THAT(shownDialogs(), ElementsAre("Grenz-Oberflächentemperaturen", "Vorlauftemperatur-Auslegung",
                                            "Systemparameter", "Zubehör für Flächenheizung"));

    const std::vector<NewElement> offers = newElementsFor(*inTree(ElementTyp::BodenN));
    // The offer with the type ElementTyp::Alle stands for no particular element; it opens the
    // dialog for a new component instead of creating one directly.
    const auto fromCatalogue = std::ranges::find(offers, ElementTyp::Alle, &NewElement::type);
    ASSERT_NE(fromCatalogue, offers.end());
    createNewElement(*fromCatalogue);
    EXPECT_THAT(shownDialogs(), ElementsAre("Neues Systembauteil"));

    // Both constants are 2 but belong to different grids, the manifold's and the one on the
    // Tichelmann page, so they may change independently.
    constexpr int kControlColumn = 2;
    constexpr int kDimensionColumn = 2;
    open(inTree(ElementTyp::Verteiler), "Heizungsverteiler");
    grid().doubleClick(kControlColumn, 0);
    open(inTree(ElementTyp::Tichelmann), "Tichelmannanschluss");
    click(TichelmannForm::RohrsystemWaehlen);
    grid().doubleClick(kDimensionColumn, 0);
    EXPECT_THAT(shownDialogs(), ElementsAre("Regelung wählen", "Rohrauswahl", "Dimensionsauswahl"));
}

TEST_F(ReachabilityTest, TheDialogsOfTheRoomPage)
{
    const auto add = [this](const char* menuKey) {
        // The key answers the context menu that the command opens, so it must be queued before the
        // command is triggered.
        user.menuKeys = {menuKey};
        trigger(Befehl::NeueKreise);
    };
    open(inTree(ElementTyp::Raum), "Flächenheizung");
    grid().doubleClick(RaumSpalte::System, 0);
    grid().doubleClick(RaumSpalte::Daemmung, 0);
    trigger(Befehl::Uebergangsmaterial);
    add("H-ZU");
    EXPECT_THAT(shownDialogs(), ElementsAre("Wählen Sie ein Systemelement", "Dämmvariante auswählen",
                                            "Übergangsmaterial", "Neue Zuleitung"));

    // A new room's floor has no system yet, so the edge zone dialog is tested on a surface that
    // does not depend on the example.
    CProElement* bareFloor = addSurface(addRoom("Lager", 4, 3, 500));
    refresh();
    open(bareFloor, "Flächenheizung");
    add("A-RZ");
    EXPECT_THAT(shownDialogs(), ElementsAre("Randzone"));

    // The room is picked by its name in the example building; its surface leads to the dialog for
    // laying plates.
    open(surfaceOf("Besprechung"), "Flächenheizung");
    add("H-AZ");
    EXPECT_THAT(shownDialogs(), ElementsAre("Flächenanteile Verlegeplatten")) << "the dialog of the modules";
}

TEST_F(ReachabilityTest, EveryPrintList)
{
    for (const CHtPrintListEntry* group : getRegistry().druckModule) {
        for (const CHtPrintListEntry* list : group->listen) {
            SCOPED_TRACE(Format("%s, type %d", list->name, list->elementTyp).toStdString());
            // A list whose type lies below that of the project is printed from the project itself;
            // std::max raises it to that type.
            CProElement* element = inTree(std::max(list->elementTyp, ElementTyp::Projekt));
            ASSERT_TRUE(element && select(element));
            // Read again for every list, after the selection, because the enabled items depend on
            // the selected element.
            const QList<QAction*> items = printMenu();
            // The menu adds three dots to the title, so they are part of the comparison.
            const auto item = std::ranges::find(items, printListTitle(*list) + "...", &QAction::text);
            ASSERT_TRUE(item != items.end() && (*item)->isEnabled());
            (*item)->trigger();
            // Exactly one dialog per list; reading the titles also empties them for the next list.
            EXPECT_EQ(shownDialogs().size(), 1);
        }
    }
}

} // namespace
