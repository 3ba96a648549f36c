/*
 * Checks the dialog that derives a flow temperature from heat flux, room temperature, spread and
 * floor covering. The static formula is tested with plain numbers; the remaining tests script the
 * dialog through run(), which supplies a pre-selected system. Most of them fill in the same case
 * with enterCase() and then vary one field.
 */
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "resources/forms/VorlaufAuslegungForm.h"
#include "ui/dialogs/VorlaufAuslegungDlg.h"
#include "ui/support/PageTest.h"

#include <cmath>

using testing::ElementsAre;
using VorlaufAuslegungForm::Control;

namespace {

class VorlaufAuslegungTest : public PageTest
{
protected:
    // Creates the system on the first call only, so a test that never calls run() has none. The
    // messages are cleared for each run, and the dialog is built anew but kept afterwards, so that
    // its results can still be read.
    int run(const std::function<void(const FormDriver&)>& script)
    {
        if (!system)
            system = createSystemBauteil(matRootTable("MUSTER\\FBHSystemGruppen.NASS"), matFindRecord("TACKER45"),
                                         matFindRecord("PEX17x2"), BauteilArt::Boden);
        user.messages.clear();
        onDialog(script);
        return dialog.emplace(false).DoModal();
    }

    static void enterCase(const FormDriver& form)
    {
        form.enter(Control::RWert, "0,1");
        form.enter(Control::Waermestromdichte, "60");
        form.enter(Control::Raumtemperatur, "20");
        form.enter(Control::Spreizung, "5");
    }

    CBauteilElementFHK* system = nullptr;
    // Optional because each run replaces the dialog, while the last one must outlive run().
    std::optional<CVorlaufAuslegungDlg> dialog;
};

} // namespace

TEST(VorlaufTemperatur, GivesTheLogarithmicMeanDifference)
{
    // E = exp(5 · 6.7 / 100) = 1.39794, so 20 + 5 · 1.39794 / 0.39794 = 37.565
    EXPECT_NEAR(*CVorlaufAuslegungDlg::vorlaufTemperatur(100, 5, 20, 6.7, false), 37.565, 1e-3);
    // Cooling mirrors the heating case around the room temperature: 26 - 17.565 = 8.435.
    EXPECT_NEAR(*CVorlaufAuslegungDlg::vorlaufTemperatur(100, 5, 26, 6.7, true), 8.435, 1e-3);
    // The exponent is 5 · 6.7 / 0.001 = 33500, far beyond what exp can return in a double. The
    // expected value is the limit, where E / (E - 1) becomes 1: 20 + 5 = 25.
    EXPECT_EQ(CVorlaufAuslegungDlg::vorlaufTemperatur(1e-3, 5, 20, 6.7, false), 25);
    // Without any output E is 1 and the divisor E - 1 is zero, so there is no result.
    EXPECT_FALSE(CVorlaufAuslegungDlg::vorlaufTemperatur(100, 5, 20, 0, false));
}

// The refusal comes before a window is shown, hence one message and no dialog title.
TEST_F(VorlaufAuslegungTest, NeedsASystem)
{
    EXPECT_EQ(CVorlaufAuslegungDlg(false).DoModal(), IDCANCEL);
    EXPECT_THAT(user.messages, ElementsAre("Sie müssen zunächst mindestens ein System in die Vorauswahl aufnehmen."));
    EXPECT_THAT(user.dialogTitles, ElementsAre());
}

TEST_F(VorlaufAuslegungTest, ProposesTheRoomWithTheHighestFlux)
{
    // The fluxes are 2400 / 30 = 80 and 2000 / 16 = 125 W/m², so the bath wins. The third room has
    // no area to divide by and must not be proposed.
    addRoom("Wohnen", 5, 6, 2400);
    addRoom("Bad", 4, 4, 2000)->temperatur.setValue(24);
    addRoom("Ohne Fläche", 0, 0, 500);
    run([](const FormDriver& form) {
        form.screenshot("vorlauf-auslegung");
        const CString text = form.text(Control::Heizlast);
        EXPECT_TRUE(text.contains("\nBad (") && text.endsWith("): 125.00 W/m²\nBei Raumtemperatur: 24 °C"))
            << text.toStdString();
        EXPECT_EQ(form.text(Control::Waermestromdichte), "100");
        EXPECT_EQ(form.text(Control::Raumtemperatur), "24");
    });
}

TEST_F(VorlaufAuslegungTest, ChosenSpacingGivesTheFlowTemperatureRoundedUp)
{
    double expected = 0;
    const int result = run([&](const FormDriver& form) {
        EXPECT_EQ(form.text(Control::Heizlast), "Keine Heizlastberechnung vorhanden.");
        enterCase(form);
        form.choose(Control::Abstaende, "15.0\t");
        // Repeats the formula independently for the row of 15.0, which is the spacing of 150 in
        // the system's grid.
        const double e = std::exp(5 * system->calcLeistung(system->findRasterZuAbstand(150), 0.1, 0, 0, false) / 60);
        expected = 20 + 5 * e / (e - 1);
        EXPECT_EQ(form.text(Control::Abstaende), Format("15.0\t%.1f", expected));

        // The room temperature is a plain summand, so going from 20 to 22 raises the result by
        // exactly 2 before it is rounded up. Return has to take in this last entry although the
        // field was not left first.
        form.type(Control::Raumtemperatur, "22");
        form.press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog->getVorlauf(), std::ceil(expected + 2));
    EXPECT_EQ(dialog->getSpreizung(), 5);

    // The first opening changes the value to 18 and is not accepted, so the second must still find
    // the 22 of the accepted run.
    for (int opening = 0; opening < 2; ++opening) {
        run([](const FormDriver& form) {
            EXPECT_EQ(form.text(Control::Raumtemperatur), "22") << "only an accepted dialog is remembered";
            form.enter(Control::Raumtemperatur, "18");
        });
    }
}

TEST_F(VorlaufAuslegungTest, OkIsRefusedWithoutAResult)
{
    const std::pair<int, const char*> cases[] = {{Control::Waermestromdichte, "0"},
                                                 {Control::Spreizung, "0.4"},
                                                 {Control::Spreizung, "-5"},
                                                 {Control::Vorlauf, "warm"}};
    for (const auto& entry : cases) {
        const int result = run([&](const FormDriver& form) {
            enterCase(form);
            form.type(entry.first, entry.second);
            form.click(IDOK);
            EXPECT_EQ(form.focusId(), entry.first);
        });
        // The script ends with the dialog still open after the refusal, which counts as cancelled.
        EXPECT_EQ(result, IDCANCEL) << entry.second;
        EXPECT_EQ(user.messages.size(), 1);
    }
}

TEST_F(VorlaufAuslegungTest, ChoosersFillTheirFields)
{
    run([&](const FormDriver& form) {
        enterCase(form);
        const QStringList before = form.entries(Control::Abstaende);
        // Two answers wait for two choosers, the covering first and the output second. The first
        // F8 must not open a chooser, or it would use up R01.
        user.choices = {{"R01"}, {"50"}};
        form.press(Qt::Key_F8);
        EXPECT_EQ(form.text(Control::RWert), "0.10") << "F8 counts only in the field of the covering";
        form.focus(Control::RWert);
        form.press(Qt::Key_F8);
        EXPECT_EQ(form.text(Control::RWert), "R01");
        form.click(Control::LeistungWaehlen);
        EXPECT_EQ(form.text(Control::Waermestromdichte), "50");
        // The new heat flux has to recalculate the flow temperatures in the spacing list.
        EXPECT_NE(form.entries(Control::Abstaende), before);
    });
}
