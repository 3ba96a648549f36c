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
