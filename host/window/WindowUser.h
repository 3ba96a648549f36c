#pragma once

#include "pendrix/User.h"

#include <QPointer>
#include <QWidget>

/// The user in front of the screen: every question becomes a box, a menu or a dialog above the active window.
class WindowUser : public User
{
public:
    explicit WindowUser(QWidget* mainWindow = nullptr) : m_mainWindow(mainWindow) {}

    int ask(const Message& message) override;
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position) override;
    CString chooseFile(const FileRequest& request) override;
    QStringList choose(const Choice& choice) override;
    int runDialog(QDialog& dialog) override;

private:
    QWidget* parentWindow() const;

    QPointer<QWidget> m_mainWindow;
};
