#pragma once

#include "zestor/GridColumn.h"
#include "zestor/GridNotify.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <optional>
#include <set>
#include <vector>

struct CellPosition
{
    int col = -1;
    int row = -1;

    bool operator==(const CellPosition&) const = default;
};

struct GridCell
{
    CellValue value;
    unsigned flags = 0;
    int colorIndex = GridColor::Normal;
    bool active = true;
};

struct GridRow
{
    std::vector<GridCell> cells;
    int level = 0;
    int lines = 0;
};

/// The owner's last answers. Painting reads only these, so it never meets the owner's data in the middle of a change.
class GridModel : public QAbstractTableModel
{
public:
    GridModel();

    void setOwner(CFormWnd& owner) { m_owner = &owner; }
    CFormWnd& owner() const { return *m_owner; }
    /// Sends a notification and gives the owner's answer.
    bool notify(int code, ZestorGridNotify record);
    CString toolTip(CellPosition position) const;

    int addColumn(GridColumn column);
    void removeAllColumns();
    const std::vector<GridColumn>& columns() const { return m_columns; }
    void setLayoutName(const CString& key);
    const CString& layoutName() const { return m_layoutName; }
    void setAppendRowText(const CString& text);
    const CString& appendRowText() const { return m_appendRowText; }

    /// The row is to be asked again, or all for -1. Ignored while the owner is being asked.
    void invalidate(int row);
    bool isStale() const { return m_allStale || !m_staleRows.empty(); }
    bool isAsking() const { return m_asking; }
    /// Asks the owner for what is stale.
    void refresh();

    /// The row being asked or one that was asked before; otherwise null.
    GridRow* findRow(int row);
    void changeCells(int col, int row, const std::function<void(GridCell&)>& change);
    void changeFlags(int col, int row, unsigned flags, bool on);

    /// Without the append row.
    int dataRows() const { return static_cast<int>(m_rows.size()); }
    bool contains(CellPosition position) const;
    const GridRow& row(int index) const { return m_rows[index]; }
    const GridCell& cell(CellPosition position) const { return m_rows[position.row].cells[position.col]; }
    const GridColumn& column(int index) const { return m_shownColumns[index]; }
    CString text(CellPosition position) const;
    /// The further parts of a text "a|b|c".
    QStringList alternatives(CellPosition position) const;
    bool isEditable(CellPosition position) const;
    bool hasButton(CellPosition position) const;
    int lines(int row) const;
    /// The column that shows the rows' levels.
    int treeColumn() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Called when the model has become stale.
    std::function<void()> onStale;
    QColor accent = Qt::transparent;
    QList<QColor> colors;
    int defaultLines = 1;

private:
    std::optional<GridRow> askRow(int row);
    bool refreshStaleRows();
    void refreshAll();
    void invalidateColumns();

    CFormWnd* m_owner = nullptr;
    /// As the owner has defined them, and as they were when the rows were asked.
    std::vector<GridColumn> m_columns;
    std::vector<GridColumn> m_shownColumns;
    std::vector<GridRow> m_rows;
    CString m_layoutName;
    CString m_appendRowText;

    std::set<int> m_staleRows;
    bool m_allStale = true;
    bool m_columnsStale = true;
    bool m_showsAppendRow = false;
    bool m_asking = false;
    int m_askedIndex = -1;
    GridRow m_askedRow;
};
