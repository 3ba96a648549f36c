#include "circuits/editing/ZonenHinzufuegen.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"
#include "resources/forms/ModulFlaechenForm.h"
#include "ui/support/PageTest.h"

using ModulFlaechenForm::Control;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A ceiling of 20 m² on the module system.
class ModulFlaechenTest : public PageTest
{
protected:
    ModulFlaechenTest()
    {
        addManifold();
        designRoom(room);
    }

    void edit(const std::function<void(const FormDriver&)>& script)
    {
        onDialog(script);
        const CCommandScope scope;
        fuegeModulzonenHinzu(ceiling, kHeating);
    }

    static void add(const FormDriver& form, const CString& module, int count = 1)
    {
        form.choose(Control::Modul, module);
        form.type(Control::Anzahl, CString::number(count));
        form.click(Control::Uebernehmen);
    }

    static QStringList areas(const FormDriver& form)
    {
        return {form.text(Control::GesamtFlaeche), form.text(Control::BelegteFlaeche), form.text(Control::RestFlaeche)};
    }

    ZonenListe zones() const { return ceiling->children<CKreisZone>(); }
    QStringList modules() const
    {
        QStringList keys;
        for (const CKreisZone* zone : zones())
            keys << matGetRecordKey(zone->modulDatensatz);
        return keys;
    }

    Raum* room = addRoom("Büro", 5, 4, 400);
    RaumBauteil* ceiling = addSurface(room, RaumbauteilArt::Decke, moduleCeilingSystem());
};

TEST_F(ModulFlaechenTest, LengthAndWidthNarrowTheModulesDown)
{
    edit([](const FormDriver& form) {
        EXPECT_THAT(form.entries(Control::Verlegemuster), ElementsAre("Mäander"));
        EXPECT_THAT(form.entries(Control::Rasterabstand), ElementsAre("6.0"));
        EXPECT_THAT(form.entries(Control::Laenge), ElementsAre("*", "1000", "1500", "2000"));
        form.choose(Control::Breite, "1200");
        form.choose(Control::Laenge, "2000");
        EXPECT_THAT(form.entries(Control::Modul), ElementsAre("Deckenmodul 2000 x 1200 mm"));
        form.choose(Control::Laenge, "1500");
        EXPECT_THAT(form.entries(Control::Breite), ElementsAre("*", "600"));
        EXPECT_EQ(form.text(Control::Modul), "Deckenmodul 1500 x 600 mm");
        add(form, "1500", 0);
        EXPECT_THAT(form.entries(Control::Baum), IsEmpty());
    });
}

TEST_F(ModulFlaechenTest, ModulesBecomeConnectedZonesAndABlindPlateABlindArea)
{
    edit([](const FormDriver& form) {
        add(form, "1000 x 600", 2);
        add(form, "Blindplatte");
        EXPECT_THAT(form.entries(Control::Baum),
                    ElementsAre("01 Modul 1000x600 (90%)", "02 Modul 1000x600 (90%)", "03 Modul 1000x600 (0%)"));
        EXPECT_THAT(areas(form), ElementsAre("20.00", "1.80", "18.20"));
        form.screenshot("modulflaechen");
        form.click(IDOK);
    });
    ASSERT_EQ(zones().size(), 3u);
    const CKreisZone& first = *zones()[0];
    EXPECT_DOUBLE_EQ(first.flaeche, 0.6);
    EXPECT_NEAR(first.wirksameFlaeche, 0.54, 1e-6);
    EXPECT_EQ(first.moduleValues[0], 555);
    EXPECT_EQ(first.verlegemuster, Verlegemuster::Maeander);
    EXPECT_NE(first.getKreisEingang(), zones()[1]->getKreisEingang());
    EXPECT_EQ(zones()[2]->kreisTyp, KreisTyp::Blindflaeche);
    EXPECT_EQ(zones()[2]->getReferenz(), nullptr);
    berechneProjekt();
    EXPECT_GT(first.getGerundeteLeistung(kHeating), 0);

    edit([](const FormDriver& form) {
        EXPECT_THAT(areas(form), ElementsAre("20.00", "1.80", "18.20"));
        EXPECT_TRUE(form.isChecked(Control::Einzeln) && form.isChecked(Control::Direkt));
    });
}

TEST_F(ModulFlaechenTest, TheSeriesRunsInTheOrderThatIsShown)
{
    edit([](const FormDriver& form) {
        add(form, "1000 x 600");
        add(form, "2000 x 600");
        form.choose(Control::Baum, "01");
        add(form, "1500 x 600", 2);
        form.click(Control::InReihe);
        form.click(Control::Tichelmann);
        form.click(IDOK);
    });
    ASSERT_THAT(modules(), ElementsAre("M1000x600", "M1500x600", "M1500x600", "M2000x600"));
    EXPECT_EQ(zones()[1]->getReferenz()->getParent(), zones()[0]->getReferenz());
    EXPECT_TRUE(zones()[0]->getReferenz()->getParentOfType(ElementTyp::Tichelmann));

    const auto exchangeTheFirst = [](const FormDriver& form) {
        EXPECT_TRUE(form.isChecked(Control::InReihe) && form.isChecked(Control::Tichelmann));
        form.choose(Control::Baum, "01");
        add(form, "1000 x 1200", 2);
        form.click(Control::Entfernen);
        EXPECT_THAT(form.text(Control::Baum).toStdString(), testing::StartsWith("03 Modul 1500x600"));
        form.choose(Control::Baum, "01");
        form.click(Control::Entfernen);
        EXPECT_EQ(form.text(Control::BelegteFlaeche), "4.20");
    };
    const ZonenListe before = zones();
    projekt()->setModified(false);
    edit(exchangeTheFirst);
    EXPECT_EQ(zones(), before) << "cancelled";
    EXPECT_FALSE(projekt()->isModified());

    edit([&](const FormDriver& form) {
        exchangeTheFirst(form);
        form.click(IDOK);
    });
    EXPECT_THAT(modules(), ElementsAre("M1000x1200", "M1500x600", "M1500x600", "M2000x600"));
    saveAndReload(ceiling);
    EXPECT_EQ(zones()[1]->getReferenz()->getParent(), zones()[0]->getReferenz());
}

TEST_F(ModulFlaechenTest, ASystemWithoutSpacingsOffersNothing)
{
    moduleCeilingSystem()->raster.clear();
    edit([](const FormDriver& form) {
        EXPECT_THAT(form.entries(Control::Laenge) + form.entries(Control::Modul), IsEmpty());
        form.click(Control::Uebernehmen);
        form.click(Control::Entfernen);
        form.click(IDOK);
    });
    EXPECT_THAT(zones(), IsEmpty());
}

} // namespace
