/*
 * Checks what a laying area and its zones take over from the drawing. The constructor imports and
 * calculates the example, so project and drawing agree; a test then edits drawn values, calls
 * update with some of the flags and reads the elements. One test skips the drawing and hands an
 * answer tree straight to cadAntwortLesen, and the last covers the menu that sets the flags.
 */
#include "circuits/connections/KreisEingang.h"
#include "exchange/sync/CadSyncMenue.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/FBHRasterdaten.h"
#include "module/support/MaterialList.h"
#include "ombrell/Katalog.h"
#include "ui/cad/DrawingTest.h"

using namespace CadUpdateFlags;
using namespace testing;

class AreaUpdate : public DrawingTest
{
protected:
    AreaUpdate() { importAndCalculate(); }

    // The handle must belong to a known area, because the result is used unchecked. The children
    // of its owner go into the same update, which is how the zones follow.
    static void update(const CString& handle, unsigned flags)
    {
        area(handle)->cadAktualisieren(area(handle)->owner->children(), false, flags);
    }
};

TEST_F(AreaUpdate, EachFlagTakesOnlyItsOwnValues)
{
    // All three values change before the first update, so each step also shows what its flag
    // leaves alone: zone 42 still has 15 m² after the material step and manifold 20 after the area
    // step.
    drawn("30").values["area"] = 26;
    drawn("42").values["area"] = 14;
    drawn("42").values["conElementId"] = "21";

    update("30", Materialermittlung);
    EXPECT_EQ(area("30")->umfangCad, 21);
    EXPECT_EQ(area("30")->dehnfugenLaengeCad, 4.5);
    EXPECT_EQ(zone("42")->dehnfugenDurchfuehrungenCad, 2);
    EXPECT_EQ(zone("42")->flaeche, 15);

    update("30", Flaechenermittlung);
    EXPECT_EQ(area("30")->getFlaeche(), 26);
    EXPECT_EQ(zone("42")->flaeche, 14);
    EXPECT_EQ(zone("42")->getVerteiler(), findElementByCADKey("20"));

    update("30", Anbindung);
    EXPECT_EQ(zone("42")->getVerteiler(), findElementByCADKey("21"));
    EXPECT_EQ(zone("42")->getKreisEingang()->nummer, 2);
    EXPECT_EQ(zone("49")->getKreisEingang()->nummer, 3);
}

TEST_F(AreaUpdate, ResultsAndLabelsFollowFromTheFetchedAreas)
{
    projekt()->cadEinstellungen = {"FBH_TEXT", "rot"};
    zone("42")->etikettInCad();
    drawn("42").values["area"] = 14;
    drawn("42").values.remove("conElementId");
    update("30", Alle);

    const DrawingObject& label = drawn(getElementCADKey(zone("42"), CadSlot::Etikett));
    EXPECT_EQ(label.line("FLAE"), "14.0 m²");
    EXPECT_EQ(label.text("layer"), "H____TEXTE");
    EXPECT_EQ(drawn("42").parameter("TAV_BA_ZONE_AREA"), "14.0 m²");
    EXPECT_NE(zone("42")->getKreisEingang(), nullptr);
}

TEST_F(AreaUpdate, AFeedLineTakesItsSpacingFromTheDrawnLengths)
{
    // 1.8 m² over 6 + 6 = 12 m of pipe gives 0.15 m, the 150 mm expected below.
    drawn("43").values.insert({{"area", 1.8}, {"pipeLen1", 6}, {"pipeLen2", 6}});
    update("32", Flaechenermittlung);

    EXPECT_EQ(zone("43")->rohrlaenge, 12);
    EXPECT_EQ(zone("43")->getSystemDaten().verlegeabstand, 150);
}

TEST_F(AreaUpdate, PlatesAreCountedOrMeasuredAndSurviveACalculation)
{
    // The second run shows that quantities are replaced and not added to those of the first.
    update("34", Materialermittlung);
    update("34", Materialermittlung);
    const auto quantity = [](const char* article) {
        const MatEintrag* entry = area("34")->getArtikelSet().find(matFindRecord(article));
        return entry ? entry->menge : 0;
    };

    EXPECT_EQ(quantity("KOPFPLATTE"), 12);
    EXPECT_NEAR(quantity("FUELLELEMENT"), 0.6736, 1e-6);
    berechneProjekt();
    saveAndReload();
    EXPECT_EQ(quantity("GERADEPLATTE"), 21);

    const Quantities material = makeMaterialList();
    EXPECT_THAT(material, Contains(Pair("GERADEPLATTE", 21)));
    EXPECT_THAT(material, Not(Contains(Key("LAMELLE")))) << "the zones must not order plates of their own";
}

TEST_F(AreaUpdate, OpeningsAreSubtractedAndStrangersSkipped)
{
    CElexFKHRaumbauteil& floor = *area("31");
    // Builds an answer with openings of 1.5 and 2 m², each tied to a new component of the floor,
    // so a gross 20 leaves 16.5.
    const auto answer = [&](double gross) {
        CNode node;
        node.AddLeaf("Area", gross);
        for (const double size : {1.5, 2.0}) {
            CNode& opening = node.AddChild("rbFKH");
            opening.AddLeaf("ProEl", floor.owner->createChild<RaumBauteil>()->getId());
            opening.AddLeaf("Area", size);
        }
        // The strangers: a pipe area that names a room, an opening that names a zone, and a pipe
        // area that names nothing.
        node.AddChild("PipeArea").AddLeaf("ProEl", room("10")->getId());
        node.AddChild("rbFKH").AddLeaf("ProEl", zone("44")->getId());
        node.AddChild("PipeArea");
        return node;
    };

    floor.cadAntwortLesen(answer(20), Alle);
    EXPECT_EQ(floor.flaeche, 16.5);
    // 3 − 3.5 would be negative, so the former 16.5 has to stay.
    floor.cadAntwortLesen(answer(3), Alle);
    EXPECT_EQ(floor.flaeche, 16.5);
}

TEST_F(AreaUpdate, TheMenuRemembersItsCheckMarks)
{
    // Gives -1 when the menu reports no choice, which keeps that apart from flags of 0.
    const auto choose = [this](std::deque<CString> keys) {
        user.menuKeys = std::move(keys);
        unsigned flags = 0;
        return zeigeCadSyncMenue(flags) ? int(flags) : -1;
    };

    EXPECT_EQ(choose({"0"}), 63);
    EXPECT_EQ(user.lastMenu.back().text, "(Verteiler-)Anbindung");
    EXPECT_EQ(choose({"2", "7"}), 5);
    EXPECT_EQ(choose({"8"}), -1);
    EXPECT_EQ(choose({"56"}), 48);
    cad.reset();
    EXPECT_EQ(choose({"2", "8", "0"}), 63);
    EXPECT_EQ(user.lastMenu.back().text, "Materialermittlung");
}
