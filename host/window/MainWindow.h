#pragma once

#include "koravel/Host.h"
#include "pendrix/Text.h"

#include <QKeySequence>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Banner;
class CheckPane;
class DrawingPane;
class MaterialPane;
class PageArea;
class PageCommands;
class ProjectTree;
class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class ResultPane;
struct CHtPrintListEntry;

/// One command of the window's own menus.
struct WindowCommand
{
    const char* name; ///< of its action
    const char* text;
    const char* icon = nullptr;
    QKeySequence shortcut;
    const char* tip = nullptr;
    std::function<void()> run;
    std::function<bool()> isEnabled; ///< none: always
    std::function<bool()> isChecked; ///< none: no check mark
};

/// The program's window. It knows the modules only by what they have registered.
class MainWindow : public QMainWindow, private CHostListener
{
public:
    /// Starts with a new project, unless one is open.
    MainWindow();
    ~MainWindow() override;

    /// Opens a project or a web design in place of the present project, without asking.
    bool openFile(const CString& path);

    CProElement& selectedElement() const;
    /// False when the present page refuses to be left.
    bool selectElement(CProElement& element);
    bool showCase(int modul);

    void calculate();
    /// Calculates unless nothing has changed since the last run; for whatever hands results on.
    void ensureCalculated();

    /// The action of a window command by its name, or of a page command by its id; null when there is none.
    QAction* action(const CString& name) const;
    /// Enables and checks the actions. The window does so itself whenever it is idle.
    void updateActions();

    PageArea& pages() const { return *m_pages; }
    ProjectTree& tree() const { return *m_tree; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // MainWindow.cpp: panes and selection
    QWidget* createNavigation();
    QWidget* createWorkArea();
    QWidget* createReports();
    void restoreLayout();
    void toggleLargeReports();
    void saveLayout() const;
    void showProject();
    void showElement(CProElement* element);
    void findNextElement();
    void updateState();
    bool isCalculated() const;
    /// Shows the check list and the material of the project's last calculation run.
    void showRunResults();

    void onProjektBaumChanged() override;
    void onGotoElement(const CHtElementRef& ref) override;
    void onViewsChanged() override;
    void onErgebnisAnzeigeChanged() override;
    void onModifiedChanged() override;
    void onProjektClosing() override;
    bool onBearbeiteElement(CProElement& element) override;

    // MainWindowFiles.cpp
    bool mayDiscardProject();
    bool openWebDesign(const CString& path);
    void newProject();
    void openProject();
    bool saveProject();
    bool saveProjectAs();
    bool saveTo(const CString& path);
    void exportMaterial();
    CString documentName() const;

    // MainWindowPrinting.cpp
    void createPrintMenu();
    void fillPrintMenu();
    void showPreview(const CHtPrintListEntry& list);

    // MainWindowMenus.cpp
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createViewMenu();
    void createDesignMenu();
    void createCadMenu();
    void createExtrasMenus();
    void createToolBars(QMenu& pageMenu);
    /// Its action runs the command after the page has taken over what the user entered.
    QAction* addCommand(QMenu& menu, const WindowCommand& command);
    void runCommand(const std::function<void()>& run);
    void fillNewMenu();
    void toggleCase(int modul);
    void editCurrentElement();

    ProjectTree* m_tree = nullptr;
    QLineEdit* m_search = nullptr;
    QToolBar* m_treeTools = nullptr;
    PageArea* m_pages = nullptr;
    Banner* m_caseBanner = nullptr;
    QTabWidget* m_reports = nullptr;
    Banner* m_calculationBanner = nullptr;
    ResultPane* m_results = nullptr;
    CheckPane* m_checks = nullptr;
    MaterialPane* m_material = nullptr;
    DrawingPane* m_drawing = nullptr;
    QSplitter* m_columns = nullptr;
    QSplitter* m_rows = nullptr;
    QByteArray m_usualRows; ///< its state while the reports are enlarged
    QLabel* m_summary = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_newMenu = nullptr;
    QMenu* m_printMenu = nullptr;

    std::vector<std::pair<QAction*, WindowCommand>> m_commands;
    std::unique_ptr<PageCommands> m_pageCommands;

    CString m_path;         ///< empty until the project has a file
    CString m_importedName; ///< of the web design it came from
    int m_selectedId = 0;   ///< 0 while no project is shown
    std::uint64_t m_shownRun = 0;
};
