/*
 * Opens the accessories dialog twice with the same entries, ended once by Cancel and once by OK,
 * and compares the project's quantities and modified mark afterwards.
 */
#include "frame/SolvantoApp.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "module/support/ProjectTest.h"
#include "ombrell/Katalog.h"
#include "ui/support/GridDriver.h"

#include <QDialog>

namespace {

using ZubehoerDlgTest = ProjectTest;

TEST_F(ZubehoerDlgTest, OnlyOkTakesTheQuantitiesOver)
{
    ASSERT_TRUE(loadProjektZubehoer(matRootTable("MUSTER\\FBHSystemGruppen.NASS"), theApp.projektZubehoer));
    // Cancel comes first, so the second round still starts from quantities of 1 and an unmodified
    // project.
    for (const int button : {IDCANCEL, IDOK}) {
        user.dialogs.push_back([&](QDialog& dialog) {
            const FormDriver form(dialog);
            const GridDriver grid(form);
            grid.enter(0, 0, "3");
            grid.enter(0, 1, "-1");
            form.screenshot("zubehoer");
            form.click(button);
        });

        theApp.zeigeZubehoer("Zubehör für Flächenheizung");

        EXPECT_EQ((*theApp.projektZubehoer)[0].menge, button == IDOK ? 3 : 1);
        // The negative quantity is not taken over, even with OK.
        EXPECT_EQ((*theApp.projektZubehoer)[1].menge, 1);
        EXPECT_EQ(projekt()->isModified(), button == IDOK);
    }
}

} // namespace
