/*
 * Switches between pages that are created on first use and then kept, each inside its own
 * scrolling frame. Leaving a page discards its pending input, so callers who want it stored go
 * through save() or leavePage() first. UpdatePage(true) stores what was entered and
 * UpdatePage(false) loads the data.
 */
#include "koravel/views/PageHost.h"

#include "koravel/Host.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

PageHost::PageHost(QWidget* parent) : QWidget(parent)
{
    (new QVBoxLayout(this))->setContentsMargins({});
}

PageHost::~PageHost()
{
    // The page is told that it is being hidden while the pages and their frames still exist.
    showPage(nullptr);
}

CTavformView* PageHost::findOrCreate(const CRuntimeClass* pageClass)
{
    // Creates an empty slot on the first request. If the page cannot be created the slot stays
    // null, and the next request tries again.
    std::unique_ptr<CTavformView>& page = m_pages[pageClass];
    if (page)
        return page.get();
    page = pageClass->create<CTavformView>();
    if (!page)
        return nullptr;

    // In a small window the page scrolls instead of being squeezed.
    auto* frame = new QScrollArea(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setWidgetResizable(true);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->hide();
    layout()->addWidget(frame);
    page->Create(frame);
    frame->setWidget(page->widget());
    page->OnInitialUpdate();
    return page.get();
}

QWidget& PageHost::frameOf(const CTavformView& page) const
{
    QWidget* frame = page.widget();
    // The scroll area puts its viewport between itself and the page, so the climb goes on to the
    // direct child of this widget.
    while (frame->parentWidget() != this)
        frame = frame->parentWidget();
    return *frame;
}

void PageHost::showPage(const CRuntimeClass* pageClass)
{
    const CCommandScope command;
    // Cleared before the calls below, so page() is already null while the former page closes.
    if (CTavformView* former = std::exchange(m_page, nullptr)) {
        frameOf(*former).hide();
        former->DiscardInput();
        former->OnShowWindow(false);
    }
    m_page = pageClass ? findOrCreate(pageClass) : nullptr;
    if (!m_page)
        return;
    m_page->ResolveElement();
    m_page->OnShowWindow(true);
    m_page->UpdatePage(false);
    frameOf(*m_page).show();
    updateGeometry();
}

bool PageHost::save()
{
    const CCommandScope command;
    return !m_page || (m_page->FinishInput() && m_page->UpdatePage(true));
}

bool PageHost::leavePage()
{
    if (!save())
        return false;
    showPage(nullptr);
    return true;
}

void PageHost::reload()
{
    if (!m_page)
        return;
    m_page->ResolveElement();
    m_page->UpdatePage(false);
}

std::vector<int> PageHost::commands() const
{
    std::vector<int> commands = m_page ? m_page->GetCommands() : std::vector<int>();
    std::erase_if(commands, [](int command) { return !isPageCommandShown(command); });
    return commands;
}

bool PageHost::isCommandEnabled(int command) const
{
    return m_page && isPageCommandShown(command) && m_page->IsCommandEnabled(command);
}

bool PageHost::runCommand(int command)
{
    const CCommandScope scope;
    // Saving comes after the check for an enabled command, and a refused value stops the command.
    return isCommandEnabled(command) && save() && m_page->SendCommand(command);
}

QSize PageHost::sizeHint() const
{
    return m_page ? m_page->widget()->sizeHint() : QWidget::sizeHint();
}
