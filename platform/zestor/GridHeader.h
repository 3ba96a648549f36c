#pragma once

#include "zestor/ColumnLayout.h"

#include <QHeaderView>

class GridModel;

/// The column titles. It also decides the columns' widths and order, and keeps what the user makes of them.
class GridHeader : public QHeaderView
{
public:
    GridHeader(const GridModel& model, QWidget* parent);

    /// Follows the model's columns and contents.
    void arrange();
    /// Hands spare width out among the columns that the user has not sized.
    void fitTo(int width);
    /// The shown columns from left to right.
    QList<int> shownColumns() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    int naturalWidth(int col) const;
    void paintBackground(QPainter& painter, const QRect& rect) const;
    void keepWidth(int col, int width);
    void keepOrder();

    const GridModel& m_model;
    ColumnLayout m_layout;
    CString m_layoutName;
    QList<int> m_naturalWidths;
    int m_availableWidth = 0;
    bool m_arranging = false;
};
