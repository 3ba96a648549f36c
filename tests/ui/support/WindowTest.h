#pragma once

#include "koravel/views/PageHost.h"
#include "module/support/ProjectTest.h"
#include "ui/support/GridDriver.h"
#include "window/MainWindow.h"
#include "window/PageArea.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

/// The real window, 1366 × 768 and without a display, on a new project and with a scripted user. Each step lets the
/// queued refreshes run before it returns. After changing the project from code, call `refresh`.
class WindowTest : public ProjectTest
{
protected:
    WindowTest();

    MainWindow& window() const { return *m_window; }
    /// A new window on a freshly registered module and a new project, as after setting a switch and starting again.
    void restart();
    /// Opens examples/einfamilienhaus.webpro, or another file below the source tree.
    void openExample(const CString& path = "examples/einfamilienhaus.webpro");

    /// Runs the queued refreshes and jumps, and updates the actions.
    void settle();
    void refresh();

    /// As a click in the tree; false when the present page refuses to be left.
    bool select(CProElement* element);
    bool showTab(const CString& title);
    /// Shows a design case, and switches it on if it is off.
    void showCase(int modul);

    /// The page that is shown, or null when it is of another class.
    template <typename Page = CTavformView>
    Page* page() const
    {
        return dynamic_cast<Page*>(window().pages().pageHost().page());
    }
    /// Work that page, and its grid.
    FormDriver form() const;
    GridDriver grid() const { return GridDriver(form()); }
    /// What a cell of that grid shows; -1 for a text that is no number.
    double number(int col, int row) const { return parseNumber(grid().text(col, row)).value_or(-1); }
    /// A control of that page by its id.
    template <typename Widget = QWidget>
    Widget* control(int id) const
    {
        return dynamic_cast<Widget*>(&form().control(id));
    }
    void enter(int id, const CString& text) { form().enter(id, text); }
    void click(int id) { form().click(id); }

    /// Has `script` work the next dialog that opens.
    void onDialog(const std::function<void(const FormDriver&)>& script)
    {
        user.dialogs.push_back(dialogScript(script));
    }

    /// A control of the host's value form by its name, in the window or in a dialog.
    template <typename Widget = QLineEdit>
    Widget* value(const CString& name, const QWidget* dialog = nullptr) const
    {
        return (dialog ? dialog : &window())->findChild<Widget*>(name);
    }
    /// Types the text over the content of such an edit, and leaves it with the Tab key.
    void enterValue(const CString& name, const CString& text);

    /// A page's command by its id, as the window's menu offers it.
    bool isOffered(int command);
    bool isEnabled(int command);
    /// False when the command is not offered or not enabled.
    bool trigger(int command) { return trigger(CString::number(command)); }
    /// One of the window's own commands by its name, such as "calculate".
    bool trigger(const CString& name);

    /// What the result pane shows, as plain text.
    CString resultText() const;

    /// Saves a picture of the window, or of a dialog, as `<name>.png` in the folder that SOLVANTO_SCREENSHOTS names.
    /// Does nothing without that variable.
    void screenshot(const CString& name, QWidget* widget = nullptr);

private:
    void openWindow();

    std::unique_ptr<MainWindow> m_window;
};
