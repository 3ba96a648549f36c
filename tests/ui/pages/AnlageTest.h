#pragma once

#include "koravel/HtProjekt.h"
#include "module/support/DesignTest.h"
#include "ui/support/FormDriver.h"
#include "ui/support/GridDriver.h"
#include "ui/support/WindowTest.h"
#include "window/PageArea.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

/// The window on a project with one manifold at 35 °C, for the pages of the plant.
class AnlageTest : public WindowTest
{
protected:
    ~AnlageTest() override { EXPECT_TRUE(user.dialogs.empty()) << "a scripted dialog never opened"; }

    /// Calculates, selects the element and clears the project's modified mark.
    FormDriver open(CProElement* element)
    {
        refresh();
        calculate();
        EXPECT_TRUE(select(element));
        projekt()->setModified(false);
        return form();
    }

    std::string results() const { return resultText().toStdString(); }
    void calculate() { EXPECT_TRUE(trigger("calculate")); }

    /// Whether the project has been marked since the last question.
    static bool takeModified()
    {
        const bool modified = projekt()->isModified();
        projekt()->setModified(false);
        return modified;
    }

    /// Saves and reads back, as ProjectTest::saveAndReload, and shows the first element's page with fresh results.
    template <typename First, typename... Others>
    void reopen(First*& first, Others*&... others)
    {
        saveAndReload(first, others...);
        open(first);
    }

    CVerteilerElement* manifold = addManifold();
};
