/*
 * Checks the search for tees, reducers and bends against the small catalogue below, so that each
 * answer can be followed by eye. Keys become records, go into the search, and what it finds is
 * turned back into keys for comparison. For tees and bends the tests separate a fitting whose ends
 * match the pipes from a larger one that needs reducers.
 */
#include "circuits/connections/RohrNetzSystem.h"

#include "ombrell/Katalog.h"
#include "ombrell/MatArtikelListe.h"
#include "support/Environment.h"
#include "support/TestKatalog.h"

#include <gtest/gtest.h>

namespace {

/// Pipe ends R fit sockets M of the same size. The reducers step down 40, 32, 25, 20; nothing leads to 16.
constexpr char kFittings[] = R"(
    "Dimensionen": {"saetze": {"R16": 16, "R20": 20, "R25": 25, "R32": 32, "R40": 40, "R50": 50,
                               "M16": 16, "M20": 20, "M25": 25, "M32": 32, "M40": 40}},
    "Anschlusstypen": {"saetze": {"R16": "@M16", "R20": "@M20", "R25": "@M25", "R32": "@M32", "R40": "@M40"}},
    "Anschluesse": {"saetze": {
        "T40": [["@M40"], ["@M20"], ["@M40"]], "T32": [["@M32"], ["@M20"], ["@M25"]],
        "B32": [["@M32"]], "B25x20": [["@M20"], ["@M25"]],
        "U40": [["@R40"], ["@M32"]], "U32": [["@R32"], ["@M25"]], "U25": [["@R25"], ["@M20"]]}},
    "System": {"tabellen": {
        "T-Stueck": {"saetze": {"T40": [], "T32": []}},
        "Bogen": {"saetze": {"B32": [], "B25x20": []}},
        "ReduzierungenUebergaenge": {"saetze": {"U25": [], "U40": [], "U32": []}}}})";

class RohrNetzSystemTest : public testing::Test
{
protected:
    static MatRecord record(const char* key) { return matFindRecord(key); }

    // Must stay declared before fittings: members are initialised in declaration order, and
    // fittings is built from a table of this catalogue.
    TestKatalog catalogue{kFittings};
    CRohrNetzSystem fittings{catalogue["System"]};
};

TEST_F(RohrNetzSystemTest, FindsTheExactOrTheNearestTee)
{
    // The branch is the third kind, or the first if branchFirst is set, whereas the catalogue rows
    // hold it in the middle. The ends come back in the order asked. R32 with R32 passes over T32,
    // whose second run end is only M25, and takes T40.
    const struct
    {
        bool branchFirst;
        std::array<const char*, 3> kinds;
        const char* answer;
    } cases[] = {
        {false, {"R32", "R25", "R20"}, "T32 exact M32 M25 M20"},
        {false, {"R25", "R32", "R20"}, "T32 exact M25 M32 M20"},
        {true, {"R20", "R25", "R32"}, "T32 exact M20 M25 M32"},
        {false, {"R25", "R20", "R20"}, "T32 nearest M32 M25 M20"},
        {false, {"R32", "R32", "R20"}, "T40 nearest M40 M40 M20"},
        {false, {"R16", "R16", "R16"}, "T32 nearest M25 M32 M20"},
        {false, {"R50", "R40", "R20"}, ""},
        {false, {"R32", "", "R20"}, ""},
    };
    for (const auto& [branchFirst, kinds, answer] : cases) {
        QStringList found;
        if (const auto tee =
                fittings.findeTStueck(branchFirst, {record(kinds[0]), record(kinds[1]), record(kinds[2])})) {
            found << matGetRecordKey(tee->artikel) << (tee->exakt ? "exact" : "nearest");
            for (const MatRecord end : tee->anschluesse)
                found << matGetRecordKey(end);
        }
        EXPECT_EQ(found.join(' '), answer);
    }
}

TEST_F(RohrNetzSystemTest, JoinsKindsThroughReducersAndListsThemOnlyOnSuccess)
{
    // M40 to R20 goes by U40 to M32, U32 to M25 and U25 to M20, although the catalogue stores U25
    // first. For R16 the chain stops at M20, and no reducer may be left in the list.
    const struct
    {
        const char* a;
        const char* b;
        bool joined;
        const char* reducers;
    } cases[] = {
        {"M25", "R25", true, ""},        {"R20", "M25", true, "U25"},
        {"M32", "R20", true, "U32 U25"}, {"M40", "R20", true, "U40 U32 U25"},
        {"M40", "R16", false, ""},       {"M40", "", false, ""},
    };
    for (const auto& [a, b, joined, reducers] : cases) {
        CMatArtikelListe list;
        EXPECT_EQ(fittings.findeUebergaenge(&list, record(a), record(b)), joined) << a << ' ' << b;
        QStringList keys;
        for (const MatEintrag& entry : list)
            keys << matGetRecordKey(entry.record);
        EXPECT_EQ(keys.join(' '), reducers);
    }
    EXPECT_FALSE(fittings.findeUebergaenge(nullptr, record("M25"), record("R20"), true));
}

TEST_F(RohrNetzSystemTest, FindsBendsCrosswiseOrWithAdapters)
{
    const auto bend = [&](const char* a, const char* b, bool exactOnly) {
        const auto found = fittings.findeBogen(catalogue["System.Bogen"], record(a), record(b), exactOnly);
        return found ? matGetRecordKey(found->artikel) : CString();
    };
    EXPECT_EQ(bend("R20", "R25", true), "B25x20");
    EXPECT_EQ(bend("R32", "R32", true), "B32");
    // B25x20 has only one M25 socket, so two R25 ends need B32, which is accepted once adapters
    // are allowed.
    EXPECT_EQ(bend("R25", "R25", true), "");
    EXPECT_EQ(bend("R25", "R25", false), "B32");
    EXPECT_EQ(bend("R16", "R16", false), "");
}

} // namespace
