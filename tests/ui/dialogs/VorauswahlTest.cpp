/*
 * Checks how a new room surface gets its system from the project's pre-selection: asked for when
 * several fit, taken silently when one fits, and reported when none does. A dialog script has to
 * be queued before the call that opens the dialog, because that call returns only after the dialog
 * has closed. The last test runs the selection dialog itself while systems disappear from under
 * it.
 */
#include "circuits/editing/RaumDialoge.h"
#include "circuits/editing/ZonenHinzufuegen.h"
#include "module/support/DesignTest.h"
#include "resources/forms/VorauswahlForm.h"
#include "ui/dialogs/ChooseVorauswahlBauEleDlg.h"
#include "ui/support/PageTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using VorauswahlForm::Control;

namespace {

class VorauswahlTest : public PageTest
{
protected:
    static CBauteilElementFHK* drySystem() { return sampleSystem("TROCKEN", "TROCKEN30", "MV16x2"); }
    // Puts a surface of the given kind into a new room and returns the system it was given, or
    // null when it got none.
    static CBauteilElementFHK* systemOfNew(const CString& key)
    {
        return CElexFKHRaumbauteil::bauteilElementVon(fuegeRaumbauteilHinzu(key, addRoom("Wohnen"), kHeating));
    }

    /// Takes the system out of the project while the pre-selection is open.
    void removeInPreselection(const FormDriver& form, CProElement* system)
    {
        // The script is queued first, since the click opens the pre-selection at once.
        onDialog([system](const FormDriver&) { destroyElement(system); });
        form.click(Control::Systemvorauswahl);
    }

    const CCommandScope command;
};

TEST_F(VorauswahlTest, ANewFloorGetsTheChosenOfTheFloorSystems)
{
    referenceSystem();
    moduleCeilingSystem();
    const CBauteilElementFHK* dry = drySystem();
    onDialog([](const FormDriver& form) {
        // The three rows are the heading for floors, FBH01 and FBH02; the ceiling system is left
        // out.
        EXPECT_EQ(form.entries(Control::Baum).size(), 3);
        EXPECT_FALSE(form.isEnabled(IDOK));
        form.choose(Control::Baum, "FBH01");
        EXPECT_EQ(form.picture(Control::Bild), "tacker45.svg");
        EXPECT_TRUE(form.isEnabled(IDOK));
        form.screenshot("systemwahl");
        // A double click on the heading merely selects it, which disables OK again, while one on a
        // system also accepts it.
        form.doubleClick(Control::Baum, "Vorauswahl für Boden");
        EXPECT_FALSE(form.isEnabled(IDOK));
        form.doubleClick(Control::Baum, "FBH02");
    });
    EXPECT_EQ(systemOfNew("RB-FB"), dry);

    onDialog([](const FormDriver& form) { form.choose(Control::Baum, "FBH01"); });
    EXPECT_EQ(systemOfNew("RB-FB"), nullptr) << "cancelled";
}

TEST_F(VorauswahlTest, TheOnlySystemThatFitsIsTakenUnaskedAndNoneIsReported)
{
    const CBauteilElementFHK* floor = referenceSystem();
    const CBauteilElementFHK* ceiling = moduleCeilingSystem();

    // No script is queued here, as no dialog may open. The ceiling system serves both DE and DA;
    // the outer wall causes the first message and the cooled inner wall the second.
    EXPECT_EQ(systemOfNew("RB-FB"), floor);
    EXPECT_EQ(systemOfNew("RB-DE"), ceiling);
    EXPECT_EQ(systemOfNew("RB-DA"), ceiling);
    EXPECT_EQ(systemOfNew("RB-AW"), nullptr);
    EXPECT_EQ(raumDialoge().system(RaumbauteilArt::Innenwand, kCooling), nullptr);

    EXPECT_THAT(user.dialogTitles, IsEmpty());
    EXPECT_THAT(user.messages, ElementsAre("Es gibt kein System für Wandheizung in der Projektvorauswahl.",
                                           "Es gibt kein System für Wandkühlung in der Projektvorauswahl."));
}

TEST_F(VorauswahlTest, ASystemThatLeavesThePreselectionIsNoLongerChosen)
{
    CBauteilElementFHK* wet = referenceSystem();
    CChooseVorauswahlBauEleDlg dialog;
    dialog.m_nRaumbauteilArt = RaumbauteilArt::Fussboden;
    dialog.m_pGewaehlt = drySystem();
    onDialog([&](const FormDriver& form) {
        EXPECT_EQ(form.picture(Control::Bild), "trocken30.svg");
        removeInPreselection(form, dialog.m_pGewaehlt);
        // One of the three rows is gone: the heading and FBH01 remain.
        EXPECT_EQ(form.entries(Control::Baum).size(), 2);
        EXPECT_EQ(dialog.m_pGewaehlt, nullptr);
        EXPECT_EQ(form.picture(Control::Bild), "");

        form.choose(Control::Baum, "FBH01");
        // With its last system gone the dialog closes by itself, as cancelled and with a message.
        removeInPreselection(form, wet);
        EXPECT_FALSE(form.widget().isVisible());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.saw("kein System für Fußbodenheizung"));
}

} // namespace
