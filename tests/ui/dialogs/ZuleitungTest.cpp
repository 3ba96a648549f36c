/*
 * Checks the dialog that places a feed line in front of an existing circuit, both when a new zone
 * is added and when an existing one is retyped. The circuit is picked from the tree of the storey
 * or that of the strand, and the length is typed or measured in the drawing. Success shows in the
 * references: the fed circuit's reference becomes a child of the feed line's.
 */
#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "elements/ElementNames.h"
#include "koravel/views/ElementBaum.h"
#include "module/support/DesignTest.h"
#include "resources/forms/ZuleitungForm.h"
#include "ui/support/MeasuringCad.h"
#include "ui/support/PageTest.h"
#include "window/Icons.h"

#include <QScopedValueRollback>

using testing::ElementsAre;
using ZuleitungForm::Control;

namespace {

class ZuleitungTest : public PageTest
{
protected:
    // Returns the new feed line, or null when the script leaves the dialog without confirming it.
    CKreisZone* addFeedLine(CProElement* floor, const std::function<void(const FormDriver&)>& script)
    {
        onDialog(script);
        return fuegeKreiszoneHinzu("ZU", floor, kHeating);
    }

    static void confirm(const FormDriver& form, const CString& circuit)
    {
        // The length goes in first, because the double click also accepts the dialog and a missing
        // length would be refused. It is entered in metres and stored in millimetres: 2,5 becomes
        // 2500.
        form.type(Control::Laenge, "2,5");
        form.doubleClick(Control::GeschossBaum, circuit);
    }

    // The texts the tests look for, such as "A Wohnen", depend on this global setting. It is
    // declared before the rooms and puts the former setting back when the test ends.
    const QScopedValueRollback<ElementDarstellung> asInTheWindow{elementDarstellung(), {elementLabel, elementIcon}};
    const HeatedRoom living = addHeatedRoom("Wohnen");
    RaumBauteil* hall = addSurface(addRoom("Flur"));
};

TEST_F(ZuleitungTest, TheFeedLineGoesInFrontOfTheChosenCircuit)
{
    const CKreisZone* line = addFeedLine(hall, [&](const FormDriver& form) {
        EXPECT_FALSE(form.isEnabled(IDOK) || form.isVisible(Control::StrangBaum));
        form.choose(Control::GeschossBaum, "A Wohnen");
        // OK is enabled by the chosen circuit alone; the missing length is reported on the click
        // and the dialog stays open.
        form.click(IDOK);
        EXPECT_THAT(user.messages, ElementsAre("Bitte geben Sie die Zuleitungslänge an."));
        confirm(form, "A Wohnen");
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->laenge, 2500);
    EXPECT_EQ(living.zone->getReferenz()->getParent(), line->getReferenz());

    // A room is no circuit, so the remembered selection does not enable OK, and no line is added.
    EXPECT_FALSE(addFeedLine(addSurface(addRoom("Diele")), [](const FormDriver& form) {
        EXPECT_TRUE(form.text(Control::GeschossBaum).endsWith("Wohnen")) << "the room chosen last";
        EXPECT_FALSE(form.isEnabled(IDOK));
    }));
}

TEST_F(ZuleitungTest, TheStoreyOffersOnlyZonesThatCanBeFedFromHere)
{
    // The cases for the tree: a circuit with an edge zone, a zone without a connection, a surface
    // without a zone, and a circuit already fed from the hall.
    const HeatedRoom bath = addHeatedRoom("Bad", 2, 2, 200, living.manifold);
    addZone(bath.floor, bath.zone, {.kind = KreisTyp::Randzone, .area = 1});
    addZone(addSurface(addRoom("Lager")), nullptr);
    addSurface(addRoom("Garage"));
    addFeedLine(hall, [](const FormDriver& form) { confirm(form, "A Wohnen"); });

    addFeedLine(bath.floor, [](const FormDriver& form) {
        form.screenshot("zuleitung-geschoss");
        const QStringList tree = form.entries(Control::GeschossBaum);
        EXPECT_EQ(tree.filter("A Wohnen <<< Z Flur").size(), 1);
        EXPECT_EQ(tree.filter("A Bad").size(), 1);
        EXPECT_EQ(tree.filter("Lager").size(), 1) << "the room, without its unconnected zone";
        // The edge zone is not offered itself, and a room without zones does not appear.
        EXPECT_TRUE(tree.filter("R Bad").isEmpty() && tree.filter("Garage").isEmpty());
    });
    addFeedLine(hall, [](const FormDriver& form) {
        EXPECT_TRUE(form.entries(Control::GeschossBaum).filter("A Wohnen").isEmpty()) << "it is fed from here already";
    });
}

TEST_F(ZuleitungTest, AZoneIsRetypedWithACircuitOfTheStrandAndALengthFromTheDrawing)
{
    MeasuringCad cad;
    cad.length = 3.25;
    // The zone hangs on the same manifold as the living room, which puts both circuits in one
    // strand.
    CKreisZone* zone = addZone(hall, living.manifold);
    onDialog([](const FormDriver& form) {
        form.choose(Control::GeschossBaum, "A Flur");
        form.choose(Control::Reiter, "im Strang");
        EXPECT_FALSE(form.isEnabled(IDOK)) << "the hidden tree's choice does not count";
        // F9 fetches the length from the drawing, 3.25 m here, which ends up as 3250 mm.
        form.press(Qt::Key_F9);
        // The second row is the manifold; its text is trimmed before it is looked up.
        form.doubleClick(Control::StrangBaum, form.entries(Control::StrangBaum).value(1).trimmed());
        EXPECT_TRUE(form.widget().isVisible()) << "a manifold is no circuit";
        form.choose(Control::StrangBaum, "A Wohnen");
        form.screenshot("zuleitung-strang");
        form.click(IDOK);
    });
    EXPECT_TRUE(aendereKreisTyp(zone, KreisTyp::Zuleitung));
    EXPECT_EQ(zone->laenge, 3250);
    EXPECT_EQ(living.zone->getReferenz()->getParent(), zone->getReferenz());
}

} // namespace
