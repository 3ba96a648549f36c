// The print menu: the lists that the modules offer for the selected element.

#include "window/MainWindow.h"

#include "framework/WaitCursor.h"
#include "koravel/HtProjekt.h"
#include "pendrix/Translation.h"
#include "pendrix/print/Document.h"
#include "reports/PrintLists.h"
#include "window/PrintPreview.h"

#include <QMenuBar>

void MainWindow::createPrintMenu()
{
    m_printMenu = menuBar()->addMenu("D&rucken"_tr);
    m_printMenu->setObjectName("printLists");
    // The menu stays empty until it is opened, because its lists depend on the selected element.
    connect(m_printMenu, &QMenu::aboutToShow, this, &MainWindow::fillPrintMenu);
}

void MainWindow::fillPrintMenu()
{
    m_printMenu->clear();
    const PrintSelection selection(selectedElement(), documentName());
    for (const CHtPrintListEntry* group : getRegistry().druckModule) {
        const std::vector<const CHtPrintListEntry*> lists = printListsFor(*group, selectedElement());
        // A group without lists for this element gets no heading, so the menu can end up empty,
        // which the check after the loop relies on.
        if (!lists.empty())
            m_printMenu->addSection(group->name);
        for (const CHtPrintListEntry* list : lists) {
            // The action keeps the pointer to the list, so the registered entry has to outlive the
            // menu's content.
            QAction* item = m_printMenu->addAction(printListTitle(*list) + "...", this,
                                                   [this, list] { runCommand([this, list] { showPreview(*list); }); });
            item->setEnabled(selection.hasContent(*list));
        }
    }
    if (m_printMenu->isEmpty())
        m_printMenu->addAction("Es ist kein Auslegungsfall eingeschaltet"_tr)->setEnabled(false);
}

void MainWindow::showPreview(const CHtPrintListEntry& list)
{
    // Declared outside the inner block so that the wait cursor ends before the preview opens. The
    // calculation has to precede the typesetting; if that yields no document, no preview is shown.
    std::unique_ptr<printing::Document> document;
    {
        const CWaitCursor wait;
        ensureCalculated();
        document = PrintSelection(selectedElement(), documentName()).typeset(list);
    }
    if (document)
        runPrintPreview(*document, printListTitle(list));
}
