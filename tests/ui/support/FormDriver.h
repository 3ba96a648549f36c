#pragma once

#include "pendrix/Text.h"

#include <QWidget>

#include <functional>

class QDialog;

/// Lets queued work run, as it would between two things a user does.
void settle();

/// Works a page or dialog as a user does, with key and mouse events. Controls are named by their ids. Each action
/// fails the test when its control is missing, hidden or disabled.
class FormDriver
{
public:
    explicit FormDriver(QWidget& form) : m_form(form) {}

    QWidget& widget() const { return m_form; }

    /// Replaces the text of an edit and stays in it.
    void type(int id, const CString& text) const;
    /// The same, and leaves the edit with Tab.
    void enter(int id, const CString& text) const;
    void focus(int id) const;
    /// To the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void typeText(const CString& text) const;
    void replaceText(const CString& text) const;
    /// A button, check box or radio button.
    void click(int id) const;
    /// The entry of a combo box, list, tree or tab bar with this text, or else the first that contains it.
    void choose(int id, const CString& entry) const;
    void doubleClick(int id, const CString& entry) const;
    /// Switches the check box of a list entry.
    void toggle(int id, const CString& entry) const;

    /// The text of a control; of a list or tree that of its selected entry.
    CString text(int id) const;
    /// The entries of a combo box, list or tree. Cells are separated by tabs, and each level is indented by two blanks.
    QStringList entries(int id) const;
    bool isEnabled(int id) const;
    bool isVisible(int id) const;
    bool isChecked(int id) const;
    bool isReadOnly(int id) const;
    bool isBold(int id) const;
    bool isDroppedDown(int id) const;
    /// The file name, without its folder, that a picture shows.
    CString picture(int id) const;
    int focusId() const;

    /// Saves the form as <name>.png in the folder that SOLVANTO_SCREENSHOTS names, if it is set.
    void screenshot(const CString& name) const;

    /// Throws, and so fails the test, when there is none.
    QWidget& control(int id) const;
    /// Makes the form's window the active one, with no list left open.
    void activate() const;
    /// Presses and releases, with the event loop running between the two.
    static void clickAt(QWidget& target, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = {});
    static void doubleClickAt(QWidget& target, QPoint point);

private:
    QWidget& usable(int id) const;

    QWidget& m_form;
};

/// A script for ScriptedUser::dialogs that works the dialog through a driver.
std::function<void(QDialog&)> dialogScript(const std::function<void(const FormDriver&)>& script);
