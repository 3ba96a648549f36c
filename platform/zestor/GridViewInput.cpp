/*
 * Turns keys, mouse and focus changes into moves, entries and notifications to the owner. A key is
 * tried as an action, then as an entry into the current cell, and last as a move. While the editor
 * is open its keys come through eventFilter first, and the entry is finished before an action or
 * move follows. Typed texts, check boxes and picks end in deliver(), which tells the owner and has
 * the row asked again, so the grid shows the owner's answer and not the input itself.
 */
#include "zestor/GridView.h"

#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "zestor/CellPainter.h"
#include "zestor/GridHeader.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // A mouse click chooses its own cell, so only focus by Tab preselects one.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (m_model && byKeyboard) {
        // Deferred, since a dialog hands out its first focus before the owner's preselection has been asked for.
        QTimer::singleShot(0, this, [this] {
            // Checked when the timer fires, since the focus may have left by then. contents() must
            // come before the look at m_current, because refreshing can carry out a goTo() the
            // owner asked for.
            if (hasFocus() && contents().dataRows() > 0 && m_current.row < 0)
                goTo({-1, 0});
        });
    }
}

bool GridView::focusNextPrevChild(bool next)
{
    if (m_model) {
        // Finishing the entry made the owner move on, so Tab has done its work and must not skip a
        // further cell.
        if (finishInputInPlace())
            return true;
        refresh();
        // Without another input cell, or when the owner refuses its row, the focus leaves the
        // grid.
        if (const auto target = nextInputCell(next); target && moveTo(*target))
            return true;
    }
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call): the table would keep the focus
}

std::optional<CellPosition> GridView::nextInputCell(bool forward) const
{
    if (m_current.row < 0)
        return std::nullopt;
    const QList<int> columns = m_header->shownColumns();
    const int width = static_cast<int>(columns.size());
    const int step = forward ? 1 : -1;
    // Cells are numbered row by row in the order shown. With 4 columns, the second cell of row 2
    // is place 2 * 4 + 1 = 9; forward, the search starts at 10, which is column place 10 % 4 = 2
    // in row 10 / 4 = 2. It runs on into neighbouring rows and ends at the first or last cell
    // without wrapping round.
    for (int place = m_current.row * width + static_cast<int>(columns.indexOf(m_current.col)) + step;
         place >= 0 && place < m_model->dataRows() * width; place += step) {
        const CellPosition candidate{columns[place % width], place / width};
        if (m_model->isEditable(candidate) || m_model->hasButton(candidate))
            return candidate;
    }
    return std::nullopt;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // What the editor leaves alone arrives here too.
    if (!m_model || isEditing()) {
        event->ignore();
        return;
    }
    refresh();
    // Actions come first because Alt+Down opens a cell's list, while keyTarget() would take it for
    // a plain Down.
    if (runKeyAction(*event) || runEntryKey(*event))
        return;
    if (const auto target = keyTarget(*event))
        moveTo(*target, event->modifiers() & Qt::ShiftModifier);
    else
        event->ignore();
}

std::optional<CellPosition> GridView::keyTarget(const QKeyEvent& event) const
{
    const QList<int> columns = m_header->shownColumns();
    if (m_model->dataRows() == 0 || columns.isEmpty())
        return std::nullopt;

    const int lastRow = m_model->dataRows() - 1;
    const int lastPlace = static_cast<int>(columns.size()) - 1;
    // Without a current cell, place and row are both -1. The clamping in at() then turns Down or
    // Right into a move to the first cell.
    const int place = static_cast<int>(columns.indexOf(m_current.col));
    const int row = m_current.row;
    // One row of the old page stays in view: a height of 300 with rows of 20 gives 300 / 20 - 1 =
    // 14. At least one row is moved even in a very low grid.
    const int page = std::max(1, viewport()->height() / rowHeight(0) - 1);
    const bool control = event.modifiers() & Qt::ControlModifier;
    const auto at = [&](int toPlace, int toRow) {
        return CellPosition{columns[std::clamp(toPlace, 0, lastPlace)], std::clamp(toRow, 0, lastRow)};
    };
    switch (event.key()) {
    case Qt::Key_Left:
        return at(place - 1, row);
    case Qt::Key_Right:
        return at(place + 1, row);
    case Qt::Key_Up:
        return at(place, row - 1);
    case Qt::Key_Down:
        return at(place, row + 1);
    case Qt::Key_PageUp:
        return at(place, row - page);
    case Qt::Key_PageDown:
        return at(place, row + page);
    case Qt::Key_Home:
        return at(0, control ? 0 : row);
    case Qt::Key_End:
        return at(lastPlace, control ? lastRow : row);
    default:
        return std::nullopt;
    }
}

bool GridView::runKeyAction(const QKeyEvent& event)
{
    const bool hasCell = m_current.row >= 0;
    const int key = event.key();
    if (key == Qt::Key_F5 || key == Qt::Key_Menu) {
        // Without a current cell the row is the number of rows, as for a click below them.
        m_model->notify(ZGN_RCLICK, {m_current.col, hasCell ? m_current.row : m_model->dataRows()});
    } else if (key == Qt::Key_F6 && hasCell) {
        // Rows 2 to 4 marked give nCol 3 and nRow 2.
        m_model->notify(ZGN_DELETEROWS, {markedRows().count(), markedRows().first});
        // The old marking may cover rows that are gone or have moved up, so it shrinks to the
        // current row and everything is asked again.
        m_anchorRow = m_current.row;
        m_model->invalidate(-1);
    } else if (key == Qt::Key_F4 || (key == Qt::Key_Down && (event.modifiers() & Qt::AltModifier))) {
        pressButton(m_current);
    } else if (key == Qt::Key_Escape && hasCell && !qobject_cast<QDialog*>(window())) {
        clearCurrent();
        m_model->notify(ZGN_NOCURRENTCELL, {-1, -1});
    } else if (event.matches(QKeySequence::SelectAll)) {
        const int col = hasCell ? m_current.col : m_header->shownColumns().value(0);
        // The anchor goes to the last row and the current cell then to the first, which marks
        // everything between. If the owner refuses the last row, nothing is extended.
        if (moveTo({col, m_model->dataRows() - 1}))
            moveTo({col, 0}, true);
    } else {
        return false;
    }
    return true;
}

bool GridView::runEntryKey(QKeyEvent& event)
{
    if (!m_model->isEditable(m_current))
        return false;
    if (isCheckBox(m_current)) {
        if (event.key() == Qt::Key_Space)
            toggle(m_current);
        // Other keys on a check box stay unhandled, so the arrows still move.
        return event.key() == Qt::Key_Space;
    }

    // Control characters from key combinations are not printable and open no editor.
    const bool types = !event.text().isEmpty() && event.text().front().isPrint();
    if (event.key() == Qt::Key_Delete) {
        // Clears the cell without opening the editor.
        deliverText(m_current, {});
    } else if (event.key() == Qt::Key_F2) {
        beginEdit();
    } else if (types || event.key() == Qt::Key_Backspace) {
        beginEdit();
        // beginEdit() has selected the old text, so the key replaces it, and Backspace empties it.
        // The direct call goes past eventFilter().
        static_cast<QObject*>(m_editor)->event(&event);
    } else {
        return false;
    }
    return true;
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    // The entry belongs to the layout before the click. Delivering it can change the rows, so the
    // cell under the mouse is looked up only after the refresh.
    finishInput();
    refresh();

    const CellPosition position = cellAt(event->pos());
    // With 5 data rows and an append row, a click on the latter gives row 5 and one below it 6.
    // Without an append row, 5 already means below the rows. The append row acts on release.
    m_pressedAppendRow = position.row == m_model->dataRows() && position.row < m_model->rowCount();
    // A right click inside a marking of several rows keeps it, so that the menu can apply to all
    // of them.
    if (event->button() == Qt::RightButton && !isInMarking(position.row)) {
        moveTo(position);
    } else if (event->button() == Qt::LeftButton && position.row == m_model->rowCount()) {
        clearCurrent();
        m_model->notify(ZGN_NOCURRENTCELL, {-1, -1});
    } else if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier)) {
        moveTo(position, true);
    } else if (event->button() == Qt::LeftButton) {
        clickCell(position, CellPainter::buttonRect(cellRect(position)).contains(event->pos()));
    }
}

bool GridView::isInMarking(int row) const
{
    return markedRows().count() > 1 && markedRows().contains(row);
}

void GridView::clickCell(CellPosition position, bool atButton)
{
    if (!atButton || !m_model->hasButton(position)) {
        // One click both moves to a check box and switches it; toggle() leaves other cells alone.
        if (moveTo(position))
            toggle(position);
    } else if (isInMarking(position.row)) {
        // A chooser applies to all marked rows, so its button leaves the marking as it is.
        m_current.col = position.col;
        // The row pressed may be another marked row than the current one. Only the column moves,
        // so no row change is sent.
        pressButton(position);
    } else if (moveTo(position)) {
        pressButton(position);
    }
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_model || !(event->buttons() & Qt::LeftButton) || m_current.row < 0 || isEditing() || m_pressedAppendRow)
        return;
    // Above the upper edge the target is the row before the first visible one, so dragging there
    // scrolls up row by row. Below the data it is the last row.
    const int row = std::min(event->pos().y() < 0 ? rowAt(0) - 1 : cellAt(event->pos()).row, m_model->dataRows() - 1);
    if (row != m_current.row)
        moveTo({m_current.col, row}, true);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_model || !viewport()->rect().contains(event->pos()))
        return;
    const CellPosition position = cellAt(event->pos());
    // Press and release must both be on the append row; dragging onto it or away from it does not
    // count.
    const bool onAppendRow = std::exchange(m_pressedAppendRow, false) && position.row == m_model->dataRows();
    // A click below the append row is reported with the same row number as one on it.
    if (event->button() == Qt::RightButton || (event->button() == Qt::LeftButton && onAppendRow))
        m_model->notify(ZGN_RCLICK, {position.col, std::min(position.row, m_model->dataRows())});
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_model || event->button() != Qt::LeftButton)
        return;
    const CellPosition position = cellAt(event->pos());
    // Qt sends a double click in place of the second press, so treating it as a press lets two
    // quick clicks switch the box twice.
    if (isCheckBox(position))
        return mousePressEvent(event);
    if (position != m_current && !moveTo(position))
        return;

    refresh();
    // The handler may reload, move on or hide the grid, hence the checks before editing starts.
    m_model->notify(ZGN_DBLCLK, {position.col, position.row});
    // An owner that has asked for no repaint had no use for the double click.
    if (isVisible() && position == m_current && !m_model->isStale() && !m_model->hasButton(position))
        beginEdit();
}

bool GridView::isCheckBox(CellPosition position) const
{
    return m_model->contains(position) && m_model->column(position.col).type == ColumnType::CheckBox;
}

void GridView::toggle(CellPosition position)
{
    // A number other than 0 counts as checked, so 5 becomes 0 and an empty cell becomes 1.
    if (isCheckBox(position) && m_model->isEditable(position))
        deliver(position, m_model->cell(position).value.isChecked() ? 0 : 1);
}

// The position is a copy, so a handler that changes the current cell does not alter where the pick
// is delivered.
void GridView::pressButton(CellPosition position)
{
    if (!m_model->hasButton(position))
        return;
    std::vector<MenuItem> items;
    for (const CString& alternative : m_model->alternatives(position))
        items.push_back({.key = alternative, .text = alternative, .checked = alternative == m_model->text(position)});
    // Without alternatives the button is the owner's affair. Whatever its handler changed, the row
    // is asked again.
    if (items.empty()) {
        m_model->notify(ZGN_CELLBUTTON, {position.col, position.row});
        m_model->invalidate(position.row);
        return;
    }
    const CString pick = user().chooseFromMenu(items, viewport()->mapToGlobal(cellRect(position).bottomLeft()));
    if (!pick.isEmpty())
        deliver(position, pick);
}

void GridView::beginEdit()
{
    if (!m_model->isEditable(m_current))
        return;
    m_edited = m_current;
    // Scrolling comes before cellRect(), whose result depends on the scroll position.
    scrollTo(m_model->index(m_current.row, m_current.col));
    m_editor->setAlignment(CellPainter(*m_model, *this).alignment(m_current));
    // setText() also clears the editor's modified flag, by which finishInput() tells typed input
    // from an entry merely opened.
    m_editor->setText(m_model->text(m_current));
    m_editor->selectAll();
    m_editor->setGeometry(cellRect(m_current));
    m_editor->show();
    m_editor->setFocus();
}

void GridView::hideEditor()
{
    // Reset before the focus moves, so that the editor's FocusOut no longer finds an entry to
    // finish.
    m_edited.reset();
    // Taking the focus back before hiding keeps Qt from handing it to some other widget.
    if (window()->focusWidget() == m_editor)
        setFocus();
    m_editor->hide();
}

void GridView::finishInput()
{
    if (!m_edited)
        return;
    // The editor goes first: the owner may show a message or reload, and must not meet the entry a second time.
    const CellPosition position = *m_edited;
    const bool typed = m_editor->isModified();
    hideEditor();
    if (typed)
        deliverText(position, m_editor->text().trimmed());
}

bool GridView::finishInputInPlace()
{
    if (!m_edited)
        return false;
    const CellPosition edited = *m_edited;
    finishInput();
    refresh();
    // A cell cleared by the owner does not count as moved on, so the key still takes effect.
    return m_current != edited && m_current.row >= 0;
}

void GridView::deliverText(CellPosition position, const CString& text)
{
    const ColumnType type = m_model->column(position.col).type;
    if (type == ColumnType::Text)
        deliver(position, text);
    else if (text.isEmpty())
        deliver(position, {});
    else if (const std::optional<double> number = parseNumber(text))
        deliver(position, type == ColumnType::Number ? CellValue(*number) : CellValue(truncateToInt(*number)));
    else
        showMessage("Bitte geben Sie eine Zahl ein."_tr, MessageKind::Warning);
}

void GridView::deliver(CellPosition position, const CellValue& value)
{
    // The answer is not looked at: asking the row again brings back the old value if the owner has
    // refused the new one.
    m_model->notify(ZGN_SETVALUE, {position.col, position.row, value});
    m_model->invalidate(position.row);
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return QTableView::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return editorKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut && isEditing()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The editor's own menu or a change to another window leaves the entry open.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (window()->focusWidget() != m_editor)
                    finishInput();
            });
    }
    return false;
}

bool GridView::editorKey(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        // Discards the entry. The key is consumed, so it neither clears the current cell nor
        // closes a dialog.
        hideEditor();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishInput();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The entry is delivered first, then the key moves one row, unless the owner has already
        // moved on.
        if (!finishInputInPlace())
            keyPressEvent(&event);
        return true;
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
        // keyPressEvent() ignores keys while an entry is open, so it must be finished before the
        // action can run.
        finishInput();
        keyPressEvent(&event);
        return true;
    default:
        return false;
    }
}
