#pragma once

#include "pendrix/Text.h"

#include <QPoint>

#include <optional>
#include <vector>

class QDialog;

/// `Error` means that what the user asked for was not done; the batch run fails on it.
enum class MessageKind { Information, Warning, Error, Question };

struct Message
{
    CString text;
    MessageKind kind = MessageKind::Information;
    CString caption;
    QStringList buttons; ///< none: just "OK". Closing the box answers the last one.
    int defaultButton = 0;
    CString checkText;
    bool* checked = nullptr; ///< the check box, written back with every answer
};

struct MenuItem
{
    CString key;
    CString keyword; ///< the key as the user reads and types it
    CString text;
    int image = 0; ///< see resourceIcon
    bool separator = false;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem> items; ///< a submenu
};

struct FileRequest
{
    CString caption;
    CString filter; ///< as in "Projekte (*.solvanto);;Alle Dateien (*)"
    CString path;
    bool save = false;
};

struct ChoiceItem
{
    CString key;  ///< empty for a heading that cannot be chosen
    CString text; ///< tabs separate columns
    std::vector<ChoiceItem> items;
};

/// A pick from a list or a tree.
struct Choice
{
    CString caption;
    std::vector<ChoiceItem> items;
    QStringList preselected;
    bool multiple = false;
    QStringList columns;
};

/// The one place that every question to the user passes. The window shows it, the batch run takes the default, and a
/// test scripts it. The base gives the default answers.
class User
{
public:
    virtual ~User() = default;

    /// The index of the chosen button.
    virtual int ask(const Message& message);
    /// The chosen key, or empty. Without a screen position the menu opens at the mouse.
    virtual CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position);
    /// The chosen path, or empty.
    virtual CString chooseFile(const FileRequest& request);
    /// The chosen keys; none when cancelled.
    virtual QStringList choose(const Choice& choice);
    /// Runs an initialised modal dialog and answers its QDialog::DialogCode.
    virtual int runDialog(QDialog& dialog);
};

User& user();

/// While it lives, questions go to the given user.
class UserScope
{
public:
    explicit UserScope(User& user);
    ~UserScope();
    Q_DISABLE_COPY_MOVE(UserScope)

private:
    User* m_previous;
};

void showMessage(const CString& text, MessageKind kind = MessageKind::Information, const CString& caption = {});
void showError(const CString& text, const CString& caption = {});
bool askYesNo(const CString& text, const CString& caption = {}, bool defaultAnswer = true);

/// A message box with the buttons of a list like "Ja;Nein;Abbrechen"; answers the button's index from 0.
int advMessageBox(const CString& text, const CString& buttons, const CString& caption,
                  MessageKind kind = MessageKind::Question, int defaultButton = 0, const CString& checkText = {},
                  bool* checked = nullptr);

/// The answers of "Ja;Nein;Abbrechen".
namespace Antwort {
inline constexpr int Ja = 0;
inline constexpr int Nein = 1;
inline constexpr int Abbrechen = 2;
} // namespace Antwort
