/*
 * Builds a real main window for each test and works it through named actions, control ids and
 * keys. Most steps end in settle, which runs the queued refreshes and then updates the actions,
 * since trigger and isOffered go by their visible and enabled state. The settings are cleared
 * before the first window is made, so it cannot read what an earlier test stored.
 */
#include "ui/support/WindowTest.h"

#include "ui/support/FormDriver.h"
#include "window/Appearance.h"
#include "window/ResultPane.h"

#include <QAction>
#include <QSettings>

WindowTest::WindowTest()
{
    [[maybe_unused]] static const bool styled = (applyAppearance(), true);
    QSettings().clear();
    openWindow();
}

void WindowTest::openWindow()
{
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1366, 768);
    m_window->show();
    m_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    settle();
}

void WindowTest::restart()
{
    // The old window goes first, so that none is left on the project being replaced. The settings
    // are not cleared here, so a stored switch carries over to the new window.
    m_window.reset();
    startModule();
    openWindow();
}

void WindowTest::openExample(const CString& path)
{
    EXPECT_TRUE(window().openFile(sourcePath(path))) << user.messages.join(u'\n').toStdString();
    settle();
}

void WindowTest::settle()
{
    // A refresh may ask for another one.
    for (int round = 0; round < 3; ++round) {
        // Three rounds let a refresh queue a second and that one a third; a longer chain may have
        // to wait for the next settle.
        QCoreApplication::processEvents();
        processPendingUpdates();
    }
    window().updateActions();
}

void WindowTest::refresh()
{
    updateProjektBaum();
    updateAllViews();
    settle();
}

bool WindowTest::select(CProElement* element)
{
    settle();
    const bool selected = window().selectElement(*element);
    settle();
    return selected;
}

bool WindowTest::showTab(const CString& title)
{
    const bool shown = window().pages().showTab(title);
    settle();
    return shown;
}

void WindowTest::showCase(int modul)
{
    const bool cooling = modul == Modul::Kuehlen;
    if (!projekt()->isModulAktiv(modul))
        trigger(cooling ? "switchCooling" : "switchHeating");
    trigger(cooling ? "showCooling" : "showHeating");
}

FormDriver WindowTest::form() const
{
    if (!page())
        throw std::runtime_error("no page is shown");
    return FormDriver(*page()->widget());
}

void WindowTest::enterValue(const CString& name, const CString& text)
{
    QLineEdit* edit = value(name);
    ASSERT_TRUE(edit && edit->isVisible()) << name.toStdString();
    // The edit is found by name and not by id, so the driver wraps the edit itself, and the keys
    // go to it through the focus.
    const FormDriver driver(*edit);
    driver.activate();
    edit->setFocus();
    driver.replaceText(text);
    driver.press(Qt::Key_Tab);
    settle();
}

bool WindowTest::isOffered(int command)
{
    settle();
    // A page's command is named by its number, so command 42 is looked up as "42".
    const QAction* action = window().action(CString::number(command));
    return action && action->isVisible();
}

bool WindowTest::isEnabled(int command)
{
    return isOffered(command) && window().action(CString::number(command))->isEnabled();
}

bool WindowTest::trigger(const CString& name)
{
    settle();
    QAction* action = window().action(name);
    if (!action || !action->isVisible() || !action->isEnabled())
        return false;
    action->trigger();
    settle();
    return true;
}

CString WindowTest::resultText() const
{
    // Line breaks and runs of blanks become single blanks, so a test can look for a phrase that
    // spans lines.
    return window().findChild<QTextBrowser*>("results")->toPlainText().simplified();
}

void WindowTest::screenshot(const CString& name, QWidget* widget)
{
    if (!widget)
        settle();
    FormDriver(widget ? *widget : window()).screenshot(name);
}
