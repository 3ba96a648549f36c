/*
 * Shows the selected element as a row of tabs: the registered pages for its type, then a general
 * form with its values. showElement picks the element whose pages apply, rebuilds the tabs and
 * opens the one last used for that type; openTab then switches between page host and form. A tab
 * change by the user first saves what is open and is taken back if that fails. Tabs are otherwise
 * set with their signals blocked, so that the code does not trigger this path itself.
 */
#include "window/PageArea.h"

#include "elements/ElementNames.h"
#include "elements/ValueForm.h"
#include "koravel/Host.h"
#include "koravel/ProElement.h"
#include "koravel/Registry.h"
#include "koravel/views/PageHost.h"
#include "pendrix/Translation.h"
#include "window/Widgets.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int kTitleGap = 24;

/// A path that is too long for its room keeps its end.
class PathLabel : public QLabel
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawText(rect(), alignment(), fontMetrics().elidedText(text(), Qt::ElideLeft, width()));
    }
};

// Registration order becomes tab order. Pages under Bauteile appear in every design case, the
// others only in their own.
std::vector<const CHtPageEntry*> pagesOf(const CProElement& element)
{
    std::vector<const CHtPageEntry*> pages;
    for (const CHtPageEntry& entry : getRegistry().seiten) {
        if (entry.elementTyp == element.getTyp() && (entry.modul == getAktModulId() || entry.modul == Modul::Bauteile))
            pages.push_back(&entry);
    }
    return pages;
}

CProElement& pageElementOf(CProElement& element)
{
    CProElement* room = element.getParentOfType(ElementTyp::Raum);
    // An element without pages of its own is shown on the pages of the room it belongs to. Outside
    // a room it stands for itself and gets just the general tab.
    return room && pagesOf(element).empty() ? *room : element;
}

QScrollArea* scrollable(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    return area;
}

} // namespace

PageArea::PageArea()
    : m_tabs(new QTabBar), m_title(new PathLabel), m_stack(new QStackedWidget), m_pageHost(new PageHost),
      m_valueForm(new ValueForm(ValueForm::Storing::AtOnce))
{
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(boldFont(font()));
    m_title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Ignoring the text's width keeps a long path from forcing the window wider.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // openTab relies on this order: index 0 is the page host, index 1 the form.
    m_stack->addWidget(m_pageHost);
    m_stack->addWidget(scrollable(m_valueForm));
    m_stack->setFrameShape(QFrame::StyledPanel);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 4, 10, 0);
    header->addWidget(m_tabs);
    header->addSpacing(kTitleGap);
    header->addWidget(m_title, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_stack, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, &PageArea::onTabChanged);
}

void PageArea::showElement(CProElement& element)
{
    m_elementId = element.getId();
    CProElement& pageElement = pageElementOf(element);
    // A page that is hidden, if only for a moment, passes the focus on to another pane.
    const QPointer<QWidget> focus = window()->focusWidget();
    const bool hadFocus = m_stack->isAncestorOf(focus);
    // The old page is taken down before the current element and the page classes change under it.
    m_pageHost->showPage(nullptr);
    setAktElement(&pageElement);
    fillTabs(pageElement);
    // The tab is remembered by the type of the selected element, not of its room. If tab 3 was
    // last used and only two tabs exist, index 1 is opened; a type not seen before starts at 0.
    openTab(std::min(m_lastTabOfType.value(element.getTyp()), m_tabs->count() - 1));
    showTitle(element);
    if (hadFocus && !m_stack->isAncestorOf(window()->focusWidget()))
        (focus && focus->isVisible() ? focus.data() : m_tabs)->setFocus();
}

void PageArea::fillTabs(const CProElement& pageElement)
{
    QStringList titles;
    m_pageClasses.clear();
    for (const CHtPageEntry* entry : pagesOf(pageElement)) {
        titles.append(entry->titel);
        m_pageClasses.push_back(entry->klasse);
    }
    titles.append("Allgemein"_tr);
    // With equal titles the tabs can stay, but the classes behind them have been replaced above,
    // as another case may use other classes under the same titles.
    if (titles == tabTitles())
        return;
    const QSignalBlocker silent(m_tabs);
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (const CString& title : titles)
        m_tabs->addTab(title);
    m_tabs->updateGeometry();
}

void PageArea::openTab(int index)
{
    m_openTab = index;
    {
        const QSignalBlocker silent(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    CProElement* element = findElementById(m_elementId);
    // The general tab has no class. With two classes, tabs 0 and 1 are pages and tab 2 is the
    // form.
    const bool isPage = element && index < std::ssize(m_pageClasses);
    showMeldungsText({});
    m_stack->setCurrentIndex(isPage ? 0 : 1);
    m_pageHost->showPage(isPage ? m_pageClasses[index] : nullptr);
    if (!element)
        return;
    // If the page belongs to the room, it is told which element was selected, so that it can go to
    // it.
    if (!m_pageHost->page())
        m_valueForm->showElement(*element);
    else if (element != getAktElement())
        m_pageHost->page()->OnSelectElement({getAktModulId(), m_elementId});
}

void PageArea::selectRow(int elementId)
{
    // Rows exist only on pages, so the first page replaces the form if there is one. The tab
    // remembered for the type does not change.
    if (!m_pageHost->page() && !m_pageClasses.empty())
        openTab(0);
    if (CTavformView* page = m_pageHost->page())
        page->OnSelectElement({getAktModulId(), elementId});
}

void PageArea::onTabChanged(int index)
{
    const CCommandScope command;
    // After a refused save the open tab is marked again, silently, or this method would be called
    // once more.
    if (!save()) {
        const QSignalBlocker silent(m_tabs);
        m_tabs->setCurrentIndex(m_openTab);
        return;
    }
    // Only changes that arrive here are remembered. An index that showElement had to lower does
    // not overwrite the user's choice.
    if (const CProElement* element = findElementById(m_elementId))
        m_lastTabOfType[element->getTyp()] = index;
    openTab(index);
}

void PageArea::showTitle(const CProElement& element)
{
    m_title->setText(elementPath(element, "  ›  "));
}

void PageArea::refresh()
{
    CProElement* element = findElementById(m_elementId);
    if (!element)
        return;
    // The element whose pages apply can change without a new selection, for instance when the
    // other design case has pages for it. Then the tabs have to be built anew; otherwise reloading
    // the content is enough.
    if (&pageElementOf(*element) != getAktElement())
        showElement(*element);
    else if (m_pageHost->page())
        m_pageHost->reload();
    else
        m_valueForm->showElement(*element);
    showTitle(*element);
}

void PageArea::clear()
{
    m_pageHost->showPage(nullptr);
    m_valueForm->clear();
    m_elementId = 0;
}

bool PageArea::save()
{
    return m_pageHost->page() ? m_pageHost->save() : m_valueForm->store();
}

QStringList PageArea::tabTitles() const
{
    QStringList titles;
    for (int index = 0; index < m_tabs->count(); ++index)
        titles.append(m_tabs->tabText(index));
    return titles;
}

bool PageArea::showTab(const CString& title)
{
    const int index = static_cast<int>(tabTitles().indexOf(title));
    if (index >= 0)
        m_tabs->setCurrentIndex(index);
    // The change runs through onTabChanged before setCurrentIndex returns, and a refused save
    // undoes it. Hence the comparison with the tab that is really open.
    return index >= 0 && m_openTab == index;
}

void PageArea::stepTab(int step)
{
    m_tabs->setFocus(Qt::ShortcutFocusReason);
    // Adding the count keeps the sum from going negative. With three tabs, a step of -1 from tab 0
    // leads to tab 2, and a step of 1 from tab 2 to tab 0.
    m_tabs->setCurrentIndex((m_openTab + step + m_tabs->count()) % m_tabs->count());
}
