/*
 * Checks the question about deleting drawn objects and the menu for the laying spacing. Dialogs
 * are scripted through user: each one takes the next prepared button or menu key, and with none
 * left the default or a cancel is the answer.
 */
#include "circuits/zones/ZonenFragen.h"
#include "module/support/DesignTest.h"
#include "resources/Bitmap.h"
#include "support/EmptyCad.h"

using ZoneQuestions = DesignTest;

TEST_F(ZoneQuestions, TheLastAnswerAboutDrawnObjectsIsTheNextDefault)
{
    EXPECT_EQ(frageKreiszoneLoeschen(), CadLoeschen::Nein);
    EXPECT_THAT(user.messages, testing::IsEmpty()) << "no CAD program, no question";

    const EmptyCad cad;
    EXPECT_EQ(frageKreiszoneLoeschen(), CadLoeschen::Nein);
    user.buttons = {"Ja", "Abbrechen"};
    EXPECT_EQ(frageKreiszoneLoeschen(), CadLoeschen::Ja);
    EXPECT_EQ(frageKreiszoneLoeschen(), CadLoeschen::Abbrechen);
    // No button is left, so the default answers: the earlier Ja, which Abbrechen did not replace.
    EXPECT_EQ(frageKreiszoneLoeschen(), CadLoeschen::Ja);
}

TEST_F(ZoneQuestions, ATickedAnswerIsNotAskedAgain)
{
    const EmptyCad cad;
    user.ticksCheckBox = true;
    for (const auto& [button, answer] : {std::pair{"Ja", CadLoeschen::Ja}, {"Nein", CadLoeschen::Nein}}) {
        // The remembered answer outlives a call and would otherwise settle the second round
        // unasked.
        gemerkteLoeschAntwort() = {};
        user.messages.clear();
        user.buttons = {button};
        frageKreiszoneLoeschen();
        EXPECT_EQ(frageKreiszoneLoeschen(), answer);
        EXPECT_EQ(user.messages.size(), 1);
    }
}

TEST_F(ZoneQuestions, TheSpacingMenuOffersEveryEntryAndMarksTheAllowedOnes)
{
    CBauteilElementFHK* system = referenceSystem();
    system->erstesErlaubtesRaster = 1;
    system->raster[1].name = "eng <|> 10";

    int index = 3;
    EXPECT_FALSE(zeigeVerlegeabstandMenue(index, system));
    ASSERT_EQ(user.lastMenu.size(), 8);
    EXPECT_EQ(user.lastMenu[2].text, "50 mm");
    // Entry 2 is raster 0, which lies before the first allowed one; entry 3 is raster 1.
    EXPECT_EQ(user.lastMenu[2].image, 0);
    EXPECT_EQ(user.lastMenu[3].image, Bitmap::AbstandErlaubt);

    user.menuKeys = {"0", "-1"};
    EXPECT_TRUE(zeigeVerlegeabstandMenue(index, system));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(zeigeVerlegeabstandMenue(index, system));
    EXPECT_EQ(index, -1);
}
