/*
 * Puts questions to the user as modal boxes, menus and dialogs, and returns the answer as a button
 * index, a key, a path or a dialog result. The calls block in exec(), with a window from
 * parentWindow() as the usual parent and an ArrowCursor alive for as long as the question is open.
 * Meanwhile an event filter on the application notes whether a key or the mouse was used last,
 * which decides where a menu without a given position opens. The folder of the last chosen file
 * outlives the program in QSettings.
 */
#include "window/WindowUser.h"

#include "pendrix/DynContextMenu.h"
#include "pendrix/Translation.h"
#include "window/ChoiceDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {

constexpr auto kLastFolderKey = "Fenster/Ordner";

/// A question may come in the middle of long work; it must not be asked under the wait cursor.
class ArrowCursor
{
public:
    // Qt keeps override cursors on a stack. The flag remembers whether one was pushed here, so
    // that the destructor pops exactly that one and the wait cursor beneath it returns.
    ArrowCursor() : m_overrides(QApplication::overrideCursor() != nullptr)
    {
        if (m_overrides)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowCursor()
    {
        if (m_overrides)
            QApplication::restoreOverrideCursor();
    }
    Q_DISABLE_COPY_MOVE(ArrowCursor)

private:
    bool m_overrides;
};

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

void fillMenu(QMenu& menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        // Qt takes a single & in a menu text as the mark of a shortcut letter; doubled, it is
        // shown as it is: "A & B" is passed on as "A && B".
        const CString text = CString(item.text).replace(u'&', "&&");
        QAction* action = nullptr;
        if (item.items.empty()) {
            action = menu.addAction(text);
        } else {
            QMenu* submenu = menu.addMenu(text);
            fillMenu(*submenu, item.items);
            action = submenu->menuAction();
        }
        // The key travels with the action; chooseFromMenu() reads it back from the one that was
        // chosen.
        action->setData(item.key);
        action->setIcon(resourceIcon(item.image));
        action->setEnabled(item.enabled);
        // Must precede setChecked(), which has no effect on an action that is not checkable.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
}

/// "csv" for "Tabellen (*.csv);;Alle Dateien (*)".
CString firstSuffix(const CString& filter)
{
    // The first pattern with a real suffix wins. A filter with only "(*)" does not match and
    // yields an empty text.
    static const QRegularExpression pattern(R"(\*\.(\w+))");
    return pattern.match(filter).captured(1);
}

/// Qt leaves the text of a dialog's first edit unselected, so that what is typed would join the old value.
void selectFirstEntry(QDialog& dialog)
{
    QWidget* first = dialog.focusWidget();
    // Runs only when no widget has the focus yet, and gives up after one round of the chain. The
    // dialog is not shown at this point, so isVisible() would be false throughout; isVisibleTo()
    // tells what will be visible.
    for (QWidget* next = dialog.nextInFocusChain(); !first && next != &dialog; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(&dialog))
            first = next;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
}

} // namespace

WindowUser::WindowUser(QWidget* mainWindow) : m_mainWindow(mainWindow)
{
    // On the application object the filter sees the events of all widgets. The application must
    // therefore exist before this object is constructed.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowUser::eventFilter(QObject*, QEvent* event)
{
    // A key that triggers a shortcut does not arrive as a KeyPress, but its ShortcutOverride comes
    // first.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        m_usesKeyboard = true;
    else if (event->type() == QEvent::MouseButtonPress)
        m_usesKeyboard = false;
    // The filter only watches; true would swallow the event.
    return false;
}

QPoint WindowUser::pointOfAttention() const
{
    const QWidget* focus = QApplication::focusWidget();
    return m_usesKeyboard && focus ? focus->mapToGlobal(focus->rect().center()) : QCursor::pos();
}

int WindowUser::ask(const Message& message)
{
    const CString caption = message.caption.isEmpty() ? CString("Solvanto") : message.caption;
    QMessageBox box(iconOf(message.kind), caption, message.text, QMessageBox::NoButton, parentWindow());
    box.setTextFormat(Qt::PlainText);

    // One role for all buttons keeps them in the order given.
    QList<QAbstractButton*> buttons;
    for (const CString& label : message.buttons.isEmpty() ? QStringList("OK"_tr) : message.buttons)
        buttons.append(box.addButton(label, QMessageBox::ActionRole));
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.value(message.defaultButton)));
    // Escape and closing the box count as the last button. The list cannot be empty, because a
    // message without buttons gets an OK.
    box.setEscapeButton(buttons.last());
    if (message.checked) {
        box.setCheckBox(new QCheckBox(message.checkText));
        box.checkBox()->setChecked(*message.checked);
    }

    const ArrowCursor cursor;
    box.exec();
    if (message.checked)
        *message.checked = box.checkBox()->isChecked();
    return static_cast<int>(buttons.indexOf(box.clickedButton() ? box.clickedButton() : buttons.last()));
}

CString WindowUser::chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position)
{
    QMenu menu(parentWindow());
    fillMenu(menu, items);
    const ArrowCursor cursor;
    // A menu that is dismissed gives a null action, and so an empty key.
    const QAction* chosen = menu.exec(position.value_or(pointOfAttention()));
    return chosen ? chosen->data().toString() : CString();
}

CString WindowUser::chooseFile(const FileRequest& request)
{
    QSettings settings;
    // A relative path is placed in the remembered folder, while an absolute one stays as it is.
    const QDir lastFolder(settings.value(kLastFolderKey).toString());
    QFileDialog dialog(parentWindow(), request.caption, lastFolder.absoluteFilePath(request.path), request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(firstSuffix(request.filter));

    const ArrowCursor cursor;
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const CString path = dialog.selectedFiles().value(0);
    // Reached only after acceptance, so a cancelled dialog leaves the remembered folder alone.
    settings.setValue(kLastFolderKey, QFileInfo(path).absolutePath());
    return path;
}

QStringList WindowUser::choose(const Choice& choice)
{
    ChoiceDialog dialog(choice);
    return runDialog(dialog) == QDialog::Accepted ? dialog.chosenKeys() : QStringList();
}

int WindowUser::runDialog(QDialog& dialog)
{
    // The dialog lives on its caller's stack; a parent only centres it and keeps it on top.
    if (!dialog.parentWidget())
        dialog.setParent(parentWindow(), dialog.windowFlags());
    selectFirstEntry(dialog);
    const ArrowCursor cursor;
    return dialog.exec();
}

QWidget* WindowUser::parentWindow() const
{
    // A question asked from within a modal dialog has to lie above that dialog, not just above the
    // main window. The main window is held by a QPointer, which turns null when it is destroyed;
    // the question then has no parent.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : m_mainWindow.data();
}
