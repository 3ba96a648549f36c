#include "EditingTest.h"

#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/editing/ZonenLoeschen.h"

using testing::IsEmpty;

namespace {

using Deleting = EditingTest;

TEST_F(Deleting, TheAnswerDecidesWhetherFeedLinesGoToo)
{
    // Cancelling keeps both zones, "Nein" deletes the circuit's zone but keeps its feed line, and
    // "Ja" takes both, which also leaves the manifold without children.
    const std::pair<const char*, std::size_t> cases[] = {{"Abbrechen", 2}, {"Nein", 1}, {"Ja", 0}};
    for (const auto& [answer, zonesLeft] : cases) {
        const HeatedRoom heated = addHeatedRoom();
        answerFeedLine(heated.zone, 2);
        fuegeKreiszoneHinzu("H-ZU", heated.floor, kHeating);
        user.buttons = {answer};
        // The call reports false just for the cancelled case, where 2 < 2 does not hold.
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
    // Both questions are set to Fragen, yet none comes up, because the floor's list already
    // contains the feed line that would be asked about.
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
    // The follower moves up to the circuit's connection, so the circuit survives without the zone
    // that left it.
    EXPECT_EQ(behind->getKreisEingang(), heated.connection);

    ASSERT_TRUE(aendereKreisTyp(heated.zone, KreisTyp::Aufenthaltszone));
    EXPECT_EQ(heated.zone->getVerteiler(), heated.manifold);
}

TEST_F(Deleting, AFeedLineThatBecomesABlindAreaOrAZoneKeepsItsArea)
{
    for (const enKreisTyp kind : {KreisTyp::Blindflaeche, KreisTyp::Aufenthaltszone, KreisTyp::Randzone}) {
        SCOPED_TRACE(kind);
        const HeatedRoom heated = addHeatedRoom();
        answerFeedLine(heated.zone, 5);
        CKreisZone* feed = fuegeKreiszoneHinzu("H-ZU", heated.floor, kHeating);
        // 5 m there and back at 150 mm.
        ASSERT_NEAR(feed->flaeche, 1.5, 1e-9);
        // As in front of a circuit of another system, whose spacing the feed line does not take.
        feed->abstandFest = false;
        ASSERT_TRUE(aendereKreisTyp(feed, kind));
        // The second pass catches an area that survives one design but drifts on the next. The
        // feed line's 1.5 m² and the zone's 10.5 m² must keep adding up to 12 m².
        for (int design = 0; design < 2; ++design) {
            designRoom(heated.room);
            EXPECT_NEAR(feed->flaeche, 1.5, 1e-9);
            EXPECT_NEAR(heated.zone->flaeche, 10.5, 1e-9);
        }
        EXPECT_EQ(feed->rohrlaenge == 0, kind == KreisTyp::Blindflaeche);
    }
}

TEST_F(Deleting, AFailedRetypingKeepsTheKind)
{
    const HeatedRoom heated = addHeatedRoom();
    EXPECT_FALSE(aendereKreisTyp(heated.zone, KreisTyp::Zuleitung));
    ASSERT_TRUE(aendereKreisTyp(heated.zone, KreisTyp::Blindflaeche));
    // Without the strand the blind area cannot be connected again, so the call must fail and leave
    // the old kind in place.
    destroyElement(strang());
    EXPECT_FALSE(aendereKreisTyp(heated.zone, KreisTyp::Randzone));
    EXPECT_EQ(heated.zone->kreisTyp, KreisTyp::Blindflaeche);
}

} // namespace
