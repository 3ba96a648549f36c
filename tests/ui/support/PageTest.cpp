/*
 * Shows one page in a host window and listens to what pages ask of their host. The listener is set
 * before any page is shown and withdrawn only after the last is gone, so a closing page can still
 * reach it. Opening leaves the old page before the current element and module change under it.
 */
#include "ui/support/PageTest.h"

#include "window/Appearance.h"

#include <QDialog>

PageTest::PageTest()
{
    [[maybe_unused]] static const bool styled = (applyAppearance(), true);
    setHostListener(this);
    host.resize(1100, 620);
}

PageTest::~PageTest()
{
    EXPECT_TRUE(user.dialogs.empty()) << "a scripted dialog never opened";
    host.showPage(nullptr);
    setHostListener(nullptr);
}

FormDriver PageTest::open(const CRuntimeClass* pageClass, const CProElement* element, int modul)
{
    EXPECT_TRUE(host.leavePage());
    settle();
    setAktElement(element);
    setAktModulId(modul);
    host.showPage(pageClass);
    host.show();
    page().activate();
    // Cleared last, so that a test sees only changes made after the page is up.
    projekt()->setModified(false);
    return page();
}

FormDriver PageTest::page() const
{
    if (!host.page())
        throw std::runtime_error("no page is shown");
    return FormDriver(*host.page()->widget());
}

void PageTest::command(int befehl)
{
    EXPECT_TRUE(host.runCommand(befehl)) << "command " << befehl << " did not run";
    settle();
}

void PageTest::onDialog(const std::function<void(const FormDriver&)>& script)
{
    user.dialogs.push_back(dialogScript(script));
}

QStringList PageTest::results()
{
    return getErgebnisAnzeige().links + getErgebnisAnzeige().rechts;
}

void PageTest::onGotoElement(const CHtElementRef& ref)
{
    lastGoto = ref;
    host.showPage(nullptr);
}
