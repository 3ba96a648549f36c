#include "pendrix/User.h"

#include "pendrix/Translation.h"

#include <QDialog>

#include <utility>

namespace {
User* currentUser = nullptr;
}

int User::ask(const Message& message)
{
    return message.defaultButton;
}

CString User::chooseFromMenu(const std::vector<MenuItem>&, std::optional<QPoint>)
{
    return {};
}

CString User::chooseFile(const FileRequest&)
{
    return {};
}

QStringList User::choose(const Choice&)
{
    return {};
}

int User::runDialog(QDialog&)
{
    return QDialog::Rejected;
}

User& user()
{
    static User absent;
    return currentUser ? *currentUser : absent;
}

UserScope::UserScope(User& user) : m_previous(std::exchange(currentUser, &user)) {}

UserScope::~UserScope()
{
    currentUser = m_previous;
}

void showMessage(const CString& text, MessageKind kind, const CString& caption)
{
    user().ask({text, kind, caption});
}

void showError(const CString& text, const CString& caption)
{
    showMessage(text, MessageKind::Error, caption);
}

bool askYesNo(const CString& text, const CString& caption, bool defaultAnswer)
{
    const int defaultButton = defaultAnswer ? Antwort::Ja : Antwort::Nein;
    return advMessageBox(text, "Ja;Nein"_tr, caption, MessageKind::Question, defaultButton) == Antwort::Ja;
}

int advMessageBox(const CString& text, const CString& buttons, const CString& caption, MessageKind kind,
                  int defaultButton, const CString& checkText, bool* checked)
{
    QStringList labels = buttons.split(u';', Qt::SkipEmptyParts);
    for (CString& label : labels)
        label = label.trimmed();
    return user().ask({text, kind, caption, labels, defaultButton, checkText, checked});
}
