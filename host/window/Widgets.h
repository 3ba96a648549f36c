#pragma once

// Small building blocks that the window's panes and dialogs share.

#include <QFont>
#include <QList>
#include <QString>

class QLineEdit;
class QTreeView;
class QWidget;

QFont boldFont(QFont font);
QLineEdit* searchField(const QString& placeholder);
/// Sets a view up for the long, frameless lists of the window.
void styleAsList(QTreeView& view);
/// The controls of a pane that the Tab key stops at, in its order.
QList<QWidget*> tabStops(const QWidget& pane);
