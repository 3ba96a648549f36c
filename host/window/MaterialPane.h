#pragma once

#include <QTreeWidget>

/// The material list, by groups. It is put together only when somebody looks at it.
class MaterialPane : public QTreeWidget
{
public:
    MaterialPane();

    void refresh();

private:
    void showEvent(QShowEvent* event) override;
    void fill();

    bool m_outdated = true;
};
