#include "circuits/editing/ZonenHinzufuegen.h"
#include "module/support/DesignTest.h"
#include "resources/forms/RandzoneForm.h"
#include "ui/support/MeasuringCad.h"
#include "ui/support/PageTest.h"

using RandzoneForm::Control;

namespace {

class RandzoneTest : public PageTest
{
protected:
    RandzoneTest() { addManifold(); }

    /// The edge zone of a new floor, or null.
    CKreisZone* addEdgeZone(const std::function<void(const FormDriver&)>& script)
    {
        Raum* room = addRoom("Wohnen", 2.5, 2, 250);
        RaumBauteil* floor = addSurface(room);
        designRoom(room);
        onDialog(script);
        return fuegeZonenMitRandzoneHinzu(floor, kHeating);
    }

    static CString measures(const FormDriver& form)
    {
        return form.text(Control::Laenge) + " x " + form.text(Control::Tiefe) + " = " + form.text(Control::Flaeche);
    }
};

TEST_F(RandzoneTest, TheDesignDecidesHowTheEdgeZoneIsConnected)
{
    struct Case
    {
        const char* design;
        bool sharesCircuit;
        bool inSeries;
    };
    for (const Case& expected : {Case{"einfache", false, false}, {"in Reihe", true, true}, {"parallel", true, false}}) {
        const CKreisZone* edge = addEdgeZone([&](const FormDriver& form) {
            form.choose(Control::Ausfuehrung, expected.design);
            form.type(Control::Laenge, "1,5");
            form.press(Qt::Key_Return);
        });
        ASSERT_TRUE(edge) << expected.design;
        const CKreisZone* occupied = edge->getParent()->children<CKreisZone>().back();
        EXPECT_EQ(edge->flaeche, 1.5);
        EXPECT_EQ(edge->getKreisEingang() == occupied->getKreisEingang(), expected.sharesCircuit) << expected.design;
        EXPECT_EQ(edge->getReferenz()->isBelow(occupied->getReferenz()), expected.inSeries) << expected.design;
    }
}

TEST_F(RandzoneTest, TheEdgeZoneIsNoLargerThanTheFloorLeavesFree)
{
    for (const char* design : {"einfache", "in Reihe", "parallel"}) {
        SCOPED_TRACE(design);
        Raum* room = addRoom("Wohnen", 4, 3, 480);
        RaumBauteil* floor = addSurface(room);
        addZone(floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 2});
        designRoom(room);
        onDialog([&](const FormDriver& form) {
            form.choose(Control::Ausfuehrung, design);
            form.enter(Control::Flaeche, "20");
            form.click(IDOK);
        });
        ASSERT_TRUE(fuegeZonenMitRandzoneHinzu(floor, kHeating));

        // 4 m × 3 m, less the blind area of 2 m², all of it edge zone.
        double edge = 0;
        double laid = 0;
        for (const CKreisZone* zone : floor->children<CKreisZone>()) {
            laid += zone->flaeche;
            if (zone->kreisTyp == KreisTyp::Randzone)
                edge += zone->flaeche;
        }
        EXPECT_NEAR(edge, 10, 1e-9);
        EXPECT_NEAR(laid, 12, 1e-9);
    }
}

TEST_F(RandzoneTest, SidesAndAreaFollowEachOther)
{
    addEdgeZone([](const FormDriver& form) {
        form.enter(Control::Laenge, "4");
        EXPECT_EQ(measures(form), "4.00 x 1.00 = 4.00");
        form.enter(Control::Tiefe, "0,75");
        form.press(Qt::Key_Tab);
        EXPECT_EQ(measures(form), "4.00 x 0.75 = 3.00");
        form.screenshot("randzone");
        form.enter(Control::Flaeche, "5");
        form.enter(Control::Laenge, "");
        EXPECT_EQ(measures(form), "0.00 x 0.00 = 5.00");
    });
}

TEST_F(RandzoneTest, MissingAndNegativeMeasuresAreRefused)
{
    EXPECT_FALSE(addEdgeZone([&](const FormDriver& form) {
        form.click(IDOK);
        EXPECT_TRUE(user.saw("Bitte geben Sie zunächst eine Fläche an."));
        for (const int control : {Control::Laenge, Control::Tiefe, Control::Flaeche}) {
            form.type(control, "-2");
            form.press(Qt::Key_Return);
            EXPECT_TRUE(form.widget().isVisible());
            form.enter(control, "2");
        }
        EXPECT_EQ(user.messages.count("Eingegebener Wert ist unzulässig"), 3);
    }));
    EXPECT_FALSE(projekt()->findNextElement(ElementTyp::KreisZone));
}

TEST_F(RandzoneTest, TheDrawingFillsTheFieldThatHasTheFocus)
{
    MeasuringCad cad;
    addEdgeZone([&](const FormDriver& form) {
        form.focus(Control::Laenge);
        form.press(Qt::Key_F9);
        EXPECT_EQ(form.focusId(), Control::Laenge) << "nothing was picked";

        cad.length = 1.5;
        cad.area = 4;
        form.press(Qt::Key_F9);
        form.click(Control::MassAusCad);
        EXPECT_EQ(measures(form), "1.50 x 1.50 = 2.25");
        form.focus(Control::Ausfuehrung);
        form.press(Qt::Key_F9);
        EXPECT_EQ(measures(form), "0.00 x 0.00 = 4.00");
    });
}

} // namespace
