/*
 * Checks the room page while a drawing is connected: which commands the current cell allows, how
 * labels and areas pass between zone and drawing, and what happens to drawn objects when zones are
 * deleted. The setup connects a copy of the drawing, takes its contents over and opens the page at
 * a zone that is drawn. The tests then start from that zone and its row.
 */
#include "RaumPageTest.h"

#include "drumvik/Cad.h"
#include "frame/Schalter.h"

#include <QFile>
#include <QTemporaryDir>

using namespace RaumSpalte;

/// The example drawing, taken over, with the page of a room whose circuits are drawn.
class PageRaumCad : public RaumPageTest
{
protected:
    void SetUp() override
    {
        const CString path = m_folder.filePath("haus.drawing");
        // Works on a copy, so that the example itself stays unchanged.
        QFile::copy(sourcePath("examples/zweifamilienhaus.drawing"), path);
        select(projekt());
        user.files = {path};
        ASSERT_TRUE(trigger("connectDwg"));
        // Answers for the menus of the following command, queued before it runs.
        user.menuKeys = {"1", "0"};
        ASSERT_TRUE(trigger(Befehl::CadAbgleich));

        zone = projekt()->findNextElement<CKreisZone>(ElementTyp::KreisZone);
        open(zone);
        // Opening the page with a zone makes its row current, so the row is read from there.
        row = grid().current().row;
    }

    CKreisZone* zone = nullptr;
    int row = 0;

private:
    QTemporaryDir m_folder;
};

TEST_F(PageRaumCad, CommandsFollowTheCurrentCellAndTheConnection)
{
    EXPECT_EQ(grid().colorIndex(Typ, 0), GridColor::Drawn);
    grid().click(Flaeche, row);
    for (const int command :
         {Befehl::KreiseZeichnen, Befehl::VerteilerZeichnen, Befehl::InCadLoeschen, Befehl::FlaecheAusCad})
        EXPECT_TRUE(isEnabled(command)) << command;
    EXPECT_FALSE(isEnabled(Befehl::LaengeAusCad));
    screenshot("raum-cad");

    // A side of the surface can be taken as a length, while the manifold command needs a zone.
    grid().click(ErsteSeite, 0);
    EXPECT_TRUE(isEnabled(Befehl::LaengeAusCad));
    EXPECT_FALSE(isEnabled(Befehl::VerteilerZeichnen));

    trigger("disconnectCad");
    for (const int command : {Befehl::KreiseZeichnen, Befehl::KreiseHolen, Befehl::Beschriften, Befehl::LaengeAusCad})
        EXPECT_FALSE(isEnabled(command)) << command;
}

TEST_F(PageRaumCad, FunctionKeysLabelAZoneAndTakeItsAreaFromTheDrawing)
{
    grid().click(Flaeche, row);
    form().press(Qt::Key_F3);
    settle();
    EXPECT_TRUE(hatCADElement(zone, CadSlot::Etikett));

    // Offers the area of the parent surface, so the zone must afterwards show the same area as row
    // 0.
    user.choices = {{getElementCADKey(zone->getParent()) + ":area"}};
    form().press(Qt::Key_F9);
    settle();
    EXPECT_EQ(grid().text(Flaeche, row), grid().text(Flaeche, 0));
}

TEST_F(PageRaumCad, CancellingTheQuestionAboutDrawnObjectsKeepsZonesAndSystem)
{
    // The click uses two answers, consent to deleting and then a cancel at the drawn objects;
    // deleting the row uses the third.
    user.buttons = {"Ja", "Abbrechen", "Abbrechen"};
    expectNoChange([&] { grid().click(Benutzt, 0); });
    expectNoChange([&] { deleteRows(0, 0); });
    EXPECT_THAT(user.buttons, testing::IsEmpty());

    // The handle is kept here because the zone no longer exists after the deletion.
    const CadObjekt drawn{getElementCADKey(zone)};
    user.buttons = {"Ja"};
    deleteRows(0, 0);
    EXPECT_EQ(grid().rows(), 0);
    CadObjekt found;
    EXPECT_NE(cadHandleZuObjekt(drawn.handle, found), kCadOk);
}

TEST_F(PageRaumCad, TheOlderUpdateAsksWhatToExchange)
{
    getHtGlobalData()->schalter.insert(Schalter::AltesCadUpdate);
    grid().click(Flaeche, row);
    // The menu is opened but left without a choice, so nothing may change.
    expectNoChange([&] { trigger(Befehl::CadAbgleich); });
    EXPECT_THAT(user.lastMenu, testing::Not(testing::IsEmpty()));
}
