/*
 * Tests the command that draws a feed line from a circuit across laying areas to a manifold or
 * another circuit. Each test starts from the imported and calculated example, scripts the way
 * through draw() and reads the resulting chain with supplyOf(). A parameterised group at the end
 * goes through the answers to the question about the former supply. Handles count up from 100
 * within a test, so they also tell which pieces were made.
 */
#include "exchange/commands/FhkAcadUtil.h"
#include "koravel/Host.h"
#include "module/support/DesignTest.h"
#include "ui/cad/DrawingTest.h"

using testing::ElementsAre;

/// In the example, circuit 44 is fed through the line 43 at outlet 3, and 41 follows the edge zone 40 at outlet 1.
class FeedLines : public DrawingTest
{
protected:
    void SetUp() override { importAndCalculate(); }

    /// The way names the circuit, the crossed laying areas and the end. Each piece is 2 m long; the first gets the
    /// handle 100.
    bool draw(const QStringList& way, const CString& button = {})
    {
        for (const CString& step : way)
            user.choices.push_back({step});
        // The first step is the circuit and the last one the end, so a way of four steps has two
        // pieces and needs two lengths.
        for (qsizetype piece = 2; piece < way.size(); ++piece)
            typeLength("2");
        if (!button.isEmpty())
            user.buttons = {button};
        const bool drew = CFhkAcadUtil::zuleitungZeichnen();
        // A button left over means that the expected question never came up.
        EXPECT_TRUE(user.buttons.empty()) << "no question was asked";
        return drew;
    }
};

TEST_F(FeedLines, EachCrossedAreaGetsAPieceOfTheChain)
{
    setAktElement(room("10"));
    ASSERT_TRUE(draw({"42", "31", "32", "20:7"}));
    processPendingUpdates();

    EXPECT_THAT(user.messages, ElementsAre("Es wurde(n) 2 Zuleitungskreis(e) eingefügt"));
    // The piece 100 lies next to the circuit and 101 next to the manifold, in the order of the
    // way.
    EXPECT_EQ(supplyOf(zone("42")), "100 101 20/7");
    EXPECT_EQ(zone("42")->getVerteiler()->getChildCount(), 5);
    EXPECT_EQ(getAktElement(), zone("101"));
    const CKreisZone& piece = *zone("100");
    EXPECT_EQ(piece.getRaumbauteilDaten(), area("31"));
    EXPECT_EQ(piece.kreisTyp, KreisTyp::Zuleitung);
    // 2 m × 200 mm are 0.4 m², and at a spacing of 100 mm they hold 4 m of pipe.
    EXPECT_DOUBLE_EQ(piece.laenge, 2000);
    EXPECT_DOUBLE_EQ(piece.breite, 200);
    EXPECT_EQ(piece.getSystemDaten().verlegeabstand, 100);
    EXPECT_NEAR(piece.rohrlaenge, 4, 1e-9);

    synchronise();
    EXPECT_EQ(supplyOf(zone("42")), "100 101 20/7");
    // The 0.4 m² of the new piece are taken from circuit 44.
    EXPECT_DOUBLE_EQ(zone("44")->flaeche, 12 - 0.4);
}

TEST_F(FeedLines, ALineThatCrossesNothingOnlyMovesTheCircuit)
{
    CKreisEingang* connection = zone("42")->getKreisEingang();
    // Circuit 46 loses its outlet number in the drawing, so it can be given outlet 2, which 42
    // leaves by moving to 5.
    drawn("46").values.remove("conAnsNr");
    // The result is false because no piece was inserted, but the circuit still changes its outlet
    // and keeps its connection object.
    EXPECT_FALSE(draw({"42", "20:5"}));

    EXPECT_TRUE(user.saw("konnte keinem Raum zugeordnet werden"));
    EXPECT_EQ(zone("42")->getKreisEingang(), connection);
    EXPECT_EQ(supplyOf(zone("42")), "20/5");
    EXPECT_EQ(supplyOf(zone("46")), "20/2");

    draw({"42", "21:4"});
    EXPECT_EQ(supplyOf(zone("42")), "21/4");
    EXPECT_EQ(drawn("21").parameter("TAV_BA_NAME"), "Verteiler (Einliegerwohnung)");
}

TEST_F(FeedLines, WhatTheProjectDoesNotKnowIsLeftOut)
{
    // Area and manifold are still drawn, but the project no longer finds them. The piece 100 in
    // that area is left out, and with an unknown end the circuit stays on its former 20/2.
    resetElementCADKey(area("31")->owner);
    resetElementCADKey(findElementByCADKey("21"));
    EXPECT_TRUE(draw({"42", "31", "32", "21"}));
    EXPECT_TRUE(user.saw("konnte keinem Raum zugeordnet werden"));
    EXPECT_EQ(supplyOf(zone("42")), "101 20/2");

    resetElementCADKey(zone("46"));
    EXPECT_FALSE(draw({"46", "32", "20"}));
    EXPECT_TRUE(user.saw("befindet sich nicht in diesem Projekt"));
    // 102 would be the next handle, so a piece made in spite of the refusal would show here.
    EXPECT_EQ(zone("102"), nullptr);
}

TEST_F(FeedLines, AnEndThatIsNotConnectedCountsAsNoEnd)
{
    zone("46")->anbinden(nullptr);
    EXPECT_TRUE(draw({"42", "33", "46"}));
    EXPECT_EQ(supplyOf(zone("42")), "100 20/2");

    EXPECT_TRUE(draw({"46", "32", "|open"}));
    EXPECT_TRUE(supplyOf(zone("46")).startsWith("101 ")) << "a loose circuit is given a manifold";
}

TEST_F(FeedLines, AnEndThatIsDeletedWithTheOldLineGivesWayToItsConnection)
{
    ASSERT_TRUE(draw({"44", "31", "43"}));
    ASSERT_EQ(supplyOf(zone("44")), "100 43 20/3");
    EXPECT_TRUE(draw({"44", "31", "43"}, "Ja"));
    EXPECT_EQ(supplyOf(zone("44")), "101 20/3");
}

struct FormerSupply
{
    const char* name;
    QStringList way;
    const char* button;
    const char* supply;
    bool oldLineStays = true;
};

class FeedLineQuestions : public FeedLines, public testing::WithParamInterface<FormerSupply>
{
};

TEST_P(FeedLineQuestions, TheAnswerDecidesWhatBecomesOfTheFormerSupply)
{
    const FormerSupply& given = GetParam();
    draw(given.way, given.button);
    // The line has to stay or go in project and drawing alike, so both are checked.
    EXPECT_EQ(supplyOf(zone(given.way.first())), given.supply);
    EXPECT_EQ(zone("43") != nullptr, given.oldLineStays);
    EXPECT_EQ(cad->drawing().find("43") != nullptr, given.oldLineStays);
}

// An open end falls back on the former supply: with \"Nein\" the new piece is put in front of 43,
// with \"Ja\" it takes the place of 43. Circuit 41 follows zone 40, so its question is whether it
// moves to an outlet of its own or stays behind 40.
const FormerSupply kFormerSupplies[] = {
    {"Replaced", {"44", "30", "20:3"}, "Ja", "100 20/3", false},
    {"ReplacedWithoutEnd", {"44", "30", "|open"}, "Ja", "100 20/3", false},
    {"Bypassed", {"44", "30", "20:8"}, "Nein", "100 20/8"},
    {"Extended", {"44", "30", "|open"}, "Nein", "100 43 20/3"},
    {"Cancelled", {"44", "30", "20:8"}, "Abbrechen", "43 20/3"},
    {"OwnOutlet", {"41", "32", "|open"}, "An Verteiler", "100 20/6"},
    {"StaysInSeries", {"41", "32", "|open"}, "Untereinander", "100 40 20/1"},
};

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, FeedLineQuestions, testing::ValuesIn(kFormerSupplies),
                         [](const auto& each) { return each.param.name; });
