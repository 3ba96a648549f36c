#include "EditingTest.h"

#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/editing/ZonenLoeschen.h"

using testing::IsEmpty;

namespace {

using Deleting = EditingTest;

TEST_F(Deleting, TheAnswerDecidesWhetherFeedLinesGoToo)
{
    const std::pair<const char*, std::size_t> cases[] = {{"Abbrechen", 2}, {"Nein", 1}, {"Ja", 0}};
    for (const auto& [answer, zonesLeft] : cases) {
        const HeatedRoom heated = addHeatedRoom();
        answerFeedLine(heated.zone, 2);
        fuegeKreiszoneHinzu("H-ZU", heated.floor, kHeating);
        user.buttons = {answer};
        EXPECT_EQ(loescheKreiszone(heated.zone, Mitloeschen::Fragen, Mitloeschen::Fragen), zonesLeft < 2);
        EXPECT_EQ(zonesOf(heated.floor).size(), zonesLeft) << answer;
        EXPECT_EQ(heated.manifold->hasChildren(), zonesLeft > 0);
    }
}

TEST_F(Deleting, AListThatHoldsTheFeedLineAsksNothing)
{
    const HeatedRoom heated = addHeatedRoom();
    answerFeedLine(heated.zone, 2);
    fuegeKreiszoneHinzu("H-ZU", heated.floor, kHeating);
    EXPECT_TRUE(loescheKreiszonenListe(heated.floor, Mitloeschen::Fragen, Mitloeschen::Fragen));
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_THAT(all(ElementTyp::RefKreisZone), IsEmpty());
}

TEST_F(Deleting, ABlindAreaLeavesItsCircuitWithoutTheZonesBehindIt)
{
    const HeatedRoom heated = addHeatedRoom();
    CKreisZone* behind = addZone(heated.floor, heated.zone, {.area = 2});
    ASSERT_TRUE(aendereKreisTyp(heated.zone, KreisTyp::Blindflaeche));
    designRoom(heated.room);
    EXPECT_EQ(heated.zone->getReferenz(), nullptr);
    EXPECT_EQ(heated.zone->rohrlaenge, 0);
    EXPECT_EQ(behind->getKreisEingang(), heated.connection);

    ASSERT_TRUE(aendereKreisTyp(heated.zone, KreisTyp::Aufenthaltszone));
    EXPECT_EQ(heated.zone->getVerteiler(), heated.manifold);
}

TEST_F(Deleting, AFeedLineThatBecomesABlindAreaKeepsItsArea)
{
    const HeatedRoom heated = addHeatedRoom();
    answerFeedLine(heated.zone, 2);
    CKreisZone* feed = fuegeKreiszoneHinzu("H-ZU", heated.floor, kHeating);
    const double area = feed->flaeche;
    ASSERT_GT(area, 0);
    ASSERT_TRUE(aendereKreisTyp(feed, KreisTyp::Blindflaeche));
    feed->berechneRohrlaenge();
    EXPECT_EQ(feed->flaeche, area);
    EXPECT_EQ(feed->rohrlaenge, 0);
}

TEST_F(Deleting, AFailedRetypingKeepsTheKind)
{
    const HeatedRoom heated = addHeatedRoom();
    EXPECT_FALSE(aendereKreisTyp(heated.zone, KreisTyp::Zuleitung));
    ASSERT_TRUE(aendereKreisTyp(heated.zone, KreisTyp::Blindflaeche));
    destroyElement(strang());
    EXPECT_FALSE(aendereKreisTyp(heated.zone, KreisTyp::Randzone));
    EXPECT_EQ(heated.zone->kreisTyp, KreisTyp::Blindflaeche);
}

} // namespace
