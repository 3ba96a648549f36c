#pragma once

#include "pendrix/User.h"
#include "support/Environment.h"

#include <deque>
#include <functional>

/// The user of a test, for as long as it lives: answers from its queues, takes the default once a queue is empty, and
/// keeps what it was shown.
class ScriptedUser : public User
{
public:
    ScriptedUser() : m_scope(*this) {}

    std::deque<CString> buttons; ///< labels, taken by boxes with more than one button
    bool ticksCheckBox = false;
    std::deque<CString> menuKeys;
    std::deque<CString> files;
    std::deque<QStringList> choices; ///< keys or shown texts
    /// Each works one shown dialog and ends it; a dialog left open counts as cancelled.
    std::deque<std::function<void(QDialog&)>> dialogs;

    QStringList messages;
    std::vector<MenuItem> lastMenu;
    Choice lastChoice;
    QStringList dialogTitles;

    /// Whether a message with this text in it was shown.
    bool saw(const CString& part) const { return !messages.filter(part).isEmpty(); }

    int ask(const Message& message) override;
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position) override;
    CString chooseFile(const FileRequest& request) override;
    QStringList choose(const Choice& choice) override;
    int runDialog(QDialog& dialog) override;

private:
    UserScope m_scope;
};
