#pragma once

#include "koravel/ProjektDatei.h"
#include "module/support/DesignTest.h"
#include "resources/Befehl.h"
#include "resources/forms/RaumForm.h"
#include "ui/pages/raum/RaumSpalten.h"
#include "ui/support/GridDriver.h"
#include "ui/support/WindowTest.h"

#include <QDialog>

/// The room page in the real window.
class RaumPageTest : public WindowTest
{
protected:
    RaumPageTest() { resetRememberedChoices(); }
    ~RaumPageTest() override { resetRememberedChoices(); }

    /// Shows the room's page on a project without unsaved changes.
    void open(CProElement* room)
    {
        refresh();
        ASSERT_TRUE(select(room));
        projekt()->setModified(false);
    }

    /// Opens the context menu of a row, or below the rows, and picks the keys one after the other.
    void add(int row, std::deque<CString> keys)
    {
        user.menuKeys = std::move(keys);
        if (row < grid().rows())
            grid().rightClick(RaumSpalte::Flaeche, row);
        else
            grid().clickBelowRows(Qt::RightButton);
        settle();
        EXPECT_THAT(user.menuKeys, testing::IsEmpty());
    }

    void pick(int col, int row, const CString& key)
    {
        user.menuKeys = {key};
        grid().clickButton(col, row);
    }

    void viewOptions(std::deque<CString> keys)
    {
        user.menuKeys = std::move(keys);
        form().click(RaumForm::Ansichtsoptionen);
    }

    void deleteRows(int first, int last)
    {
        grid().mark(first, last, RaumSpalte::Rohrlaenge);
        form().press(Qt::Key_F6);
        settle();
    }

    /// Expects that the step neither changes what would be saved nor marks the project.
    void expectNoChange(const std::function<void()>& step)
    {
        projekt()->setModified(false);
        const QByteArray before = writeProjekt();
        step();
        settle();
        EXPECT_FALSE(projekt()->isModified());
        EXPECT_TRUE(writeProjekt() == before);
    }
};
