/*
 * Operates a form the way a user does, with mouse and key events sent to the widgets, and reads
 * back what the controls show. Controls are found by their id through control(). Actions go
 * through usable() or activate(), which close open popups and make the form's window active before
 * any event is sent. After the events, settle() lets queued work run, so that a caller sees the
 * finished state. Lists are addressed by text: entries() gives the texts and findEntry() the
 * index, which counts the same way in combo boxes, tab bars and trees.
 */
#include "ui/support/FormDriver.h"

#include "framework/Form.h"
#include "framework/ImageView.h"
#include "framework/Wnd.h"
#include "support/Environment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

CString cellsOf(const QTreeWidgetItem& item)
{
    QStringList cells;
    for (int column = 0; column < item.columnCount(); ++column)
        cells << item.text(column);
    return cells.join('\t');
}

// Looks for the whole text first and for a part of it only if that fails. Thus "5 cm" finds its
// own entry even if "15 cm" stands before it. Trimming removes the indentation of tree entries. If
// nothing fits, the exception lists what was there.
int findEntry(const QStringList& entries, const CString& wanted)
{
    for (const bool exact : {true, false})
        for (int index = 0; index < entries.size(); ++index)
            if (exact ? entries[index].trimmed() == wanted : entries[index].contains(wanted))
                return index;
    throw std::runtime_error("no entry \"" + wanted.toStdString() + "\" among " + entries.join(" | ").toStdString());
}

// Steps through the tree in the same order as entries(), so the index fits. The position is read
// only after scrolling has settled, because scrolling moves the item.
QPoint pointAt(QTreeWidget& view, int index)
{
    QTreeWidgetItemIterator item(&view);
    item += index;
    view.scrollToItem(*item);
    settle();
    return view.visualItemRect(*item).center();
}

// Goes through the popup and the Return key, so that the combo box reports a choice by the user.
// Setting the index directly would not send the signals for that.
void chooseInCombo(QComboBox& combo, int index)
{
    combo.setFocus();
    settle();
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(index, 0));
    QTest::keyPress(combo.view(), Qt::Key_Return);
    settle();
}

void sendKey(const QWidget& form, Qt::Key key, const CString& text, Qt::KeyboardModifiers modifiers)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Looked up anew for press and release, because the press may already have moved the
        // focus, as Tab does.
        QWidget* focus = form.window()->focusWidget();
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(focus ? focus : form.window(), &event);
        settle();
    }
}

} // namespace

void settle()
{
    // Queued work queues more: a focus loss reloads the page, and the reload has the grid ask again.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round)
        QCoreApplication::processEvents();
}

QWidget& FormDriver::control(int id) const
{
    // An id may occur more than once in the form, so a visible control in the same window wins.
    // The hidden one is the fallback that lets isVisible() answer false instead of throwing.
    for (QWidget* candidate : m_form.findChildren<QWidget*>())
        if (form::controlId(*candidate) == id && candidate->window() == m_form.window() && candidate->isVisible())
            return *candidate;
    if (QWidget* hidden = form::findControl(m_form, id))
        return *hidden;
    throw std::runtime_error("no control " + std::to_string(id));
}

void FormDriver::activate() const
{
    // An open popup would catch the mouse and key events meant for the form. Popups can be nested,
    // hence the loop.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    settle();
    QApplication::setActiveWindow(m_form.window());
    settle();
}

// A hidden or disabled control fails the test but does not end it: the control is still returned
// and the action goes on.
QWidget& FormDriver::usable(int id) const
{
    activate();
    EXPECT_TRUE(isVisible(id) && isEnabled(id)) << "control " << id << " is hidden or disabled";
    return control(id);
}

// Queued work runs between press and release, as it would with a real mouse. The target must
// survive the press, since the release is sent to it as well.
void FormDriver::clickAt(QWidget& target, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(&target, button, modifiers, point);
    settle();
    QTest::mouseRelease(&target, button, modifiers, point);
    settle();
}

void FormDriver::doubleClickAt(QWidget& target, QPoint point)
{
    // A full click comes first, as with a real mouse, so that the row is already current when the
    // double click arrives.
    clickAt(target, point);
    QTest::mouseDClick(&target, Qt::LeftButton, {}, point);
    QTest::mouseRelease(&target, Qt::LeftButton, {}, point);
    settle();
}

void FormDriver::focus(int id) const
{
    usable(id).setFocus(Qt::MouseFocusReason);
    settle();
}

void FormDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    activate();
    sendKey(m_form, key, key == Qt::Key_Space ? " " : "", modifiers);
}

void FormDriver::typeText(const CString& text) const
{
    activate();
    // Qt's key codes for letters are those of the capitals, so the code is made from the upper
    // case while the text keeps the letter as typed.
    for (const QChar letter : text)
        sendKey(m_form, static_cast<Qt::Key>(letter.toUpper().unicode()), letter, {});
}

// Leaves the focus in the field, so the text is typed but not yet confirmed. enter() adds the Tab
// that leaves the field.
void FormDriver::type(int id, const CString& text) const
{
    focus(id);
    replaceText(text);
}

// Acts on whatever has the focus. The old text is deleted separately, so an empty text clears the
// field.
void FormDriver::replaceText(const CString& text) const
{
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    typeText(text);
}

void FormDriver::enter(int id, const CString& text) const
{
    type(id, text);
    press(Qt::Key_Tab);
}

void FormDriver::click(int id) const
{
    // Near the left edge, where a check box has its box.
    QWidget& button = usable(id);
    // Both offsets come from the height: a button 24 pixels high is hit at 8, 12, however wide it
    // is.
    clickAt(button, {button.height() / 3, button.height() / 2});
}

void FormDriver::choose(int id, const CString& entry) const
{
    QWidget& list = usable(id);
    const int index = findEntry(entries(id), entry);
    if (auto* combo = qobject_cast<QComboBox*>(&list))
        chooseInCombo(*combo, index);
    else if (auto* tabs = qobject_cast<QTabBar*>(&list))
        clickAt(*tabs, tabs->tabRect(index).center());
    else if (auto* view = qobject_cast<QTreeWidget*>(&list))
        clickAt(*view->viewport(), pointAt(*view, index));
}

void FormDriver::doubleClick(int id, const CString& entry) const
{
    auto& view = dynamic_cast<QTreeWidget&>(usable(id));
    doubleClickAt(*view.viewport(), pointAt(view, findEntry(entries(id), entry)));
}

// Choosing only makes the entry current. The space key then flips its check mark, so a second call
// undoes the first.
void FormDriver::toggle(int id, const CString& entry) const
{
    choose(id, entry);
    press(Qt::Key_Space);
}

CString FormDriver::text(int id) const
{
    // A tree without a selection gives an empty text. The cells come without the indentation that
    // entries() adds.
    if (const auto* view = qobject_cast<QTreeWidget*>(&control(id)))
        return view->selectedItems().isEmpty() ? CString() : cellsOf(*view->selectedItems().first());
    if (const auto* tabs = qobject_cast<QTabBar*>(&control(id)))
        return tabs->tabText(tabs->currentIndex());
    return CWnd(&control(id)).GetWindowText();
}

QStringList FormDriver::entries(int id) const
{
    QStringList texts;
    if (const auto* combo = qobject_cast<QComboBox*>(&control(id))) {
        for (int index = 0; index < combo->count(); ++index)
            texts << combo->itemText(index);
    } else if (const auto* tabs = qobject_cast<QTabBar*>(&control(id))) {
        for (int index = 0; index < tabs->count(); ++index)
            texts << tabs->tabText(index);
    } else {
        for (QTreeWidgetItemIterator item(&dynamic_cast<QTreeWidget&>(control(id))); *item; ++item) {
            CString indent;
            // Two spaces for each ancestor make the depth in the tree visible in the plain text.
            for (const QTreeWidgetItem* parent = (*item)->parent(); parent; parent = parent->parent())
                indent += "  ";
            texts << indent + cellsOf(**item);
        }
    }
    return texts;
}

bool FormDriver::isEnabled(int id) const
{
    return control(id).isEnabled();
}

bool FormDriver::isVisible(int id) const
{
    return control(id).isVisible();
}

bool FormDriver::isChecked(int id) const
{
    // Casting to a reference throws if the id belongs to another kind of control, so a wrong id
    // cannot pass as unchecked.
    return dynamic_cast<QAbstractButton&>(control(id)).isChecked();
}

bool FormDriver::isReadOnly(int id) const
{
    // A control without this property yields an invalid value, which counts as false.
    return control(id).property("readOnly").toBool();
}

bool FormDriver::isBold(int id) const
{
    return control(id).font().bold();
}

bool FormDriver::isDroppedDown(int id) const
{
    return dynamic_cast<QComboBox&>(control(id)).view()->isVisible();
}

CString FormDriver::picture(int id) const
{
    return QFileInfo(dynamic_cast<ImageView&>(control(id)).file()).fileName();
}

int FormDriver::focusId() const
{
    const QWidget* focus = m_form.window()->focusWidget();
    // 0 stands for no focus at all.
    return focus ? form::controlId(*focus) : 0;
}

void FormDriver::screenshot(const CString& name) const
{
    // Pictures are taken only when the variable names a folder, so normal runs write nothing.
    if (qEnvironmentVariableIsEmpty("SOLVANTO_SCREENSHOTS"))
        return;
    settle();
    const QDir folder(qEnvironmentVariable("SOLVANTO_SCREENSHOTS"));
    EXPECT_TRUE(folder.mkpath(".") && m_form.grab().save(folder.filePath(name + ".png")));
}

std::function<void(QDialog&)> dialogScript(const std::function<void(const FormDriver&)>& script)
{
    // The script is captured by value, because the returned function runs later, when the caller's
    // copy may be gone.
    return [script](QDialog& dialog) {
        const FormDriver driver(dialog);
        driver.activate();
        script(driver);
    };
}
