/*
 * Checks that balancing a strand over all manifolds adds valve pressure loss to the circuit that
 * needs less, and that the setting is still there after reopening the page.
 */
#include "ui/pages/PageStrang.h"

#include "resources/forms/StrangForm.h"
#include "ui/pages/AnlageTest.h"

using StrangForm::Control;

namespace {

using PageStrangTest = AnlageTest;

TEST_F(PageStrangTest, BalancingOverAllManifoldsThrottlesTheEasierOne)
{
    addHeatedRoom("Wohnen", 5, 4, 1100, manifold);
    CKreisEingang* easy = addHeatedRoom("WC", 2, 2, 200).connection;
    CProElement* strand = strang();
    const FormDriver page = open(strand);
    const double alone = easy->heizFall.druckverlustVentil;
    screenshot("strang");

    // Balancing per manifold is already the setting, so choosing it again must not count as a
    // change.
    page.click(Control::ProVerteiler);
    EXPECT_FALSE(takeModified());
    page.click(Control::UeberAlleVerteiler);
    EXPECT_TRUE(takeModified());

    reopen(strand, easy);
    EXPECT_TRUE(form().isChecked(Control::UeberAlleVerteiler));
    EXPECT_GT(easy->heizFall.druckverlustVentil, alone);
}

} // namespace
