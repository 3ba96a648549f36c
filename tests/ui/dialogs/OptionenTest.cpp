#include "frame/SolvantoApp.h"
#include "koravel/Registry.h"
#include "koravel/views/OptionsPage.h"
#include "resources/forms/OptionenForm.h"
#include "ui/support/PageTest.h"

#include <QScopedValueRollback>

using OptionenForm::Control;
using OptionenTest = PageTest;

TEST_F(OptionenTest, LabelBlocksChangeOnlyWhenApplied)
{
    const QScopedValueRollback kreis(theApp.acHkrtextg);
    const QScopedValueRollback verteiler(theApp.acVetextg);
    const auto options = getRegistry().optionsSeiten.at(0)->create<CHtOptionsPage>();
    const FormDriver form(*options->Create());
    form.widget().show();
    form.screenshot("optionen");
    EXPECT_EQ(options->GetWindowText(), "Flächentemperierung");
    EXPECT_EQ(form.text(Control::VerteilerBeschrifter), "VE_TEXTG");

    form.enter(Control::KreisBeschrifter, "KREIS2");
    form.type(Control::VerteilerBeschrifter, "");
    EXPECT_EQ(theApp.acHkrtextg, "KR_TEXTG");
    EXPECT_TRUE(options->OnApply());
    EXPECT_EQ(theApp.acHkrtextg, "KREIS2");
    EXPECT_EQ(theApp.acVetextg, "");
}
