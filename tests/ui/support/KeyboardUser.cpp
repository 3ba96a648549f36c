/*
 * Sends keys to the active modal widget or else to the main window, and answers questions from a
 * queue of callbacks. The overrides arm a zero timer before they call the base class, because that
 * call blocks while its box, menu or dialog is open. The timer fires once events run there, and
 * hands the open widget to the next callback.
 */
#include "ui/support/KeyboardUser.h"

#include "ui/support/FormDriver.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

KeyboardUser::~KeyboardUser()
{
    EXPECT_EQ(answers.size(), 0) << "questions were not asked";
}

void KeyboardUser::send(QKeyCombination key, const CString& text) const
{
    // Without a window manager nobody hands the focus back when a dialog has closed.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget& active = modal ? *modal : m_window;
    if (!active.isActiveWindow())
        active.activateWindow();
    settle();

    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        qt_handleKeyEvent(active.windowHandle(), type, key.key(), key.keyboardModifiers(), text);
        // A key press may close the window, as Return can in a box, and then nothing is left to
        // take the release.
        if (!active.isVisible())
            return;
    }
    settle();
}

void KeyboardUser::press(std::initializer_list<QKeyCombination> keys) const
{
    for (const QKeyCombination key : keys)
        send(key, key.key() == Qt::Key_Space ? " " : "");
}

void KeyboardUser::type(const CString& text) const
{
    // Qt's codes for Latin letters are those of the capitals, so "a" goes out as Key_A with the
    // text "a".
    for (const QChar letter : text)
        send(static_cast<Qt::Key>(letter.toUpper().unicode()), letter);
}

void KeyboardUser::chooseInMenu(const CString& text) const
{
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu is open for " << text.toStdString();
    // One round more than there are entries: with three, the first round checks the menu as it
    // opened, and the other three each follow a Down.
    for (qsizetype tries = menu->actions().size(); tries >= 0; --tries) {
        if (menu->activeAction() && menu->activeAction()->text().startsWith(text))
            return press({Qt::Key_Return});
        press({Qt::Key_Down});
    }
    FAIL() << "the menu does not offer " << text.toStdString();
}

void KeyboardUser::waitForAnswers() const
{
    EXPECT_TRUE(QTest::qWaitFor([this] { return answers.empty(); }));
}

void KeyboardUser::answerWhenShown()
{
    QTimer::singleShot(0, &m_window, [this] {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* shown = popup ? popup : QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        if (!answers.empty()) {
            // Taken off the queue before it runs, so a box that this answer opens finds the next
            // one in front.
            const auto answer = std::move(answers.front());
            answers.pop_front();
            answer(*shown);
        }
        EXPECT_FALSE(shown->isVisible()) << "left open: " << shown->windowTitle().toStdString();
        // Ends a box that was left open, so that the blocked caller returns and the test can
        // finish.
        shown->close();
    });
}

int KeyboardUser::ask(const Message& message)
{
    SCOPED_TRACE(message.text.toStdString());
    answerWhenShown();
    return WindowUser::ask(message);
}

CString KeyboardUser::chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position)
{
    answerWhenShown();
    return WindowUser::chooseFromMenu(items, position);
}

CString KeyboardUser::chooseFile(const FileRequest& request)
{
    answerWhenShown();
    return WindowUser::chooseFile(request);
}

int KeyboardUser::runDialog(QDialog& dialog)
{
    answerWhenShown();
    return WindowUser::runDialog(dialog);
}
