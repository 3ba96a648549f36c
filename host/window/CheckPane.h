#pragma once

#include <QTreeView>

#include <functional>

struct CHtElementRef;

/// The check list of the last calculation run. A double click or Enter goes to a message's element.
class CheckPane : public QTreeView
{
public:
    explicit CheckPane(const std::function<void(const CHtElementRef&)>& goTo);

    void refresh();

private:
    class Model;

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Model* m_model;
};
