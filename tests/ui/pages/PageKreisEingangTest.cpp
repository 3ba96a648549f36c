/*
 * Tests the page of a circuit's connection to its manifold: the zones in flow order, fixed pipe
 * lengths, the room with the thermostat, and the circuit's name and number. The fixture builds one
 * designed living room, and addRoomBehind chains further rooms onto its zone so that one circuit
 * serves several. Tests reopen the page or select another element in between to tell what was
 * stored from what is merely displayed. The last test covers the page of a zone's reference
 * element.
 */
#include "ui/pages/PageKreisEingang.h"

#include "circuits/connections/Tichelmann.h"
#include "circuits/hydraulics/ModulDruckverlust.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/CadKeys.h"
#include "resources/Befehl.h"
#include "resources/forms/KreisEingangForm.h"
#include "support/EmptyCad.h"
#include "ui/pages/AnlageTest.h"

using KreisEingangForm::Control;
using testing::HasSubstr;

namespace {

// Used as column indexes, so the order has to match the grid.
enum Column { Place, Remark, Area, Length };

/// A living room of 12 m² at a spacing of 150 mm, which makes 80 m of pipe.
class PageKreisEingangTest : public AnlageTest
{
protected:
    // The members below are initialised before this body runs, so the room already has its zone
    // when it is designed.
    PageKreisEingangTest() { designRoom(living); }

    /// A room whose zone is fed through the living room's.
    CKreisZone* addRoomBehind(const CString& name)
    {
        Raum* room = addRoom(name, 2, 1, 80);
        // Passing the living room's zone instead of the manifold is what puts the new zone into
        // the same circuit. The room is designed afterwards to give it pipe, without which it
        // would not be listed.
        CKreisZone* behind = addZone(addSurface(room), zone, {.spacing = 100});
        designRoom(room);
        return behind;
    }

    // The initialisers build on one another: surface and zone need the room, and the connection
    // comes from the zone. Keep this order.
    Raum* living = addRoom("Wohnen", 4, 3, 480);
    CKreisZone* zone = addZone(addSurface(living), manifold, {.spacing = 150});
    CKreisEingang* connection = zone->getKreisEingang();
};

TEST_F(PageKreisEingangTest, ListsTheZonesInFlowOrderAndLeadsToThem)
{
    addRoomBehind("Flur");
    CKreisZone* store = addRoomBehind("Abstellraum");
    open(connection);

    ASSERT_EQ(grid().rows(), 4);
    // The first zone appears twice, as flow and as return, and the two rooms behind it stand in
    // between, one level deeper. That makes four rows for three zones.
    EXPECT_EQ(grid().text(Place, 0), zone->getTypName() + " (Vorlauf)");
    EXPECT_EQ(grid().text(Place, 3), zone->getTypName() + " (Rücklauf)");
    EXPECT_EQ(grid().columnTexts(Remark), (QStringList{"", "Parallel", "Parallel", ""}));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(grid().level(row), row == 1 || row == 2 ? 1 : 0) << row;
    EXPECT_THAT(results(), HasSubstr("Gesamtkreis im Heizfall"));
    screenshot("verteileranschluss");

    page()->OnSelectElement({Modul::Heizen, store->getReferenz()->getId()});
    EXPECT_EQ(grid().current().row, 2);
    grid().click(Place, 3);
    ASSERT_TRUE(trigger(Befehl::ZeigeElement));
    EXPECT_EQ(&window().selectedElement(), zone->getParent());
}

TEST_F(PageKreisEingangTest, FixedPipeLengthShowsInTheResultsAndIsSaved)
{
    connection->anbindelaenge = 10;
    const FormDriver page = open(connection);
    const CString computed = grid().text(Length, 0);

    grid().enter(Length, 0, "-5");
    EXPECT_FALSE(takeModified());
    // 85 m of fixed pipe and 10 m of feed pipe make the 95 m expected in the form and the results.
    grid().enter(Length, 0, "85");
    EXPECT_TRUE(takeModified());
    EXPECT_EQ(parseNumber(page.text(Control::Rohrlaenge)), 95);

    reopen(connection, zone);
    EXPECT_EQ(grid().text(Length, 0), "85.00");
    EXPECT_TRUE(grid().isUserFixed(Length, 0));
    EXPECT_THAT(results(), HasSubstr("Gesamtlänge Kreis 95"));

    // A dash takes the pipe away but must leave the row in place, since the user could not correct
    // the entry otherwise. An empty entry brings back the computed length.
    grid().enter(Length, 0, "-");
    ASSERT_EQ(grid().rows(), 1) << "the entry can still be taken back";
    EXPECT_EQ(grid().text(Length, 0), "-");
    grid().enter(Length, 0, "");
    EXPECT_FALSE(grid().isUserFixed(Length, 0));
    EXPECT_EQ(grid().text(Length, 0), computed);
}

TEST_F(PageKreisEingangTest, ZoneWithoutPipeIsListedOnlyAsAModule)
{
    open(connection);
    grid().enter(Length, 0, "0");
    // Selecting something else and coming back rebuilds the list; until then the row of the zone
    // without pipe would remain.
    select(manifold);
    select(connection);
    EXPECT_EQ(grid().rows(), 0);
    zone->moduleInt = DruckverlustModell::Linear;
    refresh();
    EXPECT_EQ(grid().rows(), 1);
}

TEST_F(PageKreisEingangTest, ChoosesTheRoomWithTheThermostat)
{
    CProElement* hall = addRoomBehind("Flur")->getRaum();
    switchOnCooling(living, 200);
    // Cooling is on in the living room but off in the hall, so the stored choice gets a remark
    // when the page shows the cooling case. Both rooms stay in the list.
    roomData(hall).setActive(Modul::Kuehlen, false);
    const FormDriver page = open(connection);
    EXPECT_TRUE(page.text(Control::Raum).endsWith("Wohnen"));

    page.choose(Control::Raum, "Flur");
    EXPECT_TRUE(takeModified());
    reopen(connection, hall);
    EXPECT_EQ(connection->getVersorgterRaum(), hall);

    showCase(Modul::Kuehlen);
    EXPECT_TRUE(form().text(Control::Raum).endsWith("Flur (Flächenkühlung ist in diesem Raum deaktiviert.)"));
    EXPECT_EQ(form().entries(Control::Raum).size(), 2);
}

TEST_F(PageKreisEingangTest, HidesTheRoomChoiceBelowATichelmannConnection)
{
    zone->anbinden(manifold->createChild<CTichelmann>());
    // The connection is asked for again, because the zone has been attached elsewhere since the
    // fixture stored its pointer.
    EXPECT_FALSE(open(zone->getKreisEingang()).isVisible(Control::Raum));
}

TEST_F(PageKreisEingangTest, TakesANameAndAFreeNumber)
{
    // Takes number 2 on the same manifold, which makes the entry below a duplicate.
    addHeatedRoom("Küche", 4, 3, 480, manifold);
    const FormDriver page = open(connection);

    page.enter(Control::Nummer, "2");
    EXPECT_TRUE(user.saw("Diese Nummer ist schon vergeben."));
    EXPECT_EQ(page.text(Control::Nummer), "1");
    living->setBezeichnung("Stube");
    calculate();
    EXPECT_EQ(page.text(Control::Name), "Stube") << "the name follows the room until the user types one";
    EXPECT_FALSE(takeModified());

    page.enter(Control::Nummer, "7");
    EXPECT_TRUE(takeModified());
    page.enter(Control::Name, "Südseite");
    EXPECT_TRUE(takeModified());
    EXPECT_EQ(connection->nummer, 7);
    EXPECT_EQ(connection->getTypName(), "Südseite");
}

TEST_F(PageKreisEingangTest, ReferencePageActsOnItsZone)
{
    open(zone->getReferenz());
    EXPECT_FALSE(isEnabled(Befehl::KreiseZeichnen));
    screenshot("kreiszone");

    // Drawing needs just a connected CAD, whereas deleting from it also needs a key stored for the
    // zone.
    const EmptyCad cad;
    EXPECT_TRUE(isEnabled(Befehl::KreiseZeichnen));
    EXPECT_FALSE(isEnabled(Befehl::InCadLoeschen));
    saveElementCADKey(zone, "2F");
    EXPECT_TRUE(isEnabled(Befehl::InCadLoeschen));

    ASSERT_TRUE(trigger(Befehl::ZeigeElement));
    EXPECT_EQ(&window().selectedElement(), zone->getParent());
}

} // namespace
