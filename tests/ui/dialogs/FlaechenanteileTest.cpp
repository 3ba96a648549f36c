#include "model/catalogue/Flaechenanteile.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"
#include "resources/forms/FlaechenanteileForm.h"
#include "ui/dialogs/DlgFlaechenanteile.h"
#include "ui/support/PageTest.h"

using FlaechenanteileForm::Control;
using testing::ElementsAre;

namespace {

constexpr int kMenge = 2;
constexpr int kFlaeche = 4;

/// 10 m² of the dry system at 125 mm: 1 m² of elements and 7.2 lamellae for each m², or else 1.4 straight plates of
/// 1000 x 620 mm and 0.7 head plates of 620 x 310 mm.
class FlaechenanteileTest : public PageTest
{
protected:
    FlaechenanteileTest() { loadFlaechenanteile(system, list, true, kSpacing, kArea); }

    void edit(const std::function<void(const FormDriver&, const GridDriver&)>& script)
    {
        onDialog([&](const FormDriver& form) { script(form, GridDriver(form)); });
        editFlaechenanteile(system, list, kSpacing, kArea);
    }

    static constexpr double kSpacing = 125;
    static constexpr AnteilFlaeche kArea{.flaeche = 10, .kreise = 1};
    const CBauteilElementFHK* system = sampleSystem("TROCKEN", "TROCKEN30", "MV16x2");
    CMatArtikelListe list;
};

TEST_F(FlaechenanteileTest, AnotherPlateTypeBringsItsArticlesAndSumsTheirArea)
{
    edit([](const FormDriver& form, const GridDriver& grid) {
        EXPECT_THAT(form.entries(Control::Plattentyp),
                    ElementsAre("Elemente und lose Lamellen", "Platten mit aufgeklebten Lamellen"));
        EXPECT_THAT(grid.columnTexts(kMenge), ElementsAre("10.00", "72.00", "", ""));
        EXPECT_THAT(grid.columnTexts(kFlaeche), ElementsAre("10.00", "0.00", "10.00", "10.00"));

        form.choose(Control::Plattentyp, "aufgeklebten");
        EXPECT_THAT(grid.columnTexts(kFlaeche), ElementsAre("8.68", "1.35", "10.03", "10.00"));
        grid.enter(kMenge, 0, "15");
        EXPECT_EQ(grid.text(kFlaeche, 2), "10.65");
        form.screenshot("flaechenanteile");
        grid.click(kMenge, 2);
        EXPECT_LT(grid.current().row, 2);
        form.click(IDOK);
    });
    EXPECT_EQ(matGetLinkKey(list.m_quellSatz), "FERTIGPLATTEN");
    EXPECT_TRUE(list.m_vonHand);

    loadFlaechenanteile(system, list, false, kSpacing, kArea);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].record, matFindRecord("GERADEPLATTE"));
    EXPECT_EQ(list[0].menge, 15) << "the next calculation keeps what was entered";
}

TEST_F(FlaechenanteileTest, QuantitiesThatDepartFromTheCatalogueAreMarked)
{
    const CMatArtikelListe before = list;
    edit([](const FormDriver&, const GridDriver& grid) {
        const std::tuple<const char*, const char*, bool> entries[] = {
            {"10,004", "10.00", false}, {"10.02", "10.02", true}, {"-1", "10.02", true},
            {"viele", "10.02", true},   {"", "10.00", false},     {"3", "3.00", true}};
        for (const auto& [entry, shown, marked] : entries) {
            grid.enter(kMenge, 0, entry);
            EXPECT_EQ(grid.text(kMenge, 0), shown) << entry;
            EXPECT_EQ(grid.isUserFixed(kMenge, 0), marked) << entry;
            EXPECT_EQ(grid.isUserFixed(kFlaeche, 0), marked) << entry;
        }
    });
    EXPECT_EQ(list, before) << "cancelled";
}

TEST_F(FlaechenanteileTest, TheFormerPlateTypeBringsBackTheFormerQuantities)
{
    list[1].menge = 80;
    list.m_vonHand = true;
    const CMatArtikelListe before = list;
    edit([](const FormDriver& form, const GridDriver&) {
        form.choose(Control::Plattentyp, "aufgeklebten");
        form.choose(Control::Plattentyp, "lose");
        form.click(IDOK);
    });
    EXPECT_EQ(list, before);
}

TEST_F(FlaechenanteileTest, WithoutRowsForTheSpacingAPlateTypeBringsNoArticles)
{
    onDialog([](const FormDriver& form) {
        form.choose(Control::Plattentyp, "aufgeklebten");
        EXPECT_THAT(GridDriver(form).columnTexts(kFlaeche), ElementsAre("0.00", "10.00"));
    });
    EXPECT_FALSE(CDlgFlaechenanteile::runDialog(system->getTabelle("Flaechenanteile"), 0, list, kArea));
}

} // namespace
