#pragma once

#include "framework/FormWnd.h"
#include "zestor/GridModel.h"
#include "zestor/ZestorGrid.h"

#include <QTableView>

class GridHeader;
class QLineEdit;

/// The grid's control. It keeps the current cell, the marking and the editor itself, because the owner may refuse a
/// row, reload or open dialogs inside any notification, which Qt's own selection and editing do not allow for.
class GridView : public QTableView, public PendingInput
{
public:
    GridView();

    void attach(GridModel& model);
    /// The model with everything stale asked again.
    const GridModel& contents();

    CellPosition current() const { return m_current; }
    RowRange markedRows() const;
    /// In the viewport's coordinates.
    QRect cellRect(CellPosition position) const;
    bool isEditing() const { return m_edited.has_value(); }

    /// A negative column stands for the first one.
    void goTo(CellPosition position);
    void extendMarking(int row) { moveTo({m_current.col, row}, true); }
    void setTopRow(int row);
    void repaintHeading();
    void finishInput() override;

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Delegate;

    void scheduleRefresh();
    void refresh();
    void showToolTip(const QHelpEvent& event);
    CellPosition cellAt(QPoint point) const;

    /// False when the owner refuses the row.
    bool moveTo(CellPosition target, bool extendMarking = false);
    void clearCurrent();
    /// Whether the row is one of several marked ones.
    bool isInMarking(int row) const;
    void clickCell(CellPosition position, bool atButton);
    std::optional<CellPosition> keyTarget(const QKeyEvent& event) const;
    std::optional<CellPosition> nextInputCell(bool forward) const;
    bool runKeyAction(const QKeyEvent& event);
    bool runEntryKey(QKeyEvent& event);

    bool isCheckBox(CellPosition position) const;
    void beginEdit();
    void hideEditor();
    bool editorKey(QKeyEvent& event);
    /// Finishes the entry; true when the owner has then moved on to another cell, where the key that finished the
    /// entry is not to move again.
    bool finishInputInPlace();
    void deliver(CellPosition position, const CellValue& value);
    void deliverText(CellPosition position, const CString& text);
    void toggle(CellPosition position);
    void pressButton(CellPosition position);

    GridModel* m_model = nullptr;
    GridHeader* m_header = nullptr;
    QLineEdit* m_editor;
    CellPosition m_current;
    /// The row at which the marking began.
    int m_anchorRow = -1;
    std::optional<CellPosition> m_edited;
    /// Where the owner asked to go while it was being asked for values.
    std::optional<CellPosition> m_wanted;
    bool m_refreshScheduled = false;
    bool m_pressedAppendRow = false;
};
