#pragma once

#include "pendrix/User.h"

#include <QPointer>
#include <QWidget>

/// The user in front of the screen: every question becomes a box, a menu or a dialog above the active window.
class WindowUser : public User, private QObject
{
public:
    explicit WindowUser(QWidget* mainWindow = nullptr);

    int ask(const Message& message) override;
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position) override;
    CString chooseFile(const FileRequest& request) override;
    QStringList choose(const Choice& choice) override;
    int runDialog(QDialog& dialog) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* parentWindow() const;
    /// Where the user looks: at the pointer, or after a key at the control that has the focus.
    QPoint pointOfAttention() const;

    QPointer<QWidget> m_mainWindow;
    bool m_usesKeyboard = false;
};
