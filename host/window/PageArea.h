#pragma once

#include "pendrix/Text.h"

#include <QHash>
#include <QWidget>

#include <vector>

class CProElement;
class PageHost;
class QLabel;
class QStackedWidget;
class QTabBar;
class ValueForm;
struct CRuntimeClass;

/// The tabs of the selected element: the pages registered for it in the design case shown, then the host's own values.
/// What lies in a room shows the room's pages, on its own row.
class PageArea : public QWidget
{
public:
    PageArea();

    /// Makes the element whose pages are shown the host's current one. The former page must have been saved.
    void showElement(CProElement& element);
    /// Has the page go to the row of an element that the tree does not show.
    void selectRow(int elementId);
    /// Reloads what is shown.
    void refresh();
    /// Lets go of all elements.
    void clear();
    /// Takes over what the user has entered; false when a value was refused.
    bool save();

    QStringList tabTitles() const;
    /// False when there is no such tab, or the present one cannot be left.
    bool showTab(const CString& title);
    /// Shows the next (1) or the previous (-1) tab, round the ends. The Tab key then leads into its page.
    void stepTab(int step);
    /// It shows no page while the host's own values are shown.
    PageHost& pageHost() const { return *m_pageHost; }

private:
    void fillTabs(const CProElement& pageElement);
    void onTabChanged(int index);
    void openTab(int index);
    void showTitle(const CProElement& element);

    QTabBar* m_tabs;
    QLabel* m_title;
    QStackedWidget* m_stack;
    PageHost* m_pageHost;
    ValueForm* m_valueForm;

    int m_elementId = 0;
    int m_openTab = -1;
    std::vector<const CRuntimeClass*> m_pageClasses;
    QHash<int, int> m_lastTabOfType;
};
