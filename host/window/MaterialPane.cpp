/*
 * Shows the material list as a tree, with a bold heading for each group and its summed positions
 * below. A refresh only marks the content as outdated; it is filled at once if the pane is
 * visible, otherwise when it is next shown. This spares the work of building the list while nobody
 * sees it.
 */
#include "window/MaterialPane.h"

#include "framework/WaitCursor.h"
#include "koravel/Host.h"
#include "koravel/StListeManager.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "window/Widgets.h"

#include <QHeaderView>

namespace {

// The order must match the header labels and the texts of each row in fill.
enum Column { Number, Text, Quantity, Unit };

} // namespace

MaterialPane::MaterialPane()
{
    setHeaderLabels({"Artikelnummer"_tr, "Bezeichnung"_tr, "Menge"_tr, "Einheit"_tr});
    headerItem()->setTextAlignment(Quantity, Qt::AlignRight | Qt::AlignVCenter);
    styleAsList(*this);
    setIndentation(12);
    header()->resizeSection(Number, 150);
    header()->setSectionResizeMode(Text, QHeaderView::Stretch);
    header()->resizeSection(Unit, 70);
}

void MaterialPane::refresh()
{
    m_outdated = true;
    if (isVisible())
        fill();
}

void MaterialPane::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    if (m_outdated)
        fill();
}

void MaterialPane::fill()
{
    const CCommandScope command;
    const CWaitCursor wait;
    m_outdated = false;
    clear();
    for (const CStListeGruppe& group : CStListeManager::erstellen()) {
        // A group without positions would leave a bare heading.
        if (group.positionen.empty())
            continue;
        auto* heading = new QTreeWidgetItem(this, {group.untertitel + "  –  " + group.titel});
        heading->setFirstColumnSpanned(true);
        heading->setFont(Number, boldFont(font()));
        heading->setBackground(Number, palette().window());
        for (const CStListePosition& position : group.summen()) {
            // simplified turns line breaks and runs of spaces into single spaces, which keeps each
            // position on one line.
            auto* item = new QTreeWidgetItem(heading, {position.artikelNummer, position.text.simplified(),
                                                       Format("%.2f", position.menge), position.einheit});
            item->setTextAlignment(Quantity, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    expandAll();
}
