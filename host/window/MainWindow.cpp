/*
 * Holds the tree, the pages and the reports together and keeps them in step with the project. A
 * selection by the user goes through selectElement(), which lets the page save first and stops if
 * it refuses; showElement() then moves tree, page and state. Changes from elsewhere arrive through
 * the listener methods. They share m_selectedId, an id and not a pointer, so that it can be
 * checked after its element has gone; 0 means that no project is shown. m_shownRun tells which run
 * the check list and material belong to.
 */
#include "window/MainWindow.h"

#include "cad/DrawingPane.h"
#include "elements/ElementNames.h"
#include "elements/ValueForm.h"
#include "framework/WaitCursor.h"
#include "koravel/Berechnung.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "koravel/views/ElementBaum.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "reports/CheckReport.h"
#include "window/Banner.h"
#include "window/CheckPane.h"
#include "window/Icons.h"
#include "window/MaterialPane.h"
#include "window/PageArea.h"
#include "window/PageCommands.h"
#include "window/ProjectTree.h"
#include "window/ResultPane.h"
#include "window/Widgets.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr auto kGeometryKey = "Fenster/Geometrie";
constexpr auto kColumnsKey = "Fenster/Spalten";
constexpr auto kRowsKey = "Fenster/Zeilen";
constexpr QSize kPreferredSize(1500, 940);
constexpr int kTreeWidth = 270;
constexpr int kPageHeight = 500;
/// What the bars and the tallest page take of the window.
constexpr int kHeightBesideReports = 590;
constexpr int kMessageMilliseconds = 5000;

/// The widgets one above the other, without margins.
QWidget* stacked(std::initializer_list<QWidget*> widgets)
{
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return container;
}

// `growing` is the index, 0 or 1, of the widget that takes up extra space and cannot be collapsed;
// the other keeps its size and can be.
QSplitter* splitter(Qt::Orientation orientation, QWidget* first, QWidget* second, int growing)
{
    auto* split = new QSplitter(orientation);
    split->addWidget(first);
    split->addWidget(second);
    split->setStretchFactor(growing, 1);
    split->setCollapsible(growing, false);
    return split;
}

} // namespace

MainWindow::MainWindow()
{
    elementDarstellung() = {elementLabel, elementIcon};
    m_columns = splitter(Qt::Horizontal, createNavigation(), createWorkArea(), 1);
    setCentralWidget(m_columns);
    m_summary = new QLabel;
    m_summary->setObjectName("summary");
    statusBar()->addPermanentWidget(m_summary);
    createMenus();
    restoreLayout();

    // From here on the project code can call back, and the listener methods use the panes without
    // checking them, so all of these must exist by now.
    setHostListener(this);
    if (!getAktProjekt())
        newProjekt();
    showProject();
    m_tree->setFocus();

    // Behind a dialog or a menu a handler is half done, and its page must not be asked anything.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
            updateActions();
    });
}

MainWindow::~MainWindow()
{
    // The child widgets outlive this body: the base class deletes them when the members here are
    // already gone. The links back are therefore cut first, so that no late signal or callback
    // reaches a half-destroyed window.
    m_pages->clear();
    m_tree->onSelected = nullptr;
    m_reports->disconnect(this);
    setHostListener(nullptr);
}

QWidget* MainWindow::createNavigation()
{
    m_tree = new ProjectTree;
    // When the page refuses to be left, the tree has already moved to the new row, so the old
    // element is selected again from the event loop.
    m_tree->onSelected = [this](CProElement& element) {
        // The tree is still in the middle of its own move.
        if (!selectElement(element))
            QTimer::singleShot(0, this, [this] { m_tree->select(selectedElement()); });
    };

    m_search = searchField("Suchen (Strg+F)"_tr);
    connect(m_search, &QLineEdit::returnPressed, this, &MainWindow::findNextElement);
    m_treeTools = new QToolBar;
    m_treeTools->setIconSize({18, 18});
    m_treeTools->addWidget(m_search);
    return stacked({m_treeTools, m_tree});
}

QWidget* MainWindow::createWorkArea()
{
    m_caseBanner = new Banner({}, "Einschalten"_tr);
    connect(m_caseBanner->button(), &QPushButton::clicked, this,
            [this] { runCommand([this] { toggleCase(getAktModulId()); }); });
    m_pages = new PageArea;
    m_rows = splitter(Qt::Vertical, stacked({m_caseBanner, m_pages}), createReports(), 0);
    return m_rows;
}

QWidget* MainWindow::createReports()
{
    m_results = new ResultPane;
    m_checks = new CheckPane([this](const CHtElementRef& ref) { runCommand([&ref] { gotoElement(ref); }); });
    m_material = new MaterialPane;
    m_drawing = new DrawingPane;
    m_reports = new QTabWidget;
    m_results->setObjectName("results");
    m_checks->setObjectName("checks");
    m_material->setObjectName("material");
    m_reports->setDocumentMode(true);
    m_reports->addTab(m_results, hostIcon("results"), "Ergebnisse"_tr);
    m_reports->addTab(m_checks, hostIcon("checks"), "Prüfliste"_tr);
    m_reports->addTab(m_material, hostIcon("material-list"), "Material"_tr);
    m_reports->addTab(m_drawing, hostIcon("drawing"), "Zeichnung"_tr);
    connect(m_reports, &QTabWidget::currentChanged, this, &MainWindow::updateState);

    auto* enlarge = new QToolButton;
    enlarge->setAutoRaise(true);
    m_reports->setCornerWidget(enlarge);

    m_calculationBanner = new Banner("Das Projekt wurde seit der letzten Berechnung geändert."_tr, "Berechnen"_tr);
    // The action is looked up at the click, because the menus are created after the panes.
    connect(m_calculationBanner->button(), &QPushButton::clicked, this, [this] { action("calculate")->trigger(); });
    return stacked({m_reports, m_calculationBanner});
}

void MainWindow::restoreLayout()
{
    const QSettings settings;
    // Each restore fails when nothing usable is stored, as on the first start, and the default
    // applies. The preferred size is cut to the screen: with 1366 by 728 available, the window
    // gets just that.
    if (!restoreGeometry(settings.value(kGeometryKey).toByteArray()))
        resize(kPreferredSize.boundedTo(screen()->availableSize()));
    if (!m_columns->restoreState(settings.value(kColumnsKey).toByteArray()))
        m_columns->setSizes({kTreeWidth, width() - kTreeWidth});
    // In a window 940 high the reports would get 350 and are held to 260; at 768 they get 178.
    if (!m_rows->restoreState(settings.value(kRowsKey).toByteArray()))
        m_rows->setSizes({kPageHeight, std::clamp(height() - kHeightBesideReports, 130, 260)});
}

void MainWindow::toggleLargeReports()
{
    // The saved state doubles as the flag: empty means the usual layout. At a height of 800
    // enlarging gives the pages 200 and the reports 600, as far as minimum sizes allow; going back
    // restores the state and empties it in one step.
    if (m_usualRows.isEmpty()) {
        m_usualRows = m_rows->saveState();
        m_rows->setSizes({m_rows->height() / 4, m_rows->height() * 3 / 4});
    } else {
        m_rows->restoreState(std::exchange(m_usualRows, {}));
    }
}

void MainWindow::saveLayout() const
{
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kColumnsKey, m_columns->saveState());
    // While the reports are enlarged the usual layout is stored, so the enlargement does not carry
    // over to the next start.
    settings.setValue(kRowsKey, m_usualRows.isEmpty() ? m_rows->saveState() : m_usualRows);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // A page is built when it is first shown, and so would come behind everything else.
    QWidget* previous = m_tree;
    // Links the tree to the first stop and each stop to the next: with stops a and b, tree to a,
    // then a to b. Doing this at each Tab press takes in pages built since the last one.
    for (const QWidget* pane : {m_rows->widget(0), m_rows->widget(1)}) {
        for (QWidget* stop : tabStops(*pane))
            setTabOrder(std::exchange(previous, stop), stop);
    }
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::showProject()
{
    const CCommandScope command;
    // Set before calculating: with the id still 0, an onViewsChanged() arriving meanwhile would
    // start showProject() again.
    m_selectedId = getAktProjekt()->getId();
    const auto& cases = getRegistry().modulEintraege;
    // Picks the first active case; if none is active, the current one stays.
    if (const auto active = std::ranges::find_if(cases, &CHtModuleEntry::isAktiv); active != cases.end())
        setAktModulId((*active)->modulCode);
    m_tree->showProject();
    calculate();
    showElement(getAktProjekt());
}

CProElement& MainWindow::selectedElement() const
{
    // The element may have been deleted since it was selected; the project's current element then
    // takes its place. shownInTree() may still map either to another one, so callers must not
    // expect the id in m_selectedId.
    CProElement* selected = findElementById(m_selectedId);
    return shownInTree(selected ? selected : getAktElement());
}

bool MainWindow::selectElement(CProElement& element)
{
    const CCommandScope command;
    if (!m_pages->save())
        return false;
    // Checked after the save, since taking over the page's entries can change the project. If the
    // wanted element has been removed, the present selection is shown again, and the answer is
    // still true because the page did not refuse.
    showElement(element.isRemoved() ? &selectedElement() : &element);
    return true;
}

void MainWindow::showElement(CProElement* element)
{
    CProElement& shown = shownInTree(element);
    m_selectedId = shown.getId();
    m_tree->select(shown);
    m_pages->showElement(shown);
    // An element in a room that the tree represents by another one is marked as a row of that
    // one's page, so the page has to be up already. The element may be null here.
    if (element && element != &shown && element->getParentOfType(ElementTyp::Raum))
        m_pages->selectRow(element->getId());
    updateState();
}

bool MainWindow::showCase(int modul)
{
    const CCommandScope command;
    if (!m_pages->save())
        return false;
    // Switched after the save, so that the page's entries are taken over while the old case is
    // still current.
    setAktModulId(modul);
    m_pages->showElement(selectedElement());
    m_tree->refresh();
    updateState();
    return true;
}

void MainWindow::findNextElement()
{
    if (m_search->text().trimmed().isEmpty())
        return;
    // Starts from the selected element, so pressing Enter repeatedly moves on from match to match.
    if (CProElement* found = ProjectTree::findNext(selectedElement(), m_search->text()))
        selectElement(*found);
    else
        statusBar()->showMessage(Format("\"%s\" kommt im Projekt nicht vor."_tr, m_search->text()),
                                 kMessageMilliseconds);
}

void MainWindow::calculate()
{
    const CCommandScope command;
    const CWaitCursor wait;
    berechneProjekt();
    showRunResults();
    // Listing the material may mark the project modified; it is still calculated.
    getAktProjekt()->setBerechnet();
    // Read again although showRunResults() has just done so: updateState() compares against it,
    // and a stale number would make it fill both panes a second time.
    m_shownRun = getAktProjekt()->getBerechnungsLauf();
    updateAllViews();
}

void MainWindow::ensureCalculated()
{
    if (!isCalculated())
        calculate();
}

bool MainWindow::isCalculated() const
{
    return getAktProjekt()->isBerechnet();
}

void MainWindow::showRunResults()
{
    m_checks->refresh();
    m_material->refresh();
    m_shownRun = getAktProjekt()->getBerechnungsLauf();
}

void MainWindow::updateState()
{
    // Calls can come in while no project is shown, at the start or between closing and opening,
    // and all that follows takes one for granted.
    if (m_selectedId == 0)
        return;
    const CHtProjekt& project = *getAktProjekt();
    // A command may have calculated the project without the window, as the synchronisation does.
    if (project.getBerechnungsLauf() != m_shownRun)
        showRunResults();
    // Qt replaces [*] with an asterisk while the window is flagged as modified, and with nothing
    // otherwise.
    setWindowTitle(documentName() + "[*] – Solvanto");
    setWindowModified(project.isModified());

    const CHtModuleEntry* shownCase = getRegistry().findModulEintrag(getAktModulId());
    if (shownCase)
        m_caseBanner->setText(Format("Die %s ist in diesem Projekt ausgeschaltet."_tr, shownCase->kurzTitel));
    m_caseBanner->setVisible(shownCase && !shownCase->isAktiv());

    const auto& messages = project.pruefliste;
    // One error among the messages decides the tab's icon: two warnings and an error give
    // "Prüfliste (3)" with the error icon.
    const bool errors = std::ranges::find(messages, CPruefMeldung::Art::Fehler, &CPruefMeldung::art) != messages.end();
    const int checksTab = m_reports->indexOf(m_checks);
    m_reports->setTabText(checksTab, messages.empty() ? "Prüfliste"_tr : Format("Prüfliste (%d)"_tr, messages.size()));
    m_reports->setTabIcon(checksTab, hostIcon(messages.empty() ? "checks" : errors ? "error" : "warning"));
    m_reports->setTabVisible(m_reports->indexOf(m_drawing), m_drawing->isConnected());
    m_calculationBanner->setVisible(!isCalculated() && m_reports->currentWidget() != m_results);

    QStringList summary;
    if (shownCase && shownCase->isAktiv())
        summary << shownCase->zusammenfassung.mid(0, 1) << shownCase->leistungsZeilen;
    summary << checkCountText();
    // Once the project has changed, the old figures give way to a hint, so that nobody reads them
    // as current.
    m_summary->setText(isCalculated() ? summary.join("   ·   ") : "Seit der letzten Berechnung geändert (F7)"_tr);
    m_summary->setToolTip(isCalculated() ? summaryLines().join(u'\n') : CString());
}

void MainWindow::onProjektBaumChanged()
{
    if (m_selectedId != 0)
        m_tree->refresh();
}

void MainWindow::onGotoElement(const CHtElementRef& ref)
{
    // Has to come first: showProject() ends by selecting the project itself and would otherwise
    // override the element chosen below.
    if (m_selectedId == 0)
        showProject();
    showElement(findElementById(ref.elementId));
}

void MainWindow::onViewsChanged()
{
    // Three cases: no project is shown yet, so everything is set up; the selected element has gone
    // or is now represented by another, so the selection moves; or it is still there, and the
    // panes are merely refreshed.
    if (m_selectedId == 0) {
        showProject();
    } else if (CProElement& selected = selectedElement(); selected.getId() != m_selectedId) {
        showElement(&selected);
    } else {
        m_tree->refresh();
        m_pages->refresh();
        updateState();
    }
}

void MainWindow::onErgebnisAnzeigeChanged()
{
    m_results->showLines(getErgebnisAnzeige().links, getErgebnisAnzeige().rechts);
}

void MainWindow::onModifiedChanged()
{
    updateState();
}

void MainWindow::onProjektClosing()
{
    // The pages are cleared without saving, so that none keeps hold of an element of the closing
    // project. The id 0 then makes tree and state updates wait until a project is shown again.
    m_pages->clear();
    m_selectedId = 0;
    m_path.clear();
    m_importedName.clear();
}

bool MainWindow::onBearbeiteElement(CProElement& element)
{
    return ValueForm::runDialog(element);
}
