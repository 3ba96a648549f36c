#include "model/ElexFKHProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/KatalogDialoge.h"
#include "ombrell/Katalog.h"
#include "resources/forms/NeuesSystemForm.h"
#include "ui/support/PageTest.h"

#include <QTreeWidget>

using NeuesSystemForm::Control;
using NeuesSystemTest = PageTest;

TEST_F(NeuesSystemTest, CreatesTheChosenSystem)
{
    onDialog([](const FormDriver& form) {
        form.screenshot("neues-system");
        EXPECT_EQ(form.picture(Control::Bild), "tacker45.svg");
        form.click(Control::Wand);
        EXPECT_EQ(form.picture(Control::Bild), "wandputz.svg");
        form.click(Control::Boden);
        form.choose(Control::Rohr, "Mehrschichtverbundrohr 16");
        form.click(IDOK);
    });
    const auto* bauteil = elementCast<CBauteilElementFHK>(katalogDialoge().neuesSystemBauteil(nullptr, nullptr));
    ASSERT_TRUE(bauteil);
    EXPECT_EQ(bauteil->systemSetName, "TACKER45");
    EXPECT_EQ(bauteil->rohrInnendurchmesser, 12);
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(NeuesSystemTest, OkWithoutAPipeCreatesNothing)
{
    onDialog([](const FormDriver& form) {
        static_cast<QTreeWidget&>(form.control(Control::Rohr)).clear();
        form.click(IDOK);
    });
    EXPECT_EQ(katalogDialoge().neuesSystemBauteil(nullptr, nullptr), nullptr);
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(NeuesSystemTest, GroupFixesMakerAndSystemGroup)
{
    CMatTable* gruppe = matRootTable("MUSTER\\FBHSystemGruppen.TROCKEN");
    onDialog([](const FormDriver& form) {
        EXPECT_FALSE(form.isEnabled(Control::Hersteller) || form.isEnabled(Control::Systemgruppe));
        EXPECT_EQ(form.picture(Control::Bild), "trocken30.svg");
        form.click(Control::Wand);
        EXPECT_TRUE(form.isEnabled(Control::Systemgruppe)) << "the group has no wall system";
    });
    EXPECT_EQ(katalogDialoge().neuesSystemBauteil(matGetParent(gruppe), gruppe), nullptr);
    EXPECT_TRUE(CElexFKHProjekt::sammleBauteile().empty());
}
