/*
 * Drives the control page through its form and grid on an installation of heated rooms under a
 * manifold, and checks both what the page shows and what it writes to the model. A test builds
 * rooms and controls, opens the page and queues any dialog answer in user before the click that
 * asks for it. takeModified then tells whether an entry counted as a change.
 */
#include "ui/pages/PageRegelung.h"

#include "circuits/connections/Tichelmann.h"
#include "model/ElexRegelung.h"
#include "module/support/MaterialList.h"
#include "ombrell/Katalog.h"
#include "resources/forms/RegelungForm.h"
#include "ui/pages/AnlageTest.h"

using RegelungForm::Control;

namespace {

enum Column { Room, Thermostat, Circuits, Actuator };

using PageRegelungTest = AnlageTest;

CString articleText(const CString& key)
{
    return matGetRecordText(matFindRecord(key));
}

TEST_F(PageRegelungTest, ListsTheRoomsItServesAndChangesTheirControlSystem)
{
    const HeatedRoom living = addHeatedRoom("Wohnen", 6, 5, 1200, manifold);
    addZone(living.floor, manifold);
    addZone(living.floor, manifold);
    const HeatedRoom bath = addHeatedRoom("Bad", 3, 2, 240, manifold);
    roomData(bath.room).setRaumthermostat(matFindRecord("THERMOSTAT230D"));
    // This room hangs on the same manifold, but its connection belongs to another control, so the
    // page must leave it out and the grid keeps two rows.
    addHeatedRoom("Küche", 4, 3, 480, manifold)
        .connection->setEinzelraumRegelung(projekt()->getAnlagenWurzel()->createChild(ElementTyp::Regelung));
    manifold->createChild<CTichelmann>(); // serves no room
    CProElement* control = regelung();
    const FormDriver page = open(control);

    EXPECT_EQ(page.text(Control::Regelkomponente), "Einzelraumregelung 230 V");
    EXPECT_EQ(grid().columnTexts(Circuits), (QStringList{"3", "1"}));
    EXPECT_EQ(grid().text(Room, 1), bath.room->getNummer() + " Bad");
    EXPECT_EQ(grid().columnTexts(Thermostat),
              (QStringList{articleText("THERMOSTAT230"), articleText("THERMOSTAT230D")}));
    screenshot("regelung");

    user.choices = {{"Funkregelung 24 V"}};
    page.click(Control::RegelkomponenteWaehlen);
    EXPECT_TRUE(takeModified());
    reopen(control);
    EXPECT_EQ(grid().text(Thermostat, 1), articleText("THERMOSTATFUNK"));
    EXPECT_EQ(grid().text(Actuator, 1), articleText("ANTRIEB24"));
    // One thermostat is counted for each of the two rooms, not one for each of their four
    // circuits.
    EXPECT_EQ(makeMaterialList()["THERMOSTATFUNK"], 2);
}

TEST_F(PageRegelungTest, KeepsItsSystemWhenTheChoiceIsCancelled)
{
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3, 480, manifold);
    const FormDriver page = open(regelung());
    // The listed room is destroyed while the page is open, so refresh has to cope with its row. No
    // choice is queued, which makes the click below a cancelled dialog.
    destroyElement(living.room);
    refresh();

    page.click(Control::RegelkomponenteWaehlen);
    refresh();
    EXPECT_EQ(page.text(Control::Regelkomponente), "Einzelraumregelung 230 V");
}

TEST_F(PageRegelungTest, TakesANameAndAFreeNumberBelow999)
{
    projekt()->getAnlagenWurzel()->createChild(ElementTyp::Regelung);
    const FormDriver page = open(regelung());
    EXPECT_FALSE(page.isEnabled(Control::RegelkomponenteWaehlen));

    for (const char* refused : {"1", "999", "0", "2"}) {
        // Checked before each entry, so 1, 999 and 0 must fall back to 1 silently; a message may
        // first come with 2, the number of the other control.
        EXPECT_TRUE(user.messages.isEmpty()) << refused;
        page.enter(Control::Nummer, refused);
        EXPECT_EQ(page.text(Control::Nummer), "1") << refused;
    }
    EXPECT_TRUE(user.saw("Eine Regelung mit dieser Nummer ist schon vorhanden."));
    EXPECT_EQ(page.focusId(), Control::Nummer);
    EXPECT_FALSE(takeModified());

    page.enter(Control::Nummer, "998");
    EXPECT_TRUE(takeModified());
    page.enter(Control::Name, "Anbau");
    EXPECT_TRUE(takeModified());
    EXPECT_EQ(regelung()->nummer, 998);
    EXPECT_EQ(regelung()->getName(), "Anbau");
}

} // namespace
