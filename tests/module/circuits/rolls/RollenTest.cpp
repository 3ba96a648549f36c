/*
 * Checks how pipe lengths are cut from rolls, first with bare numbers and then for the circuits of
 * a project. The planning tests add circuits with a given length, plan them for a chosen scope and
 * compare the rolls in a short text form, along with the roll index stored at each circuit. A
 * final test runs random circuits through every combination of mode and options and checks the
 * balance of pipe instead of exact rolls.
 */
#include "circuits/rolls/RollenVerteilung.h"
#include "koravel/elements/Geschoss.h"
#include "koravel/elements/Wohnung.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"
#include "support/TestKatalog.h"

#include <random>

namespace {

using Lengths = std::vector<double>;

/// As in "200: 120 60 | 200: 90 40".
CString describe(const std::vector<CRolle>& rolls)
{
    // Rolls and their parts keep the order in which they were planned, so the expected texts fix
    // the order as well as the lengths.
    QStringList texts;
    for (const CRolle& roll : rolls) {
        texts << CString::number(roll.laenge) + ":";
        for (const RollenAbschnitt& part : roll.abschnitte)
            texts.last() += " " + CString::number(part.laenge);
    }
    return texts.join(" | ");
}

TEST(RollenVerteilung, CutsPartsFromRolls)
{
    // Keeping the order forbids sorting the parts, and splitting allows a part to continue on the
    // next roll. Two parts of 150 m on rolls of 200 m thus become 150 + 50 and 100. After 149.3 m,
    // 50.7 m are left on the roll, but just 50 m of them are used, so the second part of 100 m
    // ends with 50 m on the next roll.
    const struct
    {
        Lengths types;
        Lengths parts;
        bool keepOrder;
        bool split;
        const char* rolls;
    } cases[] = {
        {{200, 120}, {150, 150}, false, false, "200: 150 | 200: 150"},
        {{200}, {120, 90, 60, 40}, false, false, "200: 120 60 | 200: 90 40"},
        {{200}, {100, 100}, false, false, "200: 100 100"},
        // Trading the 70 for two shorter parts fills the roll.
        {{200}, {100, 70, 55, 45}, false, false, "200: 100 55 45 | 200: 70"},
        {{600, 240, 120}, {100, 90, 80}, false, false, "240: 100 90 | 120: 80"},
        {{200}, {100, 100}, true, false, "200: 100 | 200: 100"},
        {{300, 120}, {100, 130}, true, false, "300: 100 130"},
        {{200}, {150, 150}, false, true, "200: 150 50 | 200: 100"},
        {{200}, {149.3, 100}, true, true, "200: 149.3 50 | 200: 50"},
        {{200}, {200}, false, true, "200: 200"},
        // The first three add up to a little more than 150 m.
        {{200}, {85.17, 56.25, 8.58, 50}, true, true, "200: 85.17 56.25 8.58 50"},
        // On rolls of 120 m the second part would need two further ones.
        {{300, 120}, {115, 150}, false, true, "300: 115 150"},
        {{0.5}, {0.25, 0.5}, false, true, "0.5: 0.25 0.25 | 0.5: 0.25"},
        {{200}, {}, false, false, ""},
    };
    for (const auto& example : cases) {
        std::vector<CRolle> types;
        for (const double length : example.types)
            types.emplace_back(length, 1, 0);
        std::vector<RollenAbschnitt> parts;
        for (const double length : example.parts)
            parts.push_back({length});
        std::vector<CRolle> rolls;
        // An empty list of parts also counts as a success and yields no rolls.
        EXPECT_TRUE(verteileAufRollen(rolls, types, 0, parts, example.keepOrder, example.split));
        EXPECT_EQ(describe(rolls), example.rolls);
    }
}

class RollenPlanungTest : public DesignTest
{
protected:
    /// A circuit of the reference system, whose rolls are 600, 240 and 120 m long.
    CKreisEingang* addCircuit(double length, CProElement* flat = nullptr)
    {
        // Each circuit gets a room and a surface of its own. The pipe length is then set by hand,
        // so the plan depends on the number given here and not on the 12 m² of the room.
        CKreisZone* zone = addZone(addSurface(addRoom("Raum", 4, 3, 480, flat)), manifold);
        zone->rohrlaenge = length;
        // The list keeps the order of creation, which is how the tests find a circuit again by
        // index.
        return circuits.emplace_back(zone->getKreisEingang());
    }

    CString plan(int mode, bool keepOrder = false, bool split = false)
    {
        // Planning replaces the rolls of the previous call and also renews the roll index stored
        // at each circuit. The member keeps the result for tests that look at more than the text.
        planeRohrRollen(rolls, mode, keepOrder, split);
        return describe(rolls);
    }

    CProElement* manifold = addManifold();
    std::vector<CKreisEingang*> circuits;
    std::vector<CRolle> rolls;
};

TEST_F(RollenPlanungTest, ModeDecidesWhichCircuitsShareARoll)
{
    // The three circuits lie in the default place, in a flat on the same storey, and in a flat on
    // a storey of its own.
    addCircuit(70);
    addCircuit(40, geschoss()->createChild<Wohnung>());
    addCircuit(110, geschoss()->getParent()->createChild<Geschoss>()->createChild<Wohnung>());

    EXPECT_EQ(plan(RollenModus::Wohnung), "120: 70 | 120: 40 | 120: 110");
    // 110 + 70 + 40 = 220 m fit on one roll of 240 m as soon as the whole project may share it.
    EXPECT_EQ(plan(RollenModus::Projekt), "240: 110 70 40");
    EXPECT_EQ(plan(RollenModus::Geschoss), "120: 70 40 | 120: 110");
    // The indices belong to the plan made last, the one by storey: the 40 m lie on the first roll
    // and the 110 m on the second.
    EXPECT_EQ(circuits[1]->rollenIndex, 0);
    EXPECT_EQ(circuits[2]->rollenIndex, 1);
}

TEST_F(RollenPlanungTest, LongCircuitEndsOnItsLastRollAndAbsurdOnesGetNone)
{
    // With its connection the circuit needs 1250 m: two full rolls of 600 m and 50 m from the
    // smallest one that suffices. Its index names the last of the three.
    addCircuit(1240)->anbindelaenge = 10;
    addCircuit(0);
    // A circuit without pipe and one of absurd length are both left out with the index -1; the
    // latter would otherwise ask for billions of rolls.
    addCircuit(1e13);
    EXPECT_EQ(plan(RollenModus::Projekt), "600: 600 | 600: 600 | 120: 50");
    EXPECT_EQ(circuits[0]->rollenIndex, 2);
    EXPECT_EQ(circuits[1]->rollenIndex, -1);
    EXPECT_EQ(circuits[2]->rollenIndex, -1);
}

TEST_F(RollenPlanungTest, ACircuitThatZonesMakeARollLongTakesOneRoll)
{
    // The decimals add up to exactly 120 m, but the sum in binary may come out a hair above.
    // Without a tolerance the circuit would be moved to a roll of 240 m.
    addCircuit(94.54 + 2.54 + 22.92);
    EXPECT_EQ(plan(RollenModus::Projekt), "120: 120");
}

TEST_F(RollenPlanungTest, ModulesTakeOnlyTheirConnectionFromARoll)
{
    // With modules the 70 m of the circuit no longer count, and the 12 m of connection pipe are
    // all that is cut from a roll.
    addCircuit(70)->anbindelaenge = 12;
    referenceSystem()->verlegeArt = VerlegeArt::Module;
    EXPECT_EQ(plan(RollenModus::Projekt), "120: 12");
    addCircuit(90);
    EXPECT_EQ(plan(RollenModus::Projekt), "120: 12");
    // The second circuit has no connection length, so it needs no pipe from a roll and gets no
    // index.
    EXPECT_EQ(circuits[1]->rollenIndex, -1);
}

TEST_F(RollenPlanungTest, RollsThatAreSwitchedOffOrHaveNoLengthAreListedButNotPlanned)
{
    // A record holds length, quantity and article, as the checks of the 100 m roll below show. The
    // first record has no length and must never be planned.
    const TestKatalog catalogue(R"("FBHSystemGruppen": {"tabellen": {"G": {"tabellen": {"RohrRollen": {"saetze": {
        "PEX17x2": [[0, 1, "@LEER"], [300, 1, "@GROSS"], [100, 2, "@KLEIN"]]}}}}}})");
    addCircuit(80);
    CBauteilElementFHK* system = referenceSystem();
    system->datensatz = catalogue["FBHSystemGruppen.G"];

    EXPECT_EQ(plan(RollenModus::Wohnung), "100: 80");
    EXPECT_EQ(rolls.at(0).menge, 2);
    EXPECT_EQ(rolls.at(0).artikel, matFindRecord("KLEIN"));
    // The numbers are zero-based positions in the record list, so 2 blocks the roll of 100 m and
    // the 80 m move to that of 300 m.
    system->gesperrteRollen = {2};
    EXPECT_EQ(plan(RollenModus::Wohnung), "300: 80");
    system->gesperrteRollen = {1, 2};
    EXPECT_EQ(plan(RollenModus::Wohnung), "");

    // With false as the last argument the list is complete and in catalogue order, including the
    // two blocked rolls and the one without a length.
    EXPECT_TRUE(ladeRohrRollen(rolls, system, false));
    EXPECT_EQ(describe(rolls), "0: | 300: | 100:");
}

TEST_F(RollenPlanungTest, EveryModeAndOptionPlacesAllPipeAndOverfillsNoRoll)
{
    // The fixed seed makes the lengths the same on every run, since the standard prescribes the
    // generator's output.
    std::mt19937 random(1);
    double total = 0;
    for (int storey = 0; storey < 3; ++storey) {
        CProElement* level = geschoss()->getParent()->createChild<Geschoss>();
        for (int flat = 0; flat < 4; ++flat) {
            CProElement* rooms = level->createChild<Wohnung>();
            // The flats have from 1 to 12 rooms, which mixes scopes with a single circuit and
            // scopes with many.
            for (int room = 0; room <= flat * 3 + storey; ++room) {
                // Most lengths lie between 5 and 165 m, but the fifth room of a flat can reach
                // about 905 m, more than the longest roll of 600 m, so that a circuit may need
                // several rolls.
                const double length = 5 + static_cast<double>(random() % (room == 4 ? 90000 : 16000)) / 100;
                total += length;
                addCircuit(length, rooms);
            }
        }
    }

    for (const int mode : {RollenModus::Projekt, RollenModus::Geschoss, RollenModus::Wohnung}) {
        for (int options = 0; options < 4; ++options) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", options " << options);
            // The two bits of the counter switch the options: 1 keeps the order, 2 allows
            // splitting, 3 does both.
            plan(mode, options & 1, options & 2);
            double placed = 0;
            for (const CRolle& roll : rolls) {
                // The tolerance allows for rounding where the parts fill a roll exactly.
                EXPECT_GE(roll.getRestlaenge(), -1e-9);
                EXPECT_FALSE(roll.abschnitte.empty());
                for (const RollenAbschnitt& part : roll.abschnitte) {
                    EXPECT_GT(part.laenge, 0);
                    placed += part.laenge;
                }
            }
            // Equal sums show that no piece was lost or planned twice when circuits were split or
            // moved between rolls.
            EXPECT_NEAR(placed, total, 1e-6);
            // Every circuit here has pipe, so each must point at an existing roll, even when it is
            // spread over several.
            for (const CKreisEingang* circuit : circuits)
                EXPECT_THAT(circuit->rollenIndex, testing::AllOf(testing::Ge(0), testing::Lt(std::ssize(rolls))));
        }
    }
}

} // namespace
