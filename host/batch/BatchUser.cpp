/*
 * Answers questions for an absent user, so that code written for dialogs can run through. Default
 * answers end up as notices for runBatch to print, while errors and whatever has no default end in
 * refuse().
 */
#include "batch/BatchUser.h"

#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <QDialog>

int BatchUser::ask(const Message& message)
{
    CString text = message.text;
    if (message.buttons.size() > 1)
        text += Format(" [%s]", message.buttons.value(message.defaultButton));
    if (message.kind == MessageKind::Error)
        refuse(text);
    else if (!m_notices.contains(text))
        m_notices.append(text);
    // Returned for an error as well: the caller carries on, and the refusal counts only once
    // runBatch reads it.
    return message.defaultButton;
}

CString BatchUser::chooseFromMenu(const std::vector<MenuItem>&, std::optional<QPoint>)
{
    refuseChoice("Auswahl aus einem Menü"_tr);
    return {};
}

QStringList BatchUser::choose(const Choice& choice)
{
    if (choice.preselected.isEmpty())
        refuseChoice(choice.caption);
    return choice.preselected;
}

int BatchUser::runDialog(QDialog& dialog)
{
    refuseChoice(dialog.windowTitle());
    return QDialog::Rejected;
}

void BatchUser::refuse(const CString& reason)
{
    if (m_refusal.isEmpty())
        m_refusal = reason;
}

void BatchUser::refuseChoice(const CString& caption)
{
    refuse(Format("Die Auslegung braucht eine Eingabe (%s), die nur im Fenster möglich ist."_tr, caption));
}
