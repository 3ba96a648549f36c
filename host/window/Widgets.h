#pragma once

// Small building blocks that the window's panes and dialogs share.

#include <QFont>
#include <QString>

class QLineEdit;
class QTreeView;

QFont boldFont(QFont font);
QLineEdit* searchField(const QString& placeholder);
/// Sets a view up for the long, frameless lists of the window.
void styleAsList(QTreeView& view);
