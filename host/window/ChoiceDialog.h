#pragma once

#include "pendrix/User.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// Shows a `Choice` as a list or a tree; a long one gets a search field.
class ChoiceDialog : public QDialog
{
public:
    explicit ChoiceDialog(const Choice& choice);

    QStringList chosenKeys() const;

private:
    void addItems(QTreeWidgetItem& parent, const std::vector<ChoiceItem>& items);
    void preselect(const QStringList& keys);

    QTreeWidget* m_tree;
    int m_itemCount = 0;
};
