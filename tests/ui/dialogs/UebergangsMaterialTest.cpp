/*
 * Takes one dialog through its whole life: what it shows from the drawing, its refusal of unsound
 * door counts, and the values its members hold after OK.
 */
#include "ui/dialogs/UebergangsMaterial.h"

#include "resources/forms/UebergangsMaterialForm.h"
#include "ui/support/PageTest.h"

using UebergangsMaterialForm::Control;
using UebergangsMaterialTest = PageTest;

TEST_F(UebergangsMaterialTest, ShowsWhatTheDrawingHasAndTakesOnlySoundEntries)
{
    CUebergangsMaterial dialog(1, 2, 6, true, 3, 4.5);
    onDialog([](const FormDriver& form) {
        form.screenshot("uebergangsmaterial");
        EXPECT_TRUE(form.text(Control::AusCad).endsWith("\n(z.Zt. 3 Durchführungen auf 4.50m Länge)"));
        // A refused entry leaves the dialog open with the focus in the field, so the same script
        // can type the next one.
        for (const char* entry : {"x", "-1"}) {
            form.type(Control::Tueren, entry);
            form.click(IDOK);
            EXPECT_EQ(form.focusId(), Control::Tueren) << entry;
        }
        form.type(Control::Tueren, "4");
        form.type(Control::DehnfugenLaenge, "7,5");
        form.click(Control::AusCad);
        form.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The 1 was never touched, 4 replaces 2, 7.5 replaces 6, and one click turned the initial true
    // into false.
    EXPECT_EQ(std::tuple(dialog.m_nDehnfugen, dialog.m_nTueren, dialog.m_dDehnfugenLaenge, dialog.m_bAusCad),
              std::tuple(1, 4, 7.5, false));
}
