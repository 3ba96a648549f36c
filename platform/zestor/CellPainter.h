#pragma once

#include "zestor/GridModel.h"

#include <QFont>

class QPainter;
class QWidget;

/// The look of cells.
class CellPainter
{
public:
    struct Emphasis
    {
        bool marked;
        bool current;
    };

    /// Font, colours and style are those of `widget`.
    CellPainter(const GridModel& model, const QWidget& widget) : m_model(model), m_widget(widget) {}

    void paint(QPainter& painter, const QRect& rect, CellPosition position, Emphasis emphasis) const;
    int neededWidth(CellPosition position) const;
    int rowHeight(int row) const;
    Qt::Alignment alignment(CellPosition position) const;
    /// The part of a current cell that its button takes.
    static QRect buttonRect(const QRect& cell);

private:
    QFont font(const GridCell& cell) const;
    QColor background(const GridCell& cell) const;
    QColor ink(const GridCell& cell) const;
    int indent(CellPosition position) const;
    void paintText(QPainter& painter, const QRect& rect, CellPosition position) const;
    void paintCheckBox(QPainter& painter, const QRect& rect, const GridCell& cell) const;
    void paintButton(QPainter& painter, const QRect& rect, bool current) const;

    const GridModel& m_model;
    const QWidget& m_widget;
};
