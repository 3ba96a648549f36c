/*
 * Checks the manifold page: its grid of connections, the result text, the cabinet set, the order
 * of the rows, the assigned controls and the CAD commands. Circuits are added below the fixture's
 * manifold before the page is opened, since the grid is built from the manifold's children. Edits
 * go through the form or the grid and are checked with takeModified(), often again after reopen().
 * Where a step opens a choice or a dialog, its answer is prepared beforehand.
 */
#include "ui/pages/PageVerteiler.h"

#include "circuits/connections/Tichelmann.h"
#include "koravel/CadKeys.h"
#include "koravel/elements/HeizkoerperElement.h"
#include "module/support/MaterialList.h"
#include "resources/Befehl.h"
#include "resources/forms/RegelungWahlForm.h"
#include "resources/forms/VerteilerForm.h"
#include "support/EmptyCad.h"
#include "ui/pages/AnlageTest.h"

using testing::HasSubstr;
using VerteilerForm::Control;

namespace {

// Positions of the grid columns. Column 5 is not read by the tests, so the count starts again at 6
// and Valve is 10.
enum Column { Designation, Zone, Regelung, FeedLength, MassFlow, Length = 6, Loss, ValveLoss, TotalLoss, Valve };

class PageVerteilerTest : public AnlageTest
{
protected:
    HeatedRoom addCircuit(const CString& name) { return addHeatedRoom(name, 4, 3, 480, manifold); }

    /// The manifold's children with their numbers, as in "A1 B2"; a radiator is "H".
    CString order() const
    {
        // Walks through all children and not through the grid rows, because only there does the
        // place of a radiator between the circuits show.
        QStringList children;
        for (CProElement* child : manifold->children())
            children << (elementCast<CKreisEingang>(child) ? child->getTypName() + child->getNummer() : "H");
        return children.join(' ');
    }
};

TEST_F(PageVerteilerTest, ListsTheConnectionsWithTheirResults)
{
    manifold->setBezeichnung("Erdgeschoss");
    const HeatedRoom living = addCircuit("Wohnen");
    manifold->createChild<CHeizkoerperElement>();
    Raum* office = addRoom("Büro", 4, 3, 480);
    addZone(addSurface(office), manifold->createChild<CTichelmann>());
    designRoom(office);
    const HeatedRoom hall = addCircuit("Halle");
    // The hall's connection now feeds two circuits, its floor and the ring. This is why its length
    // appears further down as an average, marked with Ø.
    addZone(hall.floor, hall.connection, {.kind = KreisTyp::RingZuleitung, .area = 1});
    const FormDriver page = open(manifold);

    EXPECT_EQ(page.text(Control::Name), "1 Erdgeschoss");
    EXPECT_EQ(page.text(Control::SchrankSet), "Verteiler mit Voreinstellung im Unterputzschrank");
    EXPECT_EQ(page.text(Control::MaxAnschluesse), "12");
    EXPECT_EQ(page.text(Control::AnzahlHeizkoerper), "1");
    // The manifold has four children, but the radiator gets no row and is counted in a field of
    // its own.
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(grid().text(Zone, 0), living.room->getNummer() + " - A Wohnen");
    EXPECT_EQ(grid().text(Zone, 1), "<Tichelmann>");
    EXPECT_FALSE(grid().isEditable(FeedLength, 1));
    EXPECT_TRUE(grid().text(Length, 2).startsWith("Ø "));
    EXPECT_NEAR(number(MassFlow, 0), living.connection->heizFall.massenstrom, 0.05);
    // The three numbers are rounded for display, so their sum may be off by about one unit of the
    // last digit.
    EXPECT_NEAR(number(TotalLoss, 0), number(Loss, 0) + number(ValveLoss, 0), 0.11);
    EXPECT_THAT(results(), HasSubstr("Anzahl Heizkreise 5")); // the ring takes two outlets

    showCase(Modul::Kuehlen);
    EXPECT_EQ(parseNumber(form().text(Control::Vorlauf)), 16);
    EXPECT_THAT(results(), HasSubstr("gesamte Kühlleistung"));

    grid().click(Zone, 0);
    ASSERT_TRUE(trigger(Befehl::ZeigeElement));
    EXPECT_EQ(&window().selectedElement(), living.floor);
    // Jumping to the surface must keep the cooling case that was chosen on the page.
    EXPECT_EQ(getAktModulId(), Modul::Kuehlen);
}

TEST_F(PageVerteilerTest, FlowTemperatureAndFeedLengthChangeTheResultsAndAreSaved)
{
    CKreisEingang* connection = addCircuit("Wohnen").connection;
    const FormDriver page = open(manifold);
    // The pipe length without the feed is taken before the edit. Only the feed changes, so the new
    // total must be this length plus 12.5 m.
    const double pipe = connection->gesamtKreislaenge - connection->anbindelaenge;

    page.enter(Control::Vorlauf, "35");
    grid().enter(FeedLength, 0, "-3");
    // Neither entry counts as a change: 35 is the flow temperature already set, and a negative
    // feed length is refused.
    EXPECT_FALSE(takeModified());
    grid().enter(FeedLength, 0, "12,5");
    EXPECT_TRUE(takeModified());
    calculate();
    EXPECT_NEAR(number(Length, 0), pipe + 12.5, 0.05);

    page.enter(Control::Vorlauf, "38");
    EXPECT_TRUE(takeModified());
    reopen(manifold, connection);
    EXPECT_EQ(connection->heizFall.vorlaufTemperatur, 38);
    // The page edits the flow temperature of the heating case here. The one for cooling must stay
    // at 16.
    EXPECT_EQ(manifold->getVorlaufTemperaturKuehlen(), 16);
    EXPECT_EQ(number(FeedLength, 0), 12.5);
    EXPECT_THAT(results(), HasSubstr("Auslegungsvorlauftemp. 38"));
}

TEST_F(PageVerteilerTest, CabinetSetChangesValvesAndMaterial)
{
    addCircuit("Wohnen");
    addCircuit("Küche");
    const FormDriver page = open(manifold);

    // No choice is prepared, so the list is cancelled. It must have been shown, yet the project
    // stays unmodified.
    page.click(Control::SchrankSetWaehlen);
    EXPECT_EQ(user.lastChoice.caption, "Wählen Sie ein Verteiler-Schrank-Set");
    EXPECT_FALSE(takeModified());

    user.choices = {{"Modulverteiler mit Durchflussmessern"}};
    page.click(Control::SchrankSetWaehlen);
    EXPECT_TRUE(takeModified());
    reopen(manifold);
    EXPECT_EQ(form().text(Control::SchrankSet), "Modulverteiler mit Durchflussmessern");
    EXPECT_TRUE(grid().text(Valve, 0).endsWith("l/min"));
    // Each of the two circuits needs its own flow meter in the material list.
    EXPECT_EQ(makeMaterialList()["MODULDURCHFLUSS"], 2);
    screenshot("verteiler");
}

TEST_F(PageVerteilerTest, CancelledCabinetChoiceLeavesAnEmptyManifoldWithoutASet)
{
    referenceSystem();
    open(manifold).click(Control::SchrankSetWaehlen);
    // The list must have had entries, otherwise the missing set would not prove that cancelling
    // keeps the manifold as it was.
    EXPECT_FALSE(user.lastChoice.items.empty());
    EXPECT_EQ(manifoldData(manifold).material.m_quellSatz, nullptr);
}

TEST_F(PageVerteilerTest, ArrowsMoveAndRenumberTheMarkedRows)
{
    std::vector<CKreisEingang*> connections;
    for (const char* name : {"A", "B", "C", "D", "E"})
        connections.push_back(addCircuit(name).connection);
    // The radiator becomes the second child. It has no grid row, so rows 2 and 3 marked below are
    // still C and D.
    manifold->insertChild(createElement<CHeizkoerperElement>(), 1);
    const FormDriver page = open(manifold);

    page.click(Control::NachOben);
    EXPECT_FALSE(takeModified()) << "no row is marked";

    // The steps build on each other, each starting from the order the last one left. Moved rows
    // are numbered by their new position while the others keep their number, so duplicates may
    // arise: moving C and D to the end gives E5 C4 D5. Closing the gaps then numbers all rows in
    // sequence, E3 C4 D5. The radiator stays the second child throughout.
    const struct
    {
        int button;
        const char* order;
        int firstMarkedRow;
    } steps[] = {
        {Control::GanzNachUnten, "A1 H B2 E5 C4 D5", 3}, {Control::LueckenSchliessen, "A1 H B2 E3 C4 D5", 3},
        {Control::NachOben, "A1 H B2 C3 D4 E3", 2},      {Control::GanzNachOben, "C1 H D2 A1 B2 E3", 0},
        {Control::NachUnten, "A1 H C2 D3 B2 E3", 1},     {Control::LueckenSchliessen, "A1 H C2 D3 B4 E5", 1},
    };
    grid().mark(2, 3);
    for (const auto& step : steps) {
        page.click(step.button);
        EXPECT_EQ(order(), step.order);
        // The mark must travel with the rows, because the next click moves whatever is marked
        // then.
        EXPECT_EQ(grid().markedRows().first, step.firstMarkedRow) << step.order;
        EXPECT_EQ(grid().markedRows().count(), 2) << step.order;
        EXPECT_TRUE(takeModified()) << step.order;
    }

    CKreisEingang* second = connections[1];
    reopen(second, manifold);
    EXPECT_EQ(order(), "A1 H C2 D3 B4 E5");
    EXPECT_THAT(results(), HasSubstr("4/VA05")); // the radiator takes an outlet too
}

TEST_F(PageVerteilerTest, AssignsAControlToAllCircuitsOfTheRoom)
{
    const HeatedRoom living = addCircuit("Wohnen");
    // A second zone on the same floor gives the room two connections, so assigning a control to
    // one row has to change two.
    addZone(living.floor, manifold);
    addCircuit("Küche");
    CProElement* second = projekt()->getAnlagenWurzel()->createChild(ElementTyp::Regelung);
    second->setBezeichnung("Funk");
    open(manifold);
    const CString first = regelung()->getBezeichnung();

    onDialog([&](const FormDriver& dialog) {
        using RegelungWahlForm::Baum;
        const QStringList entries = dialog.entries(Baum);
        ASSERT_EQ(entries.size(), 3) << "the heat generator and its controls, without the strand";
        // The dialog starts on the control in use. The entries are indented by their depth in the
        // tree and text() is not, hence the trimming.
        EXPECT_EQ(dialog.text(Baum), entries[1].trimmed());
        screenshot("regelung-waehlen", &dialog.widget());
        // The first entry is the heat generator, which groups the controls and cannot be assigned
        // itself.
        dialog.choose(Baum, entries[0]);
        EXPECT_FALSE(dialog.isEnabled(IDOK));
        dialog.doubleClick(Baum, "Funk");
    });
    grid().clickButton(Regelung, 0);
    EXPECT_TRUE(takeModified());

    reopen(manifold, second);
    // Only row 0 was edited. Row 1 belongs to the same room and follows, while the kitchen keeps
    // the first control.
    EXPECT_EQ(grid().columnTexts(Regelung), (QStringList{second->getBezeichnung(), second->getBezeichnung(), first}));
}

TEST_F(PageVerteilerTest, CoolingManifoldHasNoCabinetAndCannotBeDrawn)
{
    const EmptyCad cad;
    open(manifold);
    EXPECT_TRUE(isEnabled(Befehl::VerteilerZeichnen));
    EXPECT_FALSE(isEnabled(Befehl::InCadLoeschen));
    // A stored CAD key means that the manifold exists in the drawing. Only then is there something
    // to delete, and drawing again offers a menu with a plain update.
    saveElementCADKey(manifold, "2F");
    EXPECT_TRUE(isEnabled(Befehl::InCadLoeschen));
    ASSERT_TRUE(trigger(Befehl::VerteilerZeichnen));
    ASSERT_EQ(user.lastMenu.size(), 2U);
    EXPECT_EQ(user.lastMenu[0].text, "Verteiler nur aktualisieren");

    // This kind of manifold has no cabinet set, so there is no limit on connections to show and no
    // set to choose.
    const FormDriver page = open(strang()->createChild<CKuehlverteilerElement>());
    EXPECT_EQ(page.text(Control::MaxAnschluesse), "");
    EXPECT_FALSE(page.isEnabled(Control::SchrankSetWaehlen));
    EXPECT_FALSE(isEnabled(Befehl::VerteilerZeichnen));
    EXPECT_FALSE(isEnabled(Befehl::Beschriften));
}

} // namespace
