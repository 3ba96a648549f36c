#include "module/support/DesignTest.h"
#include "resources/forms/DaemmungForm.h"
#include "ui/support/MeasuringCad.h"
#include "ui/support/PageTest.h"

#include <QClipboard>
#include <QGuiApplication>

using DaemmungForm::Control;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DaemmungTest : public PageTest
{
protected:
    bool choose(const std::function<void(const FormDriver&)>& script)
    {
        onDialog(script);
        return system.chooseDaemmung(floor);
    }

    /// Leaves the system one option, for an unheated room.
    void keepOneOption(const CString& text)
    {
        system.schichtaufbau = std::make_unique<CHtSchicht>();
        system.daemmFallBilder = QStringList{"BILD_U00;" + text};
        system.daemmung.einlesen(system);
    }

    CBauteilElementFHK& system = *referenceSystem();
    CElexFKHRaumbauteil& floor = surfaceData(addSurface(addRoom("Wohnen")));
};

TEST_F(DaemmungTest, StepsThroughTheOptionsOfACaseAndStoresTheChoice)
{
    EXPECT_TRUE(choose([](const FormDriver& form) {
        EXPECT_EQ(form.text(Control::Option), "Dämmung Option g1");
        EXPECT_FALSE(form.isEnabled(Control::Zurueck) || form.isEnabled(Control::BildNachCad));
        form.click(Control::Erdreich);
        EXPECT_EQ(form.picture(Control::Bild), "EPS 20 mm.svg");
        const double thin = toDouble(form.text(Control::WertHeizen));

        form.focus(Control::Weiter);
        form.press(Qt::Key_Space);
        EXPECT_EQ(form.picture(Control::Bild), "EPS 80 mm.svg");
        EXPECT_NEAR(toDouble(form.text(Control::WertHeizen)) - thin, 0.060 / 0.035, 0.001);
        form.press(Qt::Key_Space);
        EXPECT_EQ(form.text(Control::Option), "Dämmung Option e3");
        EXPECT_FALSE(form.isEnabled(Control::Weiter));
        EXPECT_EQ(form.focusId(), Control::Zurueck);
        form.screenshot("daemmung");

        form.click(Control::Aussenluft);
        EXPECT_EQ(form.text(Control::Option), "Dämmung Option a2") << "the case has only two";
        form.click(IDOK);
    }));
    EXPECT_EQ(floor.getDaemmungText(false), "a2");

    EXPECT_FALSE(choose([](const FormDriver& form) {
        EXPECT_EQ(form.picture(Control::Bild), "PUR 50 mm.svg");
        form.click(Control::Gleichartig);
    }));
    EXPECT_EQ(floor.getDaemmungText(false), "a2");
}

TEST_F(DaemmungTest, CasesWithoutOptionsCannotBeChosen)
{
    floor.setDaemmung(DaemmFall::Erdreich, 2);
    keepOneOption("EPS 20 mm");
    choose([](const FormDriver& form) {
        EXPECT_TRUE(form.isChecked(Control::Unbeheizt));
        for (const int control : {Control::Gleichartig, Control::Erdreich, Control::Zurueck, Control::Weiter})
            EXPECT_FALSE(form.isEnabled(control)) << control;
        form.click(IDOK);
    });
    EXPECT_EQ(floor.getDaemmungText(false), "u1");

    system.daemmung = {};
    EXPECT_FALSE(system.chooseDaemmung(floor));
    EXPECT_THAT(user.messages, ElementsAre("Dämmungstabelle ist nicht vorhanden."));
}

TEST_F(DaemmungTest, OnlyFilesOfTheCatalogueGoToTheDrawing)
{
    const auto exportBoth = [](const FormDriver& form) {
        form.click(Control::ZeichnungNachCad);
        form.click(Control::BildNachCad);
    };
    MeasuringCad cad;
    QGuiApplication::clipboard()->clear();
    choose(exportBoth);
    EXPECT_THAT(cad.received, ElementsAre("Ohne Zusatzdämmung.dxf", "_.pasteclip"));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // Each of these texts of a project leads to an existing file, by way of the folder above.
    cad.received.clear();
    for (const char* text : {"../Bilder/EPS 20 mm", "../Support/EPS 20 mm"}) {
        keepOneOption(text);
        choose(exportBoth);
    }
    EXPECT_THAT(cad.received, IsEmpty());
    EXPECT_TRUE(user.saw("Supportdatei <../Support/EPS 20 mm.dwg> ist nicht vorhanden"));
}

} // namespace
