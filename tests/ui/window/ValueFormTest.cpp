/*
 * Drives the value form on the "Allgemein" tab with simulated input and checks what reaches the
 * model. The tests select an element, enter text under the name of a value, and then read the
 * element, the form and the project's modified flag. A refused entry must leave all of them as
 * they were. The last test puts the same kind of entries through a modal dialog, where nothing is
 * stored until everything is valid.
 */
#include "ui/support/WindowTest.h"

#include "circuits/zones/KreisZone.h"
#include "koravel/elements/HeizkoerperElement.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/views/HostDialoge.h"
#include "window/ProjectTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

using testing::SizeIs;

namespace {

class ValueFormTest : public WindowTest
{
protected:
    // Clears the modified flag last, so that isModified() afterwards tells only about entries and
    // not about creating or selecting elements.
    void showValues(CProElement* element)
    {
        select(element);
        showTab("Allgemein");
        projekt()->setModified(false);
    }

    // Width 5, length 4 and heating load 1000, which makes an area of 20.
    Raum* room = addRoom("Wohnen", 5, 4, 1000);
};

TEST_F(ValueFormTest, EntriesAreStoredAndDependentValuesFollow)
{
    room->breite.setValue(5.004);
    showValues(room);
    // The form shows two decimals, so 5.004 reads as 5.00. Entering that same text must not
    // overwrite the stored value with the rounded one.
    enterValue("breite", "5.00");
    EXPECT_FALSE(projekt()->isModified());
    EXPECT_EQ(room->breite.getValue(), 5.004) << "an untouched entry keeps its hidden digits";

    enterValue("breite", "6,5");
    EXPECT_TRUE(projekt()->isModified());
    // 6.5 × 4 = 26; the comma was accepted as decimal separator.
    EXPECT_EQ(value("flaeche")->text(), "26.00");

    enterValue("flaeche", "18");
    EXPECT_EQ(room->getFlaeche(), 18);
    enterValue("spezifischeKuehllast", "30");
    // The specific load is turned into a total: 30 × 18 = 540, using the area just entered.
    EXPECT_EQ(room->getLastManuell(true), 540);
    // A code is accepted in place of a number; T2 stands for 24 here.
    enterValue("temperatur", "T2");
    EXPECT_EQ(room->temperatur.getValue(), 24);
    value<QCheckBox>("bad")->click();
    EXPECT_TRUE(room->istBad());
    screenshot("room-values");
}

TEST_F(ValueFormTest, TheDesignFollowsAChangedLoadAndArea)
{
    openExample();
    CProElement* kitchen = projekt()->findElementByName(ElementTyp::Raum, "Küche");
    showValues(kitchen);
    enterValue("heizlast", "700");
    enterValue("laenge", "4.5");
    trigger("calculate");

    const auto* zone = kitchen->findNextElement<CKreisZone>();
    // Only the length was entered, so the zone has to take up 3.4 × 4.5 = 15.3. The load may
    // differ by one percent because the zone reports a rounded output.
    EXPECT_NEAR(zone->flaeche, 3.4 * 4.5, 0.01);
    EXPECT_NEAR(zone->getGerundeteLeistung(false), 700, 7);
}

TEST_F(ValueFormTest, ARefusedEntryIsExplainedOnceAndStoresNothing)
{
    // The second room occupies number 2, which makes that number a duplicate for the first room
    // below.
    addRoom("Küche");
    showValues(room);
    const std::pair<const char*, const char*> refused[] = {
        {"breite", "-1"}, {"heizlast", "viel"}, {"heizlast", "1e99"}, {"temperatur", ""}, {"nummer", "2"}};
    for (const auto& [name, text] : refused) {
        const CString before = value(name)->text();
        // Emptied for each entry, so that the count of one shows that the refusal is not reported
        // twice.
        user.messages.clear();
        enterValue(name, text);
        EXPECT_THAT(user.messages, SizeIs(1)) << name;
        EXPECT_EQ(value(name)->text(), before);
    }
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(ValueFormTest, AnEntryUnderWayGoesToItsOwnElementWhenAnotherIsSelected)
{
    Raum* other = addRoom("Küche", 3, 3, 400);
    showValues(room);
    // The text is left unfinished on purpose: no key confirms it, so the change of selection has
    // to store it, and in the old element.
    value("heizlast")->setFocus();
    value("heizlast")->setText("1200");

    select(other);
    EXPECT_EQ(room->getLastManuell(false), 1200);
    EXPECT_EQ(other->getLastManuell(false), 400);
    EXPECT_EQ(value("heizlast")->text(), "400");
}

TEST_F(ValueFormTest, ProjectComponentAndRadiatorHaveTheirValues)
{
    showValues(projekt());
    enterValue("erdreichtemperatur", "8");
    EXPECT_EQ(projekt()->getErdreichTemperatur(), 8);
    value<QCheckBox>("wohnungen")->click();
    settle();
    // With apartments switched on, the room hangs below its apartment in the tree.
    EXPECT_EQ(window().tree().indexOf(*room).parent(), window().tree().indexOf(*wohnung()));

    auto* floor = room->createChild<RaumBauteil>();
    showValues(floor);
    // End picks the last choice, so this relies on Erdreich closing the list.
    QTest::keyClick(value<QComboBox>("nachbar"), Qt::Key_End);
    EXPECT_EQ(floor->getNachbarArt(), NachbarArt::Erdreich);

    auto* radiator = strang()->createChild(ElementTyp::Verteiler)->createChild<CHeizkoerperElement>();
    showValues(radiator);
    enterValue("massenstrom", "42");
    EXPECT_EQ(radiator->getWert(WertId::MassenstromHeizen), 42);
}

TEST_F(ValueFormTest, TheDialogStoresOnlyWhenAllIsConfirmedAndValid)
{
    const auto fill = [this](QDialog& dialog, const CString& length) {
        value("name", &dialog)->setText("Salon");
        value("laenge", &dialog)->setText(length);
    };
    const auto confirm = [](QDialog& dialog) {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    // The handlers answer the dialogs in the order in which they open: first an invalid length,
    // then a valid one.
    user.dialogs = {[&](QDialog& dialog) {
                        fill(dialog, "lang");
                        confirm(dialog);
                    },
                    [&](QDialog& dialog) {
                        fill(dialog, "6");
                        screenshot("room-dialog", &dialog);
                        confirm(dialog);
                    }};

    EXPECT_FALSE(bearbeiteElement(room));
    // The name alone was valid, but it is dropped together with the refused length.
    EXPECT_EQ(room->getName(), "Wohnen");
    EXPECT_TRUE(bearbeiteElement(room));
    EXPECT_EQ(room->getName(), "Salon");
    // 5 × 6 = 30, with the width untouched.
    EXPECT_EQ(room->getFlaeche(), 30);
}

} // namespace
