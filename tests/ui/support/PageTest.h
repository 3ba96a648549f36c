#pragma once

#include "koravel/Host.h"
#include "koravel/views/PageHost.h"
#include "module/support/ProjectTest.h"
#include "resources/Befehl.h"
#include "ui/support/GridDriver.h"

/// A project with one page shown in a window of its own, which follows refresh requests as the main window does.
class PageTest : public ProjectTest, private CHostListener
{
protected:
    PageTest();
    ~PageTest() override;

    /// Selects the element, shows the page for it and clears the project's modified mark.
    template <class Page>
    FormDriver open(const CProElement* element, int modul = Modul::Heizen)
    {
        return open(runtimeClass<Page>(), element, modul);
    }
    FormDriver open(const CRuntimeClass* pageClass, const CProElement* element, int modul);

    /// Of the page that is shown.
    FormDriver page() const;
    GridDriver grid() const { return GridDriver(page()); }

    /// Runs a command as the toolbar does; fails the test when it is not offered or disabled.
    void command(int befehl);
    bool isEnabled(int befehl) const { return host.isCommandEnabled(befehl); }

    /// Has `script` work the next dialog that opens. A dialog that it leaves open is cancelled.
    void onDialog(const std::function<void(const FormDriver&)>& script);

    /// The lines of the result pane, left then right.
    static QStringList results();

    PageHost host;
    /// Where the page last sent the host. The test window does not follow, and shows no page from then on.
    CHtElementRef lastGoto;

private:
    void onViewsChanged() override { host.reload(); }
    void onGotoElement(const CHtElementRef& ref) override;
    void onProjektClosing() override { host.showPage(nullptr); }
};
