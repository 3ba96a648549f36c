/*
 * Gives pages a common life cycle: bind an element, exchange its number and name with two edits,
 * and offer commands while shown. UpdatePage and RunHandler both do their work inside a
 * CCommandScope. An accepted edit of the number or name marks the project modified, notifies the
 * element and refreshes the views. The offered commands are state shared by the pages, which is
 * why the modal dialog restores them when it closes.
 */
#include "koravel/views/TavformView.h"

#include "framework/DialogExt.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/views/PageHost.h"
#include "pendrix/Translation.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>

#include <set>

namespace {

// A command stands here once, however many pages have it. The old page must therefore be hidden
// before the new one is shown, or hiding it would take away the commands that both have.
std::set<int> shownCommands;

FormTemplate pageDialogForm()
{
    using namespace form;
    const Item page([] { return new PageHost; }, 1, 1);
    return {0, "", column(page.id(PageHost::kControl), row(space(), button(IDOK, "Schließen")))};
}

/// A page stores what it is given at once, so there is nothing to cancel: every way out saves it.
class PageDialog : public CDialogExt
{
public:
    PageDialog(const CRuntimeClass* pageClass, CString title)
        : CDialogExt(pageDialogForm()), m_pageClass(pageClass), m_title(std::move(title))
    {}

protected:
    void OnInitDialog() override
    {
        SetWindowText(m_title);
        host().showPage(m_pageClass);
        // Left to itself, Qt gives a window at most two thirds of the screen.
        widget()->resize(widget()->sizeHint().boundedTo(widget()->screen()->availableSize()));
    }

    void OnOK() override
    {
        if (host().leavePage())
            EndDialog(IDOK);
    }

    void OnCancel() override { OnOK(); }

private:
    // The cast relies on pageDialogForm, which creates a PageHost under this id.
    PageHost& host() const { return *static_cast<PageHost*>(GetDlgItem(PageHost::kControl).widget()); }

    const CRuntimeClass* m_pageClass;
    CString m_title;
};

void announceChange(CProElement& element)
{
    getAktProjekt()->setModified();
    element.notifyChanged();
    updateAllViews();
}

} // namespace

form::Item form::elementHeading()
{
    return row(field("Nr.", number(kElementNumberControl).width(4)), field("Name", edit(kElementNameControl)));
}

void CTavformView::Create(QWidget* parent)
{
    CreateForm(new QWidget(parent));
}

void CTavformView::ResolveElement()
{
    m_pElement = getAktElement();
}

void CTavformView::OnShowWindow(bool show)
{
    for (const int command : GetCommands())
        showPageCommand(command, !show);
    // Without an element the base DoDataExchange returns at once, so a hidden page exchanges
    // nothing until ResolveElement binds it again.
    if (!show)
        m_pElement = nullptr;
}

bool CTavformView::UpdatePage(bool save)
{
    const CCommandScope command;
    return UpdateData(save);
}

bool CTavformView::PreTranslateMessage(KeyMessage& message)
{
    // Only a line edit that has the focus gets the key swapped; Enter in other controls stays
    // Enter.
    if (message.pressed(Qt::Key_Return) && qobject_cast<QLineEdit*>(GetDlgItem(GetFocusId()).widget()))
        message.key = Qt::Key_Tab;
    return false;
}

void CTavformView::RunHandler(const std::function<void()>& handler)
{
    const CCommandScope command;
    handler();
}

void CTavformView::OnKillFocus(int control)
{
    if (control == kElementNumberControl || control == kElementNameControl)
        UpdatePage(true);
}

void CTavformView::DoDataExchange(CDataExchange& dx)
{
    if (!m_pElement)
        return;
    // These copies are what a later save compares with. If 7 was loaded and the edit still says 7,
    // nothing is stored, even if the element has meanwhile become number 9.
    if (dx.isLoading()) {
        m_shownNumber = m_pElement->nummer;
        m_shownName = m_pElement->getName();
    }
    exchangeNumber(dx);
    exchangeName(dx);
}

void CTavformView::exchangeNumber(CDataExchange& dx)
{
    if (!DDX_Text(dx, kElementNumberControl, m_shownNumber))
        return;
    // DDX_Text has already put the refused number into m_shownNumber. It has to go back to the
    // element's number, or the next save would compare with a number that the element never had.
    if (!m_pElement->setNummer(m_shownNumber, "Diese Nummer ist schon vergeben."_tr)) {
        m_shownNumber = m_pElement->nummer;
        SetDlgItemText(kElementNumberControl, CString::number(m_shownNumber));
        dx.Fail(kElementNumberControl);
    }
    announceChange(*m_pElement);
}

void CTavformView::exchangeName(CDataExchange& dx)
{
    if (!DDX_Text(dx, kElementNameControl, m_shownName))
        return;
    m_pElement->setBezeichnung(m_shownName);
    announceChange(*m_pElement);
}

void showPageCommand(int command, bool hide)
{
    if (hide)
        shownCommands.erase(command);
    else
        shownCommands.insert(command);
}

bool isPageCommandShown(int command)
{
    return shownCommands.contains(command);
}

void showPageDialog(const CRuntimeClass* pageClass, const CString& title)
{
    // The page behind the dialog keeps its commands, also those that both pages have.
    const QScopedValueRollback commands(shownCommands);
    PageDialog(pageClass, title).DoModal();
}
