/*
 * Plays through the design of one room on its page, once for heating and once for cooling.
 * Surfaces, zones, modules and a feed line come in through the menu and its dialogs, are edited in
 * the grid and are deleted again. After a change the shown rows are compared with those after a
 * full calculation, so that partial updates cannot drift away from it. A last test covers a
 * project that has no system yet.
 */
#include "RaumPageTest.h"

#include "resources/forms/ModulFlaechenForm.h"
#include "resources/forms/RandzoneForm.h"
#include "resources/forms/ZuleitungForm.h"

#include <QScrollBar>
#include <QTableView>

using namespace RaumSpalte;
using testing::ElementsAre;

/// A planner's work on one room of 5 m × 4 m, in heating and in cooling.
class PageRaumAuslegung : public RaumPageTest, public testing::WithParamInterface<bool>
{
protected:
    // The systems are made before the room is opened, so that the menu can offer them. The case is
    // chosen and cooling switched on first as well, since the page shows the room for the current
    // case.
    void SetUp() override
    {
        referenceSystem();
        sampleSystem("WAND", "WANDPUTZ", "PERT12", BauteilArt::Wand);
        moduleCeilingSystem();
        room = addRoom("Wohnen", 5, 4, 1500);
        showCase(modulCode(cooling));
        if (cooling)
            switchOnCooling(room, 900);
        open(room);
    }

    // Adds a floor with an edge zone of 4 m² and a main zone. The dialog handler is set first
    // because the menu opens the dialog.
    void addFloorWithEdgeZone()
    {
        onDialog([](const FormDriver& dialog) {
            dialog.enter(RandzoneForm::Flaeche, "4");
            dialog.click(IDOK);
        });
        add(0, {"RB-FB", "A-RZ"});
    }

    void addCeilingWithModules()
    {
        onDialog([](const FormDriver& dialog) {
            dialog.enter(ModulFlaechenForm::Anzahl, "2");
            // The number of modules is applied before the dialog is closed.
            dialog.click(ModulFlaechenForm::Uebernehmen);
            dialog.click(IDOK);
        });
        add(0, {"RB-DE", "A-AZ"});
    }

    void addFeedLine()
    {
        onDialog([](const FormDriver& dialog) {
            // Chooses the last entry of the tree. Entries are indented by their level, so the text
            // is trimmed.
            dialog.choose(ZuleitungForm::GeschossBaum, dialog.entries(ZuleitungForm::GeschossBaum).last().trimmed());
            dialog.enter(ZuleitungForm::Laenge, "3");
            dialog.click(IDOK);
        });
        add(0, {"H-ZU"});
    }

    // First row of this kind, or -1 if there is none.
    int rowOf(const CString& kind) const { return static_cast<int>(grid().columnTexts(Typ).indexOf(kind)); }

    QStringList allRows() const
    {
        QStringList rows;
        for (int row = 0; row < grid().rows(); ++row)
            rows << grid().rowText(row);
        return rows;
    }

    /// What the page shows after a change is what a calculation of the whole project finds.
    void expectCurrentResults()
    {
        // Taken before the calculation, which may rewrite the rows.
        const QStringList shown = allRows();
        ASSERT_TRUE(trigger("calculate"));
        EXPECT_EQ(allRows(), shown);
    }

    // Set while the fixture is constructed, so SetUp can already rely on it.
    const bool cooling = GetParam();
    Raum* room = nullptr;
};

TEST_P(PageRaumAuslegung, SurfacesAndZonesAreAddedByTheMenuAndDeletedByKey)
{
    EXPECT_EQ(form().text(RaumForm::SollLeistungTitel),
              cooling ? "Phi-Soll Flächenkühlung" : "Phi-Soll Flächenheizung");
    EXPECT_EQ(form().isEnabled(RaumForm::LeistungHeizkoerper), !cooling);
    addFloorWithEdgeZone();
    addFeedLine();
    add(0, {"H-BF"});
    grid().enter(Flaeche, rowOf("BF"), "1,5");
    add(0, {"RB-IW", "A-AZ"});
    addCeilingWithModules();

    for (const char* kind : {"FB", "R", "A", "Z", "BF", "IW", "DE"})
        EXPECT_GE(rowOf(kind), 0) << kind;
    // The ceiling comes last and has two rows below it, which makes three rows from its own to the
    // end.
    EXPECT_EQ(grid().rows() - rowOf("DE"), 3);
    EXPECT_FALSE(grid().isEditable(Flaeche, rowOf("DE") + 1));
    double floorZones = 0;
    // Adds up the rows between the floor and the inner wall. The zones share 5 m × 4 m = 20 m²
    // without gap or overlap; the tolerance covers rounded display values.
    for (int row = 1; row < rowOf("IW"); ++row)
        floorZones += number(Flaeche, row);
    EXPECT_NEAR(floorZones, 20, 0.02);
    expectCurrentResults();

    grid().click(Abstand, rowOf("A"));
    screenshot(cooling ? "raum-kuehlen" : "raum-heizen");
    EXPECT_EQ(control<QTableView>(kGridControl)->horizontalScrollBar()->maximum(), 0) << "all columns fit";

    // Without wall and ceiling the floor has to carry the whole load again.
    deleteRows(rowOf("IW"), grid().rows() - 1);
    EXPECT_EQ(grid().text(Leistung, 0), cooling ? "900" : "1500");
    expectCurrentResults();
    // Deleting the surface takes its zones and their circuits along, so the project is left
    // without circuits.
    deleteRows(0, 0);
    EXPECT_EQ(grid().rows(), 0);
    EXPECT_THAT(projekt()->descendants(ElementTyp::KreisEingang), testing::IsEmpty());
}

TEST_P(PageRaumAuslegung, ResultsFollowEveryChangeInTheGrid)
{
    form().enter(RaumForm::BereinigteLast, cooling ? "150" : "300");
    add(0, {"RB-FB"});
    grid().enter(Flaeche, 0, "10");
    grid().enter(Belag, 0, "0.1");
    add(0, {"A-AZ"});
    ASSERT_THAT(grid().columnTexts(Typ), ElementsAre("FB", "A"));

    pick(Abstand, 1, CString::number(referenceSystem()->findRasterZuAbstand(100)));
    // 10 m² at a spacing of 100 mm need 10 / 0.1 = 100 m of pipe.
    EXPECT_EQ(grid().text(Rohrlaenge, 1), "100 / 100");
    expectCurrentResults();

    // m = Q / (c σ)
    grid().enter(Spreizung, 1, "4");
    const double output = number(LeistungInnen, 1);
    // The water carries the output to both sides. 300 W in all at 4 K would give 300 · 3600 /
    // (4190 · 4) = 64 kg/h.
    EXPECT_NEAR(number(Massenstrom, 1), (output + number(LeistungAussen, 1)) * 3600 / (4190 * 4), 1);
    expectCurrentResults();

    grid().enter(Belag, 0, "0,15");
    // A covering of higher resistance, 0.15 instead of 0.1, lets less heat through.
    EXPECT_LT(number(LeistungInnen, 1), output);
    EXPECT_EQ(form().text(RaumForm::IstLeistung), grid().text(LeistungInnen, 1));
    expectCurrentResults();

    const double loss = number(LeistungAussen, 1);
    grid().enter(Daemmung, 0, "a1");
    // The insulation entry also sets the temperature on the far side, which differs between the
    // two cases.
    EXPECT_EQ(number(Gegentemperatur, 0), cooling ? 32 : -12);
    EXPECT_NE(number(LeistungAussen, 1), loss);
    expectCurrentResults();

    const double before = number(LeistungInnen, 1);
    addManifold(32, 18);
    // Naming the manifold is enough; the page adds the circuit number and shows "1.2-01".
    grid().enter(System, 1, "1.2");
    EXPECT_EQ(grid().text(System, 1), "1.2-01");
    EXPECT_LT(number(LeistungInnen, 1), before);
    expectCurrentResults();
}

// Runs the tests above twice and names the runs by case, so that a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Fall, PageRaumAuslegung, testing::Bool(),
                         [](const auto& info) { return info.param ? "Kuehlen" : "Heizen"; });

TEST_F(RaumPageTest, WithoutASystemTheMenuLeadsToThePreSelection)
{
    open(addRoom("Wohnen"));
    // The command leads to the pre-selection dialog; closing it without a system leaves the
    // project as it was.
    expectNoChange([&] { trigger(Befehl::NeueKreise); });
    EXPECT_TRUE(user.saw("Es sind keine geeigneten Heizsysteme vorhanden."));
    EXPECT_THAT(user.dialogTitles, ElementsAre("Systemvorauswahl"));
    EXPECT_TRUE(isOffered(Befehl::Optimieren));
    EXPECT_FALSE(isEnabled(Befehl::Optimieren));
    screenshot("raum-leer");
}
