/*
 * Ready-made pieces of Qt set-up for panes and dialogs; none of the functions keeps state between
 * calls.
 */
#include "window/Widgets.h"

#include "window/Icons.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QLineEdit* searchField(const QString& placeholder)
{
    // Created without a parent, so the caller must give it one, for instance through a layout, or
    // delete it.
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setClearButtonEnabled(true);
    field->addAction(hostIcon("search"), QLineEdit::LeadingPosition);
    return field;
}

void styleAsList(QTreeView& view)
{
    view.setFrameShape(QFrame::NoFrame);
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.setAllColumnsShowFocus(true);
    view.header()->setSectionsMovable(false);
    view.header()->setStretchLastSection(false);
}

QList<QWidget*> tabStops(const QWidget& pane)
{
    QList<QWidget*> stops;
    const QWidget* window = pane.window();
    // The focus chain is a ring through the whole window, so the walk ends on returning to it.
    // Widgets with a focus proxy are left out, as they pass the focus on.
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (pane.isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops.append(widget);
    }
    return stops;
}
