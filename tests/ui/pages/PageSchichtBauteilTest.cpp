/*
 * Works the layer page, its internal variant and the whole window on sample build-ups, comparing
 * grid, result list and model after edits. A test may replace system, but has to do so before
 * openPage, which opens the page on it. Grid rows follow the layers from top to bottom, so adding
 * or dividing a layer shifts the rows underneath. Thicknesses are in metres and typed with a
 * decimal comma, while the page shows a dot. Looking through variants must leave the project
 * unmodified.
 */
#include "ui/pages/PageSchichtBauteil.h"

#include "circuits/zones/KreisZone.h"
#include "koravel/Baustoff.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "module/support/DesignTest.h"
#include "resources/forms/BauteilKopfForm.h"
#include "resources/forms/SchichtBauteilForm.h"
#include "resources/forms/SchichtBauteilInternForm.h"
#include "ui/pages/PageSchichtBauteilIntern.h"
#include "ui/pages/PageSchichtBauteilSpalten.h"
#include "ui/support/PageTest.h"
#include "ui/support/WindowTest.h"

using namespace testing;
using namespace SchichtSpalte;
using SchichtBauteilForm::Control;

namespace {

/// The rows of the reference system without further insulation.
enum Zeile { Estrich, Rohr, Tackerplatte, Rohdecke };

struct PageSchichtBauteilTest : PageTest
{
    // The member initialiser of system runs before this body, so datensatz can be read here
    // although system is declared further down.
    PageSchichtBauteilTest() { getHerstellerBaustoffGruppe(system->datensatz); }

    FormDriver openPage() { return open<CPageSchichtBauteil>(system); }
    double kennwert() const { return system->getRasterDaten(1).kennlinie[false][0]; }

    void waehleAlternative(int zeile, const CString& name)
    {
        user.menuKeys = {name};
        grid().clickButton(Bezeichnung, zeile);
    }

    CBauteilElementFHK* system = referenceSystem();
};

} // namespace

TEST_F(PageSchichtBauteilTest, ShowsTheLayersOfTheChosenInsulationAndChangesNothing)
{
    const FormDriver page = openPage();
    // The screed row includes the pipe nested in it: 0.0620 is 0.0450 of covering plus the 0.0170
    // pipe. That is why the pipe sits at level 1 and the result list shows 0.0450.
    EXPECT_THAT(grid().columnTexts(Dicke), ElementsAre("0.0620", "0.0170", "0.0300", "0.1800"));
    EXPECT_EQ(grid().level(Rohr), 1);
    EXPECT_EQ(grid().text(Breite, Rohr), "");
    EXPECT_THAT(results(), IsSupersetOf({"Dicke Überdeckung\t  0.0450 m", "R-Wert Gewinnseite (Heizfall)\t  0.1265"}));
    EXPECT_FALSE(page.isEnabled(Control::VorigeOption));

    page.choose(Control::DaemmVariante, "Erdreich");
    page.click(Control::NaechsteOption);
    page.click(Control::NaechsteOption);
    EXPECT_EQ(page.text(Control::DaemmOption), "e3");
    EXPECT_EQ(grid().rows(), 6);
    EXPECT_FALSE(page.isEnabled(Control::NaechsteOption));

    page.choose(Control::DaemmVariante, "Außenluft");
    EXPECT_EQ(page.text(Control::DaemmOption), "a1") << "it has no third option";
    EXPECT_TRUE(host.save());
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(PageSchichtBauteilTest, EntriesOutsideTheirRangeAreRefused)
{
    openPage();
    const struct
    {
        int spalte, zeile;
        const char *eingabe, *bereich;
    } faelle[] = {
        {Dicke, Estrich, "0,0449", "(0.045...0.120) !"},
        {Dicke, Rohdecke, "0,0005", "(0.001...10)"},
        {Lambda, Rohdecke, "1001", "(0...1000)"},
    };
    for (const auto& fall : faelle) {
        grid().enter(fall.spalte, fall.zeile, fall.eingabe);
        // value(0) yields an empty string if no message came, so a missing refusal fails the
        // comparison instead of indexing an empty list.
        EXPECT_EQ(user.messages.value(0), CString("Eingegebener Wert ist unzulässig ") + fall.bereich);
        user.messages.clear();
    }
    EXPECT_FALSE(projekt()->isModified());
    EXPECT_FALSE(grid().isEditable(Dicke, Tackerplatte));

    // 0.04496 is just under the limit of 0.045 but equals it at the four decimals the grid shows,
    // so it is accepted where 0.0449 was refused. The value is kept unrounded: 0.04496 minus the
    // 0.017 pipe gives 0.02796 of covering.
    grid().enter(Dicke, Estrich, "0,04496");
    EXPECT_NEAR(system->aufbau.ueberdeckung.dicke, 0.02796, 1e-12);
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(PageSchichtBauteilTest, AlternativesBringTheirPipeDataLimitsAndAdditives)
{
    const FormDriver page = openPage();
    user.choices = {{"Schnellabbinder"}};
    page.click(Control::EstrichZusatzmittel);
    EXPECT_TRUE(system->estrichZusatz.find(matFindRecord("SCHNELLABBINDER")));

    // A 14 mm pipe with 2 mm walls leaves 14 - 2 * 2 = 10 mm inside. The additive belongs to the
    // screed, so changing the pipe must keep it.
    waehleAlternative(Rohr, "PE-RT-Rohr 14 x 2");
    EXPECT_EQ(system->getRohrInnendurchmesser(false), 10);
    EXPECT_EQ(grid().text(Dicke, Rohr), "0.0140");
    EXPECT_TRUE(host.save());
    EXPECT_EQ(system->getName(), "Tackersystem PE-RT-Rohr 14 x 2");
    EXPECT_FALSE(system->estrichZusatz.empty());

    const double mitZement = kennwert();
    waehleAlternative(Estrich, "Calciumsulfat-Fließestrich");
    EXPECT_GT(kennwert(), mitZement);
    EXPECT_EQ(system->maxVorlaufHeizen, 50);
    EXPECT_TRUE(system->estrichZusatz.empty());
    EXPECT_FALSE(page.isEnabled(Control::EstrichZusatzmittel));
}

TEST_F(PageSchichtBauteilTest, ScreedChosenByItsMaterialNumberBringsItsLimitToo)
{
    openPage();
    // The number of the first alternative is typed into the material column, which bypasses the
    // menu; the limit must still follow the screed, here 50 and then 55 for cement screed.
    const int id = system->getSchicht(Estrich, 0, 0)->alternativen.at(0).baustoffElementId;
    grid().enter(BaustoffNr, Estrich, findElementById<CHtBaustoff>(id)->getBaustoffNummer());
    EXPECT_EQ(system->maxVorlaufHeizen, 50);

    waehleAlternative(Estrich, "Zementestrich");
    EXPECT_EQ(system->maxVorlaufHeizen, 55);
}

TEST_F(PageSchichtBauteilTest, PipeStaysInsideItsSlab)
{
    constexpr int kRohrZeile = 3;
    system = sampleSystem("BKT", "BKTDECKE", "PEX20x2", BauteilArt::Decke);
    openPage();
    // Positions are in metres, so 60 lies far above the upper limit of 0.230, while 0,06 is the
    // same place read as 60 mm.
    grid().enter(Hoehenlage, kRohrZeile, "60");
    EXPECT_TRUE(user.saw("Eingegebener Wert ist unzulässig (0.000...0.230) !"));
    grid().enter(Hoehenlage, kRohrZeile, "0,06");
    EXPECT_THAT(results(), Contains("Dicke Überdeckung\t  0.0700 m"));
}

TEST_F(PageSchichtBauteilTest, CoveringStaysTheFirstLayer)
{
    system = sampleSystem("TROCKEN", "TROCKENPARKETT", "MV16x2");
    const FormDriver page = openPage();
    grid().click(Bezeichnung, 0);
    EXPECT_FALSE(page.isEnabled(SchichtControl::NachUnten));
    // The new layer becomes the current one directly beneath the covering. It may move down but
    // not up, which would push the covering off first place.
    page.click(SchichtControl::Neu);
    EXPECT_FALSE(page.isEnabled(SchichtControl::NachOben));
    EXPECT_TRUE(page.isEnabled(SchichtControl::NachUnten));
}

TEST_F(PageSchichtBauteilTest, DividedAirLayerKeepsItsResistance)
{
    constexpr int kHohlraum = 1;
    system = moduleCeilingSystem();
    const FormDriver page = openPage();
    const double vorher = system->getDaemmOptionWert(DaemmFall::Gleichartig, 0, false);
    grid().click(Bezeichnung, kHohlraum);
    page.click(SchichtControl::Unterteilen);
    EXPECT_EQ(grid().level(kHohlraum + 1), 1);
    EXPECT_NEAR(system->getDaemmOptionWert(DaemmFall::Gleichartig, 0, false), vorher, 1e-12);
}

TEST_F(PageSchichtBauteilTest, LayersAreAddedMovedDividedAndDeleted)
{
    const FormDriver page = openPage();
    const double vorher = system->getDaemmOptionWert(DaemmFall::Erdreich, 1, false);

    grid().click(Bezeichnung, Rohdecke);
    page.click(SchichtControl::Neu);
    // The new layer starts below the raw slab and one step up exchanges the two, so it now has
    // index Rohdecke and the slab has moved to the next row.
    page.click(SchichtControl::NachOben);
    const int neu = Rohdecke;
    EXPECT_EQ(grid().current().row, neu);
    grid().enter(Bezeichnung, neu, "Kork");
    grid().enter(Lambda, neu, "0,05");
    // No thickness is entered: the rise of 0.2 is the new layer's initial 0.01 m divided by 0.05.
    EXPECT_NEAR(system->getDaemmOptionWert(DaemmFall::Erdreich, 1, false), vorher + 0.2, 1e-12);

    grid().click(Bezeichnung, neu);
    page.click(SchichtControl::AlsBaustoff);
    ASSERT_TRUE(findBaustoffByNummer(grid().text(BaustoffNr, neu)));
    // Any dot in the displayed number is turned into a comma here, and further down the number is
    // typed as shown, so both spellings must find the material.
    grid().enter(BaustoffNr, neu + 1, grid().text(BaustoffNr, neu).replace('.', ','));
    EXPECT_EQ(grid().text(Bezeichnung, neu + 1), "Kork");
    EXPECT_EQ(grid().current().col, Dicke);
    grid().click(BaustoffNr, neu + 1);
    page.typeText(grid().text(BaustoffNr, neu));
    page.press(Qt::Key_Tab);
    EXPECT_EQ(grid().current(), (CellPosition{Dicke, neu + 1})) << "the thickness follows the material, also by Tab";

    user.menuKeys = {CString::number(SchichtControl::Unterteilen)};
    grid().rightClick(Bezeichnung, neu);
    EXPECT_EQ(grid().text(Bezeichnung, neu), "Zusammengesetzte Schicht mit horizontaler Unterteilung");
    EXPECT_EQ(grid().rows(), 7);

    saveAndReload(system);
    openPage();
    // The marked range runs from the screed to the composite layer, but deletion skips the layers
    // of the system itself. The composite goes together with its two parts, 7 - 3 = 4.
    grid().mark(Estrich, neu, Bezeichnung);
    this->page().press(Qt::Key_F6);
    EXPECT_EQ(grid().rows(), 4) << "the system's own layers stay";
}

TEST_F(PageSchichtBauteilTest, OptionKeepsItsLastLayer)
{
    const FormDriver page = openPage();
    page.choose(Control::DaemmVariante, "Erdreich");
    page.click(Control::NaechsteOption);
    // The second option has a single layer of its own, right under the Tackerplatte. It can
    // neither rise into the system's layers nor be deleted, which would leave the option empty.
    grid().click(Bezeichnung, Tackerplatte + 1);
    EXPECT_FALSE(page.isEnabled(SchichtControl::NachOben));
    page.click(SchichtControl::Loeschen);
    EXPECT_TRUE(user.saw("kann nicht gelöscht werden"));
    EXPECT_EQ(grid().rows(), 5);
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(PageSchichtBauteilTest, NumberMustBeFreeAndTheBuildUpUnused)
{
    sampleSystem("NASS", "NOPPE30", "MV16x2");
    const FormDriver page = openPage();
    page.enter(BauteilKopfForm::Nummer, "2");
    EXPECT_THAT(user.messages, ElementsAre("Ein Bauteil mit dieser Nummer ist schon vorhanden"));
    EXPECT_EQ(page.focusId(), BauteilKopfForm::Nummer);

    page.enter(BauteilKopfForm::Nummer, "7");
    page.enter(BauteilKopfForm::Name, "Erdgeschoss");
    EXPECT_EQ(system->getBezeichnung() + system->getName(), "FBH07Erdgeschoss");
    EXPECT_TRUE(projekt()->isModified());

    // From here on a room uses the build-up, so its number is locked and the field returns to 7.
    addHeatedRoom();
    page.enter(BauteilKopfForm::Nummer, "8");
    EXPECT_TRUE(user.saw("kann nicht umnummeriert werden"));
    EXPECT_EQ(page.text(BauteilKopfForm::Nummer), "7");
}

TEST_F(PageSchichtBauteilTest, InternalPageListsTheCoefficientsOfTheChosenSpacing)
{
    using Intern = SchichtBauteilInternForm::Control;
    const FormDriver page = open<CPageSchichtBauteilIntern>(system);
    user.menuKeys = {"1"};
    page.click(Intern::Teilung);
    EXPECT_EQ(page.text(Intern::Teilung), "100 mm");
    EXPECT_THAT(results(), IsSupersetOf({"Kennlinie \t  6.4735", "a_T_Nass \t  1.2300", "m_D_Nass \t -0.7500"}));

    page.click(Intern::Kuehlfall);
    EXPECT_THAT(results(), IsSupersetOf({"Kennlinie \t  4.4929", "a_T_Nass \t  1.2300"}));
    // A second click switches cooling off again, so the covering entered below is tried against
    // the first set of figures, where 6.4735 falls to 3.7656.
    page.click(Intern::Kuehlfall);

    page.type(Intern::Belag, "0,1");
    page.press(Qt::Key_Return);
    EXPECT_EQ(page.focusId(), Intern::Korrektur1);
    EXPECT_THAT(results(), IsSupersetOf({"Kennlinie \t  3.7656", "a_T_Nass \t  1.1560"}));
    EXPECT_TRUE(projekt()->isModified());
}

using AufbauSeiten = WindowTest;

TEST_F(AufbauSeiten, ThickerScreedShowsInTheDesignAndSurvivesSaving)
{
    CKreisZone* zone = addHeatedRoom().zone;
    CBauteilElementFHK* system = referenceSystem();
    ASSERT_TRUE(trigger("calculate"));
    const double vorher = zone->heizFall.kH;
    // Kept so that the later assertion can rule out a different index as the cause: the drop of kH
    // by more than 3 % then comes from the thicker screed.
    const int raster = zone->systemIndex;

    refresh();
    ASSERT_TRUE(select(system));
    GridDriver(FormDriver(*page()->widget())).enter(Dicke, Estrich, "0,09");
    EXPECT_THAT(resultText().toStdString(), HasSubstr("0.0730"));

    saveAndReload(zone);
    ASSERT_TRUE(trigger("calculate"));
    ASSERT_EQ(zone->systemIndex, raster);
    EXPECT_LT(zone->heizFall.kH, 0.97 * vorher);
}

TEST_F(AufbauSeiten, EveryKindOfBuildUpShowsItsPagesUnchanged)
{
    // The mode is set before the restart so that the new window offers the internal parameter tab
    // visited below.
    getHtGlobalData()->internerModus = true;
    restart();
    const std::pair<CString, CBauteilElementFHK*> systeme[] = {
        {"nass", referenceSystem()},
        {"trocken", sampleSystem("TROCKEN", "TROCKEN30", "MV16x2")},
        {"wand", sampleSystem("WAND", "WANDPUTZ", "PERT12", BauteilArt::Wand)},
        {"betonkern", sampleSystem("BKT", "BKTDECKE", "PEX20x2", BauteilArt::Decke)},
    };
    getHerstellerBaustoffGruppe(referenceSystem()->datensatz);
    refresh();
    // Building the samples and fetching the material group may have changed the project; clearing
    // the flag here makes the final check cover the page visits alone.
    projekt()->setModified(false);

    for (const auto& [name, system] : systeme) {
        ASSERT_TRUE(select(system));
        ASSERT_TRUE(showTab("Systembauteil Flächentemperierung") && page<CPageSchichtBauteil>());
        FormDriver::clickAt(*control(SchichtControl::Bild), control(SchichtControl::Bild)->rect().center());
        EXPECT_GE(GridDriver(FormDriver(*page()->widget())).current().row, 0)
            << "a click in the picture selects a layer";
        screenshot("schichtaufbau-" + name);
        ASSERT_TRUE(showTab("Systemparameter"));
        screenshot("systemparameter-" + name);
        ASSERT_TRUE(showTab("Interne Systemparameter"));
        screenshot("interne-parameter-" + name);
    }
    EXPECT_FALSE(projekt()->isModified());
}
