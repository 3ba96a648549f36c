#pragma once

#include "window/WindowUser.h"

#include <QKeyCombination>

#include <deque>
#include <functional>

/// A user who has only the keyboard, for as long as it lives. Keys go to the active window as the window system sends
/// them, so shortcuts and menus work, and questions open their real boxes, menus and dialogs.
class KeyboardUser : public WindowUser
{
public:
    explicit KeyboardUser(QWidget& window) : WindowUser(&window), m_window(window), m_scope(*this) {}
    ~KeyboardUser() override;

    /// Each works one box, menu or dialog and ends it. A question without an answer fails the test, and so does an
    /// answer without a question.
    std::deque<std::function<void(QWidget&)>> answers;

    void press(std::initializer_list<QKeyCombination> keys) const;
    void type(const CString& text) const;
    /// Goes down the open menu to the item that begins with the text, and presses Return.
    void chooseInMenu(const CString& text) const;
    /// For a button's mnemonic, which takes a moment to press it.
    void waitForAnswers() const;

    int ask(const Message& message) override;
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position) override;
    CString chooseFile(const FileRequest& request) override;
    int runDialog(QDialog& dialog) override;

private:
    void send(QKeyCombination key, const CString& text) const;
    void answerWhenShown();

    QWidget& m_window;
    UserScope m_scope;
};
