/*
 * Answers the questions of the code under test from queues that the test has filled, and records
 * what was shown. Each question takes at most one entry, through takeNext, and an empty queue
 * leads to the default or to an empty answer. Buttons, menu keys and choices are compared with
 * what was on offer, so a script that no longer fits fails the test.
 */
#include "support/ScriptedUser.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// An empty queue gives a value-initialised T: an empty text, an empty list or a function without a
// target, which the callers take as no answer.
template <typename T>
T takeNext(std::deque<T>& queue)
{
    if (queue.empty())
        return {};
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

// Searches submenus too, but enabled is tested first: a disabled item makes everything below it
// unavailable.
bool offers(const std::vector<MenuItem>& items, const CString& key)
{
    return std::ranges::any_of(
        items, [&](const MenuItem& item) { return item.enabled && (item.key == key || offers(item.items, key)); });
}

// Depth first, and the first hit wins. An item without a key cannot be chosen itself, but the
// items below it are still searched.
CString keyOf(const std::vector<ChoiceItem>& items, const CString& keyOrText)
{
    for (const ChoiceItem& item : items) {
        if (!item.key.isEmpty() && (item.key == keyOrText || item.text == keyOrText))
            return item.key;
        if (CString key = keyOf(item.items, keyOrText); !key.isEmpty())
            return key;
    }
    return {};
}

} // namespace

int ScriptedUser::ask(const Message& message)
{
    messages.append(message.text);
    if (message.checked && ticksCheckBox)
        *message.checked = true;
    // A box with a single button leaves the queue alone, so a script lists only real decisions.
    if (message.buttons.size() < 2 || buttons.empty())
        return message.defaultButton;
    const CString label = takeNext(buttons);
    EXPECT_TRUE(message.buttons.contains(label)) << "no button " << label.toStdString();
    // The answer is a position: for the buttons "Ja" and "Nein", the label "Nein" gives 1.
    return static_cast<int>(message.buttons.indexOf(label));
}

CString ScriptedUser::chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint>)
{
    lastMenu = items;
    CString key = takeNext(menuKeys);
    EXPECT_TRUE(key.isEmpty() || offers(items, key)) << "the menu does not offer " << key.toStdString();
    return key;
}

CString ScriptedUser::chooseFile(const FileRequest&)
{
    return takeNext(files);
}

QStringList ScriptedUser::choose(const Choice& choice)
{
    lastChoice = choice;
    QStringList keys;
    for (const CString& wanted : takeNext(choices)) {
        keys.append(keyOf(choice.items, wanted));
        EXPECT_FALSE(keys.last().isEmpty()) << "the chooser does not offer " << wanted.toStdString();
    }
    return keys;
}

int ScriptedUser::runDialog(QDialog& dialog)
{
    dialogTitles.append(dialog.windowTitle());
    const auto script = takeNext(dialogs);
    if (!script)
        return QDialog::Rejected;
    dialog.show();
    QCoreApplication::processEvents();
    script(dialog);
    // Ending a dialog hides it, so one that is still visible has not been ended by its script.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}
