// The window's own commands, menu by menu, and the toolbars that repeat some of them.

#include "window/MainWindow.h"

#include "cad/DrawingPane.h"
#include "elements/ElementCommands.h"
#include "framework/WaitCursor.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "koravel/views/PageHost.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "window/CheckPane.h"
#include "window/Icons.h"
#include "window/OptionsDialog.h"
#include "window/PageArea.h"
#include "window/PageCommands.h"
#include "window/ProjectTree.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

void showAbout()
{
    showMessage(Format("Solvanto %s\n\nAuslegung von Flächenheizung und -kühlung\nnach EN 1264 und EN 15377"_tr,
                       QApplication::applicationVersion()),
                MessageKind::Information, "Über Solvanto"_tr);
}

// Takes the result of duplicateElement or createNewElement as it comes. A null means there is
// nothing to go to, and the selection stays.
void goTo(const CProElement* element)
{
    if (element)
        gotoElement({0, element->getId()});
}

// The button exists only once the action has been added, so the order matters. The cast holds for
// plain actions, which a tool bar shows as a QToolButton; a QWidgetAction would bring a widget of
// its own.
void addWithText(QToolBar& toolBar, QAction* action)
{
    toolBar.addAction(action);
    static_cast<QToolButton*>(toolBar.widgetForAction(action))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void addMenuButton(QToolBar& toolBar, const QIcon& icon, const CString& tip, QMenu* menu)
{
    auto* button = new QToolButton;
    button->setIcon(icon);
    button->setToolTip(tip);
    // The button only refers to the menu and does not own it. The tool bar takes ownership of the
    // button in addWidget.
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    toolBar.addWidget(button);
}

} // namespace

// The order of the calls is the order on the menu bar. The tool bars come last because they look
// up finished actions by name and use m_printMenu and m_newMenu, which the steps before them
// create.
void MainWindow::createMenus()
{
    createFileMenu();
    createEditMenu();
    createViewMenu();
    createDesignMenu();
    // Created here only to hold its place between the design and CAD menus. PageCommands receives
    // it by way of createToolBars.
    QMenu* pageMenu = menuBar()->addMenu("Be&fehle"_tr);
    createCadMenu();
    createPrintMenu();
    createExtrasMenus();
    createToolBars(*pageMenu);
    // Takes in just the menus that hang directly on the bar, not submenus such as m_newMenu.
    // Enabled states and check marks are thus renewed right before a menu is seen.
    for (const QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateActions);
}

void MainWindow::createFileMenu()
{
    QMenu& menu = *menuBar()->addMenu("&Datei"_tr);
    // Texts and tips are passed without _tr because addCommand sends them through TranslateText.
    addCommand(menu, {"new", "&Neu", "new", QKeySequence::New, "Beginnt ein neues Projekt", [this] { newProject(); }});
    addCommand(menu, {"open", "Ö&ffnen...", "open", QKeySequence::Open, "Öffnet ein Projekt oder eine Webauslegung",
                      [this] { openProject(); }});
    addCommand(menu,
               {"save", "&Speichern", "save", QKeySequence::Save, "Speichert das Projekt", [this] { saveProject(); }});
    addCommand(menu, {"saveAs", "Speichern &unter...", "save-as", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
                      "Speichert das Projekt unter einem anderen Namen", [this] { saveProjectAs(); }});
    menu.addSeparator();
    addCommand(menu, {"exportMaterial", "&Materialliste als CSV...", "export", Qt::CTRL | Qt::Key_E,
                      "Speichert die Materialliste für eine Tabellenkalkulation", [this] { exportMaterial(); }});
    menu.addSeparator();
    // Closing the window leads to closeEvent, which asks about unsaved work, so the command needs
    // no question of its own.
    addCommand(menu, {"quit", "&Beenden", "quit", Qt::CTRL | Qt::Key_Q, nullptr, [this] { close(); }});
}

void MainWindow::createEditMenu()
{
    // Wraps an operation so that it looks up the selected element when it is called, not when the
    // menu is built. Further arguments follow the element: selected(shiftElement, -1) calls
    // shiftElement(selectedElement(), -1). The same wrapper serves the command itself and the test
    // that enables it.
    const auto selected = [this](auto operation, auto... more) {
        return [this, operation, more...] { return operation(selectedElement(), more...); };
    };

    m_editMenu = menuBar()->addMenu("&Bearbeiten"_tr);
    QMenu& menu = *m_editMenu;
    m_newMenu = menu.addMenu(hostIcon("add"), "&Hinzufügen"_tr);
    m_newMenu->setObjectName("newElement");
    connect(m_newMenu, &QMenu::aboutToShow, this, &MainWindow::fillNewMenu);
    addCommand(menu, {"duplicate", "&Duplizieren", "duplicate", Qt::CTRL | Qt::Key_D,
                      "Kopiert das Element mit allem, was dazugehört",
                      [this] { goTo(duplicateElement(selectedElement())); }, selected(canDuplicate)});
    // In a page these keys belong to its fields and its grid.
    const QList<QAction*> treeActions{
        addCommand(menu, {"rename", "&Umbenennen", "rename", Qt::Key_F2, nullptr, [this] { m_tree->renameCurrent(); },
                          selected(canRename)}),
        addCommand(menu, {"delete", "&Löschen", "delete", QKeySequence::Delete, "Löscht das gewählte Element",
                          selected(deleteElement), selected(canDelete)})};
    // With this context a shortcut works only while a widget that holds the action has the focus.
    for (QAction* treeAction : treeActions)
        treeAction->setShortcutContext(Qt::WidgetShortcut);
    // Gives the tree its own hold on the two actions. Without this, F2 and the delete key would do
    // nothing there, as their shortcuts are bound to the widget.
    m_tree->addActions(treeActions);

    menu.addSeparator();
    // The step has to be the same in the command and in its test, -1 for up and 1 for down, so
    // that the entry is enabled for the direction it moves.
    addCommand(menu, {"up", "Nach &oben", "up", Qt::ALT | Qt::SHIFT | Qt::Key_Up, nullptr, selected(shiftElement, -1),
                      selected(canShift, -1)});
    addCommand(menu, {"down", "Nach u&nten", "down", Qt::ALT | Qt::SHIFT | Qt::Key_Down, nullptr,
                      selected(shiftElement, 1), selected(canShift, 1)});
    addCommand(menu, {"move",
                      "&Verschieben nach...",
                      "move",
                      {},
                      "Hängt das Element an eine andere Stelle",
                      selected(moveElement),
                      selected(canMove)});
    menu.addSeparator();
    addCommand(menu, {"activation",
                      "&Auslegung aktivieren/deaktivieren...",
                      nullptr,
                      {},
                      "Nimmt das Element in den gezeigten Auslegungsfall auf oder aus ihm heraus",
                      [this] { askActivation(selectedElement(), getAktModulId()); },
                      selected(canActivate)});
    // Has no test, so it stays enabled: editCurrentElement falls back to the selected element when
    // no row is current.
    addCommand(menu,
               {"properties", "&Eigenschaften...", "values", Qt::ALT | Qt::Key_Return,
                "Zeigt die allgemeinen Werte des Elements oder der aktuellen Zeile", [this] { editCurrentElement(); }});
    addCommand(menu, {"find", "&Suchen", "search", QKeySequence::Find, "Sucht im Projektbaum", [this] {
                          m_search->selectAll();
                          m_search->setFocus();
                      }});

    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tree reports the position in coordinates of its viewport, hence the mapping through it.
    // The popup is the edit menu itself, so its entries are brought up to date by aboutToShow here
    // as well.
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { m_editMenu->popup(m_tree->viewport()->mapToGlobal(position)); });
}

void MainWindow::createViewMenu()
{
    QMenu& menu = *menuBar()->addMenu("A&nsicht"_tr);
    addCommand(menu, {"focusTree", "Zum Projekt&baum", nullptr, Qt::CTRL | Qt::Key_B,
                      "Setzt die Eingabemarke in den Projektbaum", [this] { m_tree->setFocus(); }});
    menu.addSeparator();
    addCommand(menu, {"nextTab", "&Nächste Seite", nullptr, Qt::CTRL | Qt::Key_Tab,
                      "Zeigt die nächste Seite des Elements", [this] { m_pages->stepTab(1); }});
    addCommand(menu, {"previousTab", "&Vorige Seite", nullptr, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
                      "Zeigt die vorige Seite des Elements", [this] { m_pages->stepTab(-1); }});
}

void MainWindow::createDesignMenu()
{
    // These four build the callables for one case each. show and isShown deal with the case on
    // display, of which there is one at a time; toggle and isOn deal with whether the project
    // includes a case, and both cases can be on together.
    const auto show = [this](int modul) { return [this, modul] { showCase(modul); }; };
    const auto isShown = [](int modul) { return [modul] { return getAktModulId() == modul; }; };
    const auto toggle = [this](int modul) { return [this, modul] { toggleCase(modul); }; };
    const auto isOn = [](int modul) { return [modul] { return getAktProjekt()->isModulAktiv(modul); }; };

    QMenu& menu = *menuBar()->addMenu("&Auslegung"_tr);
    addCommand(menu,
               {"calculate", "&Berechnen", "calculate", Qt::Key_F7, "Berechnet und prüft das ganze Projekt", [this] {
                    calculate();
                    // Brings the check list forward only if it has entries and the first report
                    // tab is in front. Another tab that the user has opened stays where it is.
                    if (!getAktProjekt()->pruefliste.empty() && m_reports->currentIndex() == 0)
                        m_reports->setCurrentWidget(m_checks);
                }});
    menu.addSeparator();
    // The empty braces stand in the place of the enabling test, so the entry is always offered.
    // The last member supplies the check mark and also makes the action checkable.
    addCommand(menu, {"showHeating",
                      "&Heizen",
                      "heating",
                      Qt::CTRL | Qt::Key_1,
                      "Zeigt den Heizfall",
                      show(Modul::Heizen),
                      {},
                      isShown(Modul::Heizen)});
    addCommand(menu, {"showCooling",
                      "&Kühlen",
                      "cooling",
                      Qt::CTRL | Qt::Key_2,
                      "Zeigt den Kühlfall",
                      show(Modul::Kuehlen),
                      {},
                      isShown(Modul::Kuehlen)});
    menu.addSeparator();
    addCommand(menu, {"switchHeating",
                      "H&eizfall eingeschaltet",
                      nullptr,
                      {},
                      "Schaltet den Heizfall für das Projekt ein oder aus",
                      toggle(Modul::Heizen),
                      {},
                      isOn(Modul::Heizen)});
    addCommand(menu, {"switchCooling",
                      "Küh&lfall eingeschaltet",
                      nullptr,
                      {},
                      "Schaltet den Kühlfall für das Projekt ein oder aus",
                      toggle(Modul::Kuehlen),
                      {},
                      isOn(Modul::Kuehlen)});
}

void MainWindow::createCadMenu()
{
    // The drawing pane comes to the front only if the connection was made; otherwise the reports
    // stay as they are.
    const auto connectAs = [this](CadKind kind) {
        return [this, kind] {
            if (m_drawing->connectDrawing(kind))
                m_reports->setCurrentWidget(m_drawing);
        };
    };

    QMenu& menu = *menuBar()->addMenu("&CAD"_tr);
    addCommand(menu, {"connectDwg",
                      "Mit &Zeichnung verbinden...",
                      "drawing",
                      {},
                      "Verbindet mit einer Zeichnungsdatei, die für das CAD-Programm steht",
                      connectAs(CadKind::Dwg)});
    addCommand(menu, {"connectBim",
                      "Mit &BIM-Modell verbinden...",
                      nullptr,
                      {},
                      "Verbindet mit einer Zeichnungsdatei, die für das BIM-Programm steht",
                      connectAs(CadKind::Bim)});
    addCommand(menu, {"disconnectCad",
                      "Verbindung &trennen",
                      nullptr,
                      {},
                      nullptr,
                      [this] { m_drawing->disconnectDrawing(); },
                      [this] { return m_drawing->isConnected(); }});
}

void MainWindow::createExtrasMenus()
{
    QMenu& extras = *menuBar()->addMenu("E&xtras"_tr);
    // The check mark is on as long as m_usualRows holds something, so there is no separate flag to
    // keep in step.
    addCommand(extras, {"largeReports",
                        "&Listen vergrößern",
                        "enlarge",
                        Qt::CTRL | Qt::Key_L,
                        "Gibt Ergebnissen, Prüfliste und Material mehr Platz",
                        [this] { toggleLargeReports(); },
                        {},
                        [this] { return !m_usualRows.isEmpty(); }});
    addCommand(extras, {"options", "&Optionen...", "options", {}, nullptr, runOptionsDialog});

    QMenu& help = *menuBar()->addMenu("&Hilfe"_tr);
    addCommand(help, {"about", "Ü&ber Solvanto", "info", {}, nullptr, showAbout});
}

// Relies on the menus being complete: action() finds only what addCommand has already created. The
// buttons share the menus' actions, so enabled states and check marks need no second update.
void MainWindow::createToolBars(QMenu& pageMenu)
{
    QToolBar& toolBar = *addToolBar("Werkzeuge"_tr);
    toolBar.setMovable(false);
    toolBar.setIconSize({20, 20});
    // Qt lists this action in the main window's context menu. Hiding it there keeps the user from
    // switching the tool bar off.
    toolBar.toggleViewAction()->setVisible(false);
    toolBar.addActions({action("new"), action("open"), action("save")});
    addMenuButton(toolBar, hostIcon("print"), "Listen drucken"_tr, m_printMenu);
    toolBar.addSeparator();
    addWithText(toolBar, action("showHeating"));
    addWithText(toolBar, action("showCooling"));
    toolBar.addSeparator();
    addWithText(toolBar, action("calculate"));
    toolBar.addSeparator();

    // Page commands go to the page host and not through MainWindow::runCommand, so the callback
    // has to call updateState itself.
    m_pageCommands = std::make_unique<PageCommands>(pageMenu, toolBar, [this](int id) {
        m_pages->pageHost().runCommand(id);
        updateState();
    });

    m_treeTools->addAction(m_newMenu->menuAction());
    // The action of a menu has no command behind it, so a click anywhere on the button opens the
    // menu.
    static_cast<QToolButton*>(m_treeTools->widgetForAction(m_newMenu->menuAction()))
        ->setPopupMode(QToolButton::InstantPopup);
    m_treeTools->addAction(action("delete"));
    // The corner widget must already be a QToolButton at this point. As its default action, the
    // command supplies the button's icon, tip and check mark.
    static_cast<QToolButton*>(m_reports->cornerWidget())->setDefaultAction(action("largeReports"));
}

// Makes the action and registers it with a copy of its command in m_commands, from which
// updateActions later asks for its state. The object name is the key for action(), so it has to be
// unique among the menus.
QAction* MainWindow::addCommand(QMenu& menu, const WindowCommand& command)
{
    QAction* added = menu.addAction(TranslateText(command.text));
    added->setObjectName(command.name);
    added->setShortcut(command.shortcut);
    // Has to be set before updateActions can show a mark, since Qt ignores setChecked on an action
    // that is not checkable.
    added->setCheckable(command.isChecked != nullptr);
    if (command.icon)
        added->setIcon(hostIcon(command.icon));
    if (command.tip)
        added->setStatusTip(TranslateText(command.tip));
    // iconText is the text without its mnemonic and dots, so "Ö&ffnen..." with Ctrl+O becomes
    // "Öffnen (Ctrl+O)", with the keys written as the platform does.
    if (!command.shortcut.isEmpty())
        added->setToolTip(Format("%s (%s)", added->iconText(), command.shortcut.toString(QKeySequence::NativeText)));
    connect(added, &QAction::triggered, this, [this, run = command.run] { runCommand(run); });
    m_commands.emplace_back(added, command);
    return added;
}

// The open page is saved first, so that the command works on what the user has just typed. If the
// page refuses, the command is dropped. The window's state is renewed in both cases, because the
// save alone may have changed something.
void MainWindow::runCommand(const std::function<void()>& run)
{
    const CCommandScope command;
    if (m_pages->save())
        run();
    updateState();
}

QAction* MainWindow::action(const CString& name) const
{
    // The search goes down through all submenus. An unknown name gives null, which the callers
    // here do not expect, so a renamed command must be renamed in createToolBars too.
    return menuBar()->findChild<QAction*>(name);
}

void MainWindow::updateActions()
{
    // Many of the tests ask about the selected element. While there is none, the actions keep the
    // state they had.
    if (m_selectedId == 0)
        return;
    for (const auto& [commandAction, command] : m_commands) {
        // A command without a test counts as enabled, and one without a check function as
        // unchecked. Qt flips a checkable action at each click, so the mark is set again from the
        // real state: choosing the case that is already shown must not leave it unchecked.
        commandAction->setEnabled(!command.isEnabled || command.isEnabled());
        commandAction->setChecked(command.isChecked && command.isChecked());
    }
    m_pageCommands->update(m_pages->pageHost());
}

// Runs each time the menu is about to open, since the offers depend on the element selected at
// that moment.
void MainWindow::fillNewMenu()
{
    m_newMenu->clear();
    int lastParent = 0;
    for (const NewElement& offer : newElementsFor(selectedElement())) {
        // Starts a new block whenever the parent changes. Offers with the parents 5, 5, 3 get a
        // separator before the first 5 and one before the 3; QMenu by default does not show a
        // separator at the very top.
        if (std::exchange(lastParent, offer.parentId) != offer.parentId)
            m_newMenu->addSeparator();
        // Such an offer names no particular type from which an icon could be chosen, so it gets
        // the general one for components.
        const bool fromCatalogue = offer.type == ElementTyp::Alle;
        const QIcon icon = fromCatalogue ? hostIcon("component") : elementTypeIcon(offer.type, offer.componentKind);
        // The outer lambda copies the offer, because the list is gone by the time the entry is
        // clicked. The inner one may hold a reference, as runCommand calls it before returning.
        m_newMenu->addAction(icon, offer.text, this,
                             [this, offer] { runCommand([&offer] { goTo(createNewElement(offer)); }); });
    }
    // isEmpty does not count separators. The disabled entry tells the user why the menu offers
    // nothing.
    if (m_newMenu->isEmpty())
        m_newMenu->addAction("Hier lässt sich nichts anlegen"_tr)->setEnabled(false);
}

void MainWindow::toggleCase(int modul)
{
    const CWaitCursor wait;
    switchDesignCase(modul, !getAktProjekt()->isModulAktiv(modul));
}

void MainWindow::editCurrentElement()
{
    CTavformView* page = m_pages->pageHost().page();
    // The page's current row counts only while the focus is inside the page area. With the focus
    // in the tree, without an open page or without a current row, the selected element is edited.
    CProElement* row =
        page && m_pages->isAncestorOf(QApplication::focusWidget()) ? page->OnGetCurrentElement() : nullptr;
    onBearbeiteElement(row ? *row : selectedElement());
}
