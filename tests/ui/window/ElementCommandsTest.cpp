/*
 * Tests how project elements are created, renamed, deleted, moved and duplicated, mostly through
 * the window's menu, actions and tree. The helpers read the menu for the present selection, and
 * add returns the element selected afterwards, so each add starts from where the one before it
 * ended. Questions are answered by filling the scripted user's buttons or choices before the
 * command runs. The last test calls the element functions directly and follows how a room's load
 * is divided.
 */
#include "ui/support/WindowTest.h"

#include "circuits/zones/KreisZone.h"
#include "elements/ElementCommands.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "module/support/DesignTest.h"
#include "window/ProjectTree.h"

#include <QMenu>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ElementCommandsTest : public WindowTest
{
protected:
    QMenu& newMenu()
    {
        auto* menu = window().findChild<QMenu*>("newElement");
        // The menu is not opened here, so its signal is sent by hand, and the entries are then
        // read for the present selection.
        Q_EMIT menu->aboutToShow();
        return *menu;
    }

    QStringList offersAt(CProElement* element)
    {
        select(element);
        QStringList texts;
        for (const QAction* action : newMenu().actions())
            texts.append(action->text());
        // Separators have no text and would otherwise appear as empty entries in the expected
        // lists.
        texts.removeAll({});
        return texts;
    }

    /// Answers the new element, which the window has gone to.
    CProElement* add(const CString& text)
    {
        for (QAction* action : newMenu().actions()) {
            if (action->text() == text)
                action->trigger();
        }
        settle();
        // When no entry has this text, nothing is triggered and the element selected before comes
        // back, so callers check type, number or parent.
        return &window().selectedElement();
    }

    static CProElement* raum(const CString& name) { return projekt()->findElementByName(ElementTyp::Raum, name); }
    static std::size_t count(int type) { return projekt()->descendants(type).size(); }
};

TEST_F(ElementCommandsTest, OffersFollowTheRegisteredPairsAndSkipHiddenLevels)
{
    EXPECT_THAT(offersAt(projekt()), ElementsAre("Geschoss"));
    EXPECT_THAT(offersAt(geschoss()), ElementsAre("Raum", "Geschoss"));
    EXPECT_THAT(offersAt(strang()), ElementsAre("Verteiler", "Kühlverteiler", "Mischer", "Strang", "Regelung"));
    EXPECT_THAT(offersAt(projekt()->findNextElement(ElementTyp::FkhBauteilGruppe)),
                ElementsAre("Bauteilgruppe", "Bauteil aus dem Katalog..."));

    // With flats switched on, the same storey offers a flat where it offered a room before; a
    // further storey stays on offer.
    projekt()->setMitWohnungen(true);
    EXPECT_THAT(offersAt(geschoss()), ElementsAre("Wohnung", "Geschoss"));
}

TEST_F(ElementCommandsTest, ABuildingGrowsFromTheMenu)
{
    CProElement* storey = add("Geschoss");
    // The project already has one storey, so the new one is number 2 under the same parent.
    EXPECT_EQ(storey->nummer, 2);
    EXPECT_EQ(storey->getParent(), geschoss()->getParent());

    showCase(Modul::Kuehlen);
    auto* room = elementCast<Raum>(add("Raum"));
    ASSERT_NE(room, nullptr);
    // The room was added at the storey, yet its direct parent is a flat that the menu does not
    // show, so the storey is two levels up.
    EXPECT_EQ(room->getParent()->getParent(), storey) << "below a hidden flat";
    EXPECT_TRUE(room->getElex("FKH")->isActive(Modul::Kuehlen));

    // The ceiling comes to 4 × 5 = 20, and the first outer wall takes the side of 5, which gives 5
    // × 2.5 = 12.5, although the third measure is 0.
    room->setMasse(4, 5, 0);
    EXPECT_EQ(elementCast<RaumBauteil>(add("Decke"))->getFlaeche(), 20);
    CProElement* wall = add("Außenwand");
    EXPECT_EQ(elementCast<RaumBauteil>(wall)->getFlaeche(), 5 * 2.5);
    // The wall is still selected from the add before, so the window is placed in it.
    EXPECT_EQ(add("Außenfenster")->getParent(), wall);
    EXPECT_EQ(getAktElement(), room) << "what lies in a room shows the room's pages";
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(ElementCommandsTest, RenamingAndDeletingWorkFromTheKeyboard)
{
    openExample();
    const std::size_t circuits = count(ElementTyp::KreisEingang);
    select(raum("Diele"));
    ProjectTree& tree = window().tree();
    tree.setFocus();

    QTest::keyClick(&tree, Qt::Key_F2);
    // F2 opens an editor that takes the focus, so the name and Return go to the focus widget and
    // not to the tree.
    QTest::keyClicks(QApplication::focusWidget(), "Flur");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    ASSERT_NE(raum("Flur"), nullptr);

    QTest::keyClick(&tree, Qt::Key_Delete);
    ASSERT_NE(raum("Flur"), nullptr) << "the default answer keeps it";
    // The first Delete had no scripted button and so got the default answer; this one confirms the
    // second.
    user.buttons = {"Ja"};
    QTest::keyClick(&tree, Qt::Key_Delete);
    settle();
    EXPECT_EQ(raum("Flur"), nullptr);
    EXPECT_EQ(count(ElementTyp::KreisEingang), circuits - 1) << "its circuit goes with it";
    EXPECT_EQ(&window().selectedElement(), geschoss());
    EXPECT_EQ(getAktElement(), geschoss());
}

TEST_F(ElementCommandsTest, WhatTheProjectReliesOnCannotBeDeleted)
{
    openExample();
    CProElement* group = projekt()->findNextElement(ElementTyp::FkhBauteilGruppe);
    // The cast gives the list a single element type, without which the loop would not compile.
    for (CProElement* fixed : {static_cast<CProElement*>(projekt()), projekt()->getAnlagenWurzel(), group}) {
        select(fixed);
        for (const char* command : {"delete", "move", "duplicate"})
            EXPECT_FALSE(trigger(command)) << command;
    }
    // Where nothing can be created, the menu holds this one line instead of being empty.
    EXPECT_THAT(offersAt(projekt()->getBauteilTabelle()), ElementsAre("Hier lässt sich nichts anlegen"));

    // The deletion is confirmed, yet it is refused with a message because the project uses the
    // element.
    user.buttons = {"Ja"};
    select(group->getChild(0));
    trigger("delete");
    EXPECT_TRUE(user.saw("wird im Projekt verwendet"));
    EXPECT_NE(projekt()->findNextElement<CBauteilElementFHK>(), nullptr);
}

TEST_F(ElementCommandsTest, RoomsAndCircuitsMove)
{
    openExample();
    CProElement* upper = raum("Bad")->getParent();
    select(raum("Arbeiten"));
    // The target is chosen by its text in the list, number and name with two blanks between.
    user.choices = {{"2  Obergeschoss"}};
    trigger("move");
    EXPECT_EQ(raum("Arbeiten")->getParent(), upper);
    // The room arrives last, as number 7 at child index 6. So it cannot go down, and going up puts
    // it at index 5.
    EXPECT_EQ(raum("Arbeiten")->nummer, 7);
    EXPECT_FALSE(trigger("down"));
    trigger("up");
    EXPECT_EQ(upper->getChild(5), raum("Arbeiten"));
    EXPECT_EQ(&window().selectedElement(), raum("Arbeiten"));

    auto* zone = raum("Diele")->findNextElement<CKreisZone>();
    CProElement* otherManifold = strang()->getChild(1);
    // The circuit is reached from the zone, by way of the parent of the element linked to it. The
    // target manifold is then chosen by its id.
    select(zone->getVerknuepftesElement()->getParent());
    user.choices = {{CString::number(otherManifold->getId())}};
    trigger("move");
    EXPECT_EQ(zone->getVerteiler(), otherManifold);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ElementCommandsTest, ADuplicatedRoomGetsCircuitsOfItsOwn)
{
    openExample();
    const std::size_t circuits = count(ElementTyp::KreisEingang);
    select(raum("Diele"));
    ASSERT_TRUE(trigger("duplicate"));

    const CProElement& copy = window().selectedElement();
    EXPECT_NE(&copy, raum("Diele"));
    EXPECT_EQ(copy.nummer, 7);
    // One zone in the copy and one more circuit in the project show that the copy does not share
    // the circuit of the original.
    ASSERT_THAT(copy.descendants<CKreisZone>(), SizeIs(1));
    EXPECT_EQ(count(ElementTyp::KreisEingang), circuits + 1);
}

TEST_F(ElementCommandsTest, ARoomsLoadIsSharedOutAgainWhenSurfacesComeAndGoOrACaseIsSwitchedOn)
{
    const HeatedRoom living = addHeatedRoom("Wohnen", 4, 3, 480);
    const HeatedRoom kitchen = addHeatedRoom("Küche", 4, 3, 600, living.manifold);

    // The copied floor doubles the surfaces, so the room's 480 is divided into 240 for each.
    CProElement* copy = duplicateElement(*living.floor);
    EXPECT_EQ(living.zone->heizFall.sollLeistung, 240);

    user.choices = {{CString::number(kitchen.room->getId())}};
    // With the copy gone, the living room's floor carries the full 480 again, while the kitchen's
    // 600 is now divided between two surfaces, 300 each.
    moveElement(*copy);
    EXPECT_EQ(living.zone->heizFall.sollLeistung, 480);
    EXPECT_EQ(kitchen.zone->heizFall.sollLeistung, 300);

    // The cooling load is entered before cooling is activated; the zone has to take over the 200
    // when the case is switched on.
    living.room->setLastManuell(200, kCooling);
    user.buttons = {"Aktivieren"};
    askActivation(*geschoss(), Modul::Kuehlen);
    EXPECT_EQ(living.zone->kuehlFall.sollLeistung, 200);
}

} // namespace
