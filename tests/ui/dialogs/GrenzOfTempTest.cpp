#include "ui/dialogs/GrenzOfTempDlg.h"

#include "model/ElexFKHProjekt.h"
#include "resources/forms/GrenzOfTempForm.h"
#include "ui/support/PageTest.h"

using namespace testing;
using GrenzOfTempForm::Control;

namespace {

struct GrenzOfTempTest : PageTest
{
    static CElexFKHProjekt& daten() { return *CElexFKHProjekt::aktuell(); }

    int zeige(bool kuehlfall, const std::function<void(const FormDriver&)>& script)
    {
        projekt()->setModified(false);
        onDialog(script);
        return CGrenzOfTempDlg(&daten(), kuehlfall).DoModal();
    }
};

} // namespace

TEST_F(GrenzOfTempTest, ValueOutOfRangeIsNamedAndNothingStored)
{
    const struct
    {
        bool kuehlfall;
        Control control;
        const char *eingabe, *meldung;
    } faelle[] = {
        {false, Control::Boden, "19", "Die Grenztemperatur von 20 °C wird unterschritten"},
        {false, Control::Randzone, "55", "Die Grenztemperatur von 50 °C wird überschritten"},
        {true, Control::Decke, "31", "Die Grenztemperatur von 30 °C wird überschritten"},
    };
    for (const auto& fall : faelle) {
        const int ergebnis = zeige(fall.kuehlfall, [&](const FormDriver& dialog) {
            EXPECT_EQ(dialog.isEnabled(Control::Bad), !fall.kuehlfall);
            dialog.enter(Control::Wand, "25");
            dialog.enter(fall.control, fall.eingabe);
            dialog.click(IDOK);
            EXPECT_EQ(dialog.focusId(), fall.control);
        });
        EXPECT_EQ(ergebnis, IDCANCEL);
        EXPECT_EQ(user.messages.last(), fall.meldung);
        EXPECT_FALSE(projekt()->isModified());
    }
    EXPECT_EQ(daten().heizen, kVorgabeHeizen);
    EXPECT_EQ(daten().kuehlen, kVorgabeKuehlen);
}

TEST_F(GrenzOfTempTest, OkStoresTheCaseShownAndStandardRestoresIt)
{
    zeige(false, [](const FormDriver& dialog) {
        dialog.screenshot("grenztemperaturen");
        dialog.enter(Control::Boden, "20");
        dialog.enter(Control::Bad, "50");
        dialog.click(IDOK);
    });
    EXPECT_EQ(daten().heizen.grenzBoden, 20);
    EXPECT_EQ(daten().heizen.grenzBad, 50);
    EXPECT_EQ(daten().kuehlen, kVorgabeKuehlen);
    EXPECT_TRUE(projekt()->isModified());

    zeige(false, [](const FormDriver& dialog) {
        dialog.click(Control::Standard);
        dialog.click(IDOK);
    });
    EXPECT_EQ(daten().heizen, kVorgabeHeizen);
    EXPECT_FALSE(daten().zuleitungenBeruecksichtigen);
}
