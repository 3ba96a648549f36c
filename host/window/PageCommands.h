#pragma once

#include <functional>
#include <vector>

class PageHost;
class QAction;
class QMenu;
class QToolBar;

/// The commands that pages can handle, as entries of a menu and buttons of a toolbar. Each shows while the present page
/// offers it. Its action is named by its id.
class PageCommands
{
public:
    PageCommands(QMenu& menu, QToolBar& toolBar, const std::function<void(int command)>& run);

    void update(const PageHost& pages);

private:
    struct Entry
    {
        int id;
        bool needsDrawing;
        QAction* menuAction;
        QAction* button;
    };

    QMenu& m_menu;
    std::vector<Entry> m_entries;
};
