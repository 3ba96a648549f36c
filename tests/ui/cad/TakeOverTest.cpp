#include "exchange/commands/FhkAcadUtil.h"
#include "model/GemerkteAuswahl.h"
#include "module/support/DesignTest.h"
#include "ui/cad/DrawingTest.h"

using testing::ElementsAre;

class TakeOver : public DrawingTest
{
protected:
    bool take(const QStringList& picks, CProElement* target = nullptr)
    {
        user.choices = {picks};
        return CFhkAcadUtil::kreiseHolen(target ? target : living);
    }

    CProElement* manifold = addManifold();
    Raum* living = addRoom("Wohnen", 6, 4.5, 1500);
};

TEST_F(TakeOver, TheLastManifoldServesTheFirstDrawnOneAndFurtherOnesAreMade)
{
    ASSERT_TRUE(take({"20", "21"}));
    ASSERT_TRUE(take({"20", "21"}));

    EXPECT_THAT(strang()->children(), ElementsAre(manifold, findElementByCADKey("21")));
    EXPECT_EQ(findElementByCADKey("20"), manifold);
    const auto* second = elementCast<CVerteilerElement>(findElementByCADKey("21"));
    EXPECT_EQ(second->zugeordneteEbeneId, geschoss()->getId());
    EXPECT_EQ(second->getName(), "Verteiler (" + geschoss()->getName() + ")");
    EXPECT_FALSE(CFhkAcadUtil::kreiseHolen(manifold)) << "it lies in no room";
}

TEST_F(TakeOver, EachLayingAreaGetsAComponentOfItsOwn)
{
    RaumBauteil* roof = addSurface(living, RaumbauteilArt::Dach, moduleCeilingSystem());
    addSurface(living);
    RaumBauteil* given = addSurface(living);
    cad->drawing().erase("44");
    ASSERT_TRUE(take({"31", "32", "33", "35"}, given));

    EXPECT_EQ(area("31")->owner, given);
    EXPECT_EQ(area("32")->owner, living->getChild(1));
    EXPECT_EQ(area("33")->owner, living->getChild(3));
    EXPECT_EQ(area("35")->owner, roof);
    EXPECT_EQ(area("31")->getFlaeche(), 12);
    EXPECT_THAT(area("32")->getZonen(), ElementsAre(zone("45"), zone("43"))) << "feed lines come last";
    EXPECT_EQ(zone("49")->laenge, 2000);

    ASSERT_TRUE(take({"31", "32", "33", "35"}, given));
    EXPECT_EQ(living->getChildCount(), 4);
    EXPECT_EQ(roomData(living).getAnzahlKreiszonen(), 6);
}

TEST_F(TakeOver, TheCloserOfTwoSpacingsMakesEdgeZones)
{
    const struct
    {
        int spacing, otherSpacing;
        const char* otherKind;
        enKreisTyp kind, kindOfOther;
    } cases[] = {
        {100, 200, "A", KreisTyp::Randzone, KreisTyp::Aufenthaltszone},
        {150, 200, "A", KreisTyp::Aufenthaltszone, KreisTyp::Aufenthaltszone},
        {200, 100, "Z", KreisTyp::Aufenthaltszone, KreisTyp::Zuleitung},
        {100, 200, "ZR", KreisTyp::Aufenthaltszone, KreisTyp::RingZuleitung},
        {100, 0, "BF", KreisTyp::Aufenthaltszone, KreisTyp::Blindflaeche},
    };
    for (const auto& each : cases) {
        drawn("46").values["zoneType"] = "A";
        drawn("46").values["pipeSpacing"] = each.spacing;
        drawn("47").values["pipeSpacing"] = each.otherSpacing;
        drawn("47").values["zoneType"] = each.otherKind;
        ASSERT_TRUE(take({"33"}));
        EXPECT_EQ(zone("46")->kreisTyp, each.kind) << each.otherKind;
        EXPECT_EQ(zone("47")->kreisTyp, each.kindOfOther) << each.otherKind;
        EXPECT_TRUE(std::isfinite(zone("47")->rohrlaenge)) << "its drawn length is 0";
        if (each.kindOfOther == KreisTyp::Blindflaeche) {
            EXPECT_EQ(zone("47")->rohrlaenge, 0);
        }
        destroyElement(area("33")->owner);
    }
}

TEST_F(TakeOver, TheLayingAreaSaysHowItsCircuitsAreConnected)
{
    for (const CString handle : {"40", "41", "42"}) {
        drawn(handle).values["area"] = 3;
        drawn(handle).values.remove("conElementId");
    }
    ASSERT_TRUE(take({"30"}));
    EXPECT_EQ(manifold->children<CKreisEingang>().size(), 3U);

    drawn("30").values["connection"] = "ToR";
    ASSERT_TRUE(take({"30"}));
    EXPECT_EQ(manifold->findNextChild(ElementTyp::Tichelmann)->getChildCount(), 3);

    drawn("30").values["connection"] = "VmR";
    drawn("42").values["conElementId"] = "21";
    ASSERT_TRUE(take({"20", "21", "30"}));
    EXPECT_EQ(zone("42")->getKreisEingang(), zone("40")->getKreisEingang()) << "the drawn connection does not count";
}

TEST_F(TakeOver, ACircuitBehindAFeedLineOfTheAreaStaysBehindIt)
{
    importAndCalculate();
    ASSERT_TRUE(take({"32"}, room("12")));
    EXPECT_EQ(supplyOf(zone("44")), "43 20/3");
    EXPECT_NEAR(zone("43")->rohrlaenge, 8, 1e-9);
}

TEST_F(TakeOver, AKnownAreaKeepsItsInsulationAndItsConnections)
{
    ASSERT_TRUE(take({"20", "30"}));
    area("30")->setDaemmung(DaemmFall::Erdreich, 0);
    synchronise();
    setGemerkteAuswahl(area("30")->getBauteilElement(), DaemmFall::Gleichartig, 0);
    zone("40")->getKreisEingang()->anbindelaenge = 12;

    ASSERT_TRUE(take({"30"}));
    EXPECT_EQ(area("30")->daemmFall, DaemmFall::Erdreich);
    EXPECT_EQ(supplyOf(zone("41")), "40 20/1");
    EXPECT_EQ(zone("41")->getKreisEingang()->anbindelaenge, 12);
}

TEST_F(TakeOver, WhatDoesNotFitIsSkipped)
{
    const HeatedRoom other = addHeatedRoom("Anbau", 4, 3, 480, manifold);
    saveElementCADKey(other.zone, "42");
    saveElementCADKey(manifold, "31");
    drawn("32").values.remove("systemKey");
    drawn("33").values["systemKey"] = "FREMD:NASS:0:X:Y:500:0.02:10:10";
    ASSERT_TRUE(take({"30", "31", "32", "33"}));

    EXPECT_THAT(living->children(), ElementsAre(area("30")->owner));
    EXPECT_THAT(area("30")->getZonen(), ElementsAre(zone("40"), zone("41")));
    EXPECT_EQ(other.zone->flaeche, 12);
}
