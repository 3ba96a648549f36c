/*
 * Operates the system parameter page through a FormDriver and compares the controls with the
 * build-up element and the project behind them. The tests share one reference system, on which
 * openPage() opens the page. An edit goes from the control into the model, and a value that breaks
 * a limit comes back to the control corrected. Answers to choice lists and questions wait in user,
 * so they are set before the click that asks for them.
 */
#include "ui/pages/PageSystemparameter.h"

#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "module/support/DesignTest.h"
#include "resources/forms/SystemparameterForm.h"
#include "ui/support/PageTest.h"

using namespace testing;
using SystemparameterForm::Control;

namespace {

struct PageSystemparameterTest : PageTest
{
    FormDriver openPage() { return open<CPageSystemparameter>(system); }

    CBauteilElementFHK* system = referenceSystem();
};

} // namespace

TEST_F(PageSystemparameterTest, LimitsAreCutToWholeNumbersAndCapped)
{
    const FormDriver page = openPage();
    page.enter(Control::Kreislaenge, "140,9");
    // The decimals are cut, not rounded: 140,9 becomes 140. Rounding would give 141, which lies
    // above the limit and would bring up the message checked further down.
    EXPECT_EQ(system->maxKreislaenge, 140);
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_TRUE(projekt()->isModified());

    page.enter(Control::Kreislaenge, "141");
    page.enter(Control::Druckverlust, "400");
    EXPECT_THAT(user.messages, ElementsAre("Maximal einstellbare Kreislänge (140 m) überschritten !",
                                           "Höchste einstellbare Druckverlustgrenze (350 mbar) überschritten !"));
    EXPECT_EQ(page.text(Control::Kreislaenge), "140");
    EXPECT_EQ(system->maxDruckverlust, 350);
    EXPECT_TRUE(page.isReadOnly(Control::PlattenMass1)) << "the catalogue gives the dimensions";
}

TEST_F(PageSystemparameterTest, ChangedSpacingGivesWay)
{
    const FormDriver page = openPage();
    EXPECT_EQ(page.text(Control::AbstandMax), "30 cm");
    page.choose(Control::AbstandMax, "15 cm");
    page.choose(Control::AbstandMin, "25 cm");
    // A minimum of 25 cm would lie above the maximum of 15 cm chosen just before, so the range
    // shrinks to the single spacing with index 2.
    EXPECT_THAT(system->getRasterIndizes(true), ElementsAre(2));
    page.choose(Control::AbstandMax, "5 cm");
    // 5 cm would fall below the minimum, so the maximum shows 15 cm again.
    EXPECT_EQ(page.text(Control::AbstandMax), "15 cm");
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(PageSystemparameterTest, RollChoicesReachBuildUpAndProject)
{
    const FormDriver page = openPage();
    EXPECT_THAT(page.entries(Control::Rollen), ElementsAre("600-Meter Rolle", "240-Meter Rolle", "120-Meter Rolle"));
    page.toggle(Control::Rollen, "240-Meter Rolle");
    page.choose(Control::RolleProEinheit, "Geschoss");
    page.click(Control::Stueckelung);
    // Locked rolls are stored by their position in the list: the 240 m roll is the second of three
    // entries, hence index 1.
    EXPECT_THAT(system->gesperrteRollen, ElementsAre(1));
    EXPECT_EQ(CElexFKHProjekt::aktuell()->rollenModus, RollenModus::Geschoss);
    EXPECT_TRUE(CElexFKHProjekt::aktuell()->rollenStueckelungZulassen);

    ASSERT_TRUE(host.leavePage());
    // The name changes while the page is closed. Saving the reopened page must neither bring back
    // the old name nor lose the locked roll.
    system->setBezeichnung("Auf der Nachbarseite geändert");
    openPage();
    EXPECT_TRUE(host.save());
    EXPECT_EQ(system->getName(), "Auf der Nachbarseite geändert");
    EXPECT_THAT(system->gesperrteRollen, ElementsAre(1));
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(PageSystemparameterTest, NewCabinetSetReachesManifoldsOnlyWhenAsked)
{
    CElexVerteiler* verteiler = CElexVerteiler::von(addHeatedRoom().manifold);
    const CMatTable* bisher = verteiler->getMaterial(false).m_quellSatz;
    const FormDriver page = openPage();

    user.choices = {{"Modulverteiler mit einer Pumpe je Kreis"}};
    // With "Nein" the page takes the new set, but the existing manifold keeps the one remembered
    // in bisher.
    user.buttons = {"Nein"};
    page.click(Control::SchrankSetWaehlen);
    EXPECT_EQ(page.text(Control::Anschluesse), "8");
    EXPECT_EQ(verteiler->getMaterial(false).m_quellSatz, bisher);
    EXPECT_TRUE(projekt()->isModified());

    user.choices = {{"Modulverteiler mit Durchflussmessern"}};
    user.buttons = {"Ja"};
    page.click(Control::SchrankSetWaehlen);
    EXPECT_EQ(matSetName(verteiler->getMaterial(false).m_quellSatz), page.text(Control::SchrankSet));

    user.choices = {{"Funkregelung 24 V"}};
    page.click(Control::RegelungWaehlen);
    EXPECT_EQ(page.text(Control::Regelung), "Funkregelung 24 V");
}

TEST_F(PageSystemparameterTest, DialogShowsItsBuildUpWhateverIsSelected)
{
    // Another element is selected on purpose, so the dialog can know its build-up only from the
    // argument.
    setAktElement(geschoss());
    onDialog([](const FormDriver& dialog) {
        dialog.screenshot("systemparameter-dialog");
        // type() sends no Tab, so OK must also take over a value that has not been confirmed by
        // leaving the field.
        dialog.type(Control::Druckverlust, "200");
        dialog.click(IDOK);
    });
    CPageSystemparameter::zeigeAlsDialog(*system);
    EXPECT_EQ(system->maxDruckverlust, 200);
}
