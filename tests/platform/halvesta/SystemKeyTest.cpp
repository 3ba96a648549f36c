/*
 * Checks that a system and its settings can be written as a text key and resolved again from the
 * catalogue. A key is a row of fields parted by colons: data set, group, kind, set and pipe,
 * followed by the settings of a pipe layout or a laying area. The tests go from single round trips
 * and the exact text, through keys that must fail or are incomplete, to a run over every data set
 * of the catalogue.
 */
#include "halvesta/SystemKey.h"
#include "ombrell/Katalog.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

using namespace tavFhkQdsSysUtil;

namespace {

// Takes its tables and records from the catalogue by name, as resolving a key has to do, so the
// results can be compared with ==.
FhkSystem muster(const char* gruppe, int art, const char* set, const char* rohr)
{
    return {matRootTable(gruppe), art, matFindRecord(set), matFindRecord(rohr)};
}

} // namespace

TEST(SystemKey, ALayingAreaResolvesToWhatItWasBuiltFrom)
{
    // The text holds an equals sign and a space, and 1.0 / 3 has no finite decimal form, so the
    // key must carry enough digits to give back the same double.
    const FhkVerlegeflaeche flaeche{301, "Parkett= 0.10", -12.25, 1.0 / 3};
    for (const FhkSystem& gebaut : {muster("MUSTER\\FBHSystemGruppen.NASS", 0, "TACKER45", "PEX17x2"),
                                    muster("VORLAGE\\FBHSysteme", 2, "VWAND", "V12")}) {
        const CString key = getFhkSystemKeyForVerlegeflaeche(gebaut, flaeche);
        FhkSystem gelesen;
        FhkVerlegeflaeche geleseneFlaeche;
        ASSERT_TRUE(setFromFhkSystemKeyForVerlegeflaeche(key, gelesen, geleseneFlaeche)) << key.toStdString();
        EXPECT_EQ(gelesen, gebaut);
        EXPECT_EQ(geleseneFlaeche, flaeche);
    }
}

TEST(SystemKey, ValuesStandWhereTheDrawingLooksForThem)
{
    const FhkSystem decke = muster("MUSTER\\FBHSystemGruppen.DECKE", 1, "MODULDECKE", "PERT12");
    const CMatTable* module = matTable(decke.datensatz, "Modulabmessungen.MODULDECKE");

    // The module's table and record add the last two fields; the 3 and the 60 stand before them as
    // plain numbers.
    EXPECT_EQ(getFhkSystemKeyForRohrverlegung(decke, {3, 60, module, matFindRecord("M1000x600")}),
              "MUSTER:DECKE:1:MODULDECKE:PERT12:3:60:MODULDECKE:M1000x600");
    // The colon inside the text is dropped, since it would start a new field: "Bad: Fliese= 0.02"
    // becomes "Bad Fliese= 0.02".
    EXPECT_EQ(getFhkSystemKeyForVerlegeflaeche(decke, {100, "Bad: Fliese= 0.02", 20, 26}),
              "MUSTER:DECKE:1:MODULDECKE:PERT12:100:Bad Fliese= 0.02:20:26");
    EXPECT_EQ(getFhkSystemKeyForRohrverlegung({}, {}), "");
}

TEST(SystemKey, WhatTheCatalogueDoesNotHoldDoesNotResolve)
{
    // Besides missing and empty fields, the list has a set looked up in the wrong group, the kind
    // 3 where 0 to 2 are known, and a kind that is no number.
    for (const char* key : {"", "MUSTER:NASS:0:TACKER45", "FREMD:NASS:0:TACKER45:PEX17x2", "MUSTER::0:TACKER45:PEX17x2",
                            "MUSTER:WAND:0:TACKER45:PEX17x2", "MUSTER:NASS:3:TACKER45:PEX17x2",
                            "MUSTER:NASS:x:TACKER45:PEX17x2", "MUSTER:NASS:0:TACKER45:V16", "MUSTER:NASS:0::PEX17x2"}) {
        FhkSystem gelesen;
        EXPECT_FALSE(setFromFhkSystemKeyForBauteil(key, gelesen)) << key;
        EXPECT_EQ(gelesen, FhkSystem());
    }
}

TEST(SystemKey, MissingSettingsKeepTheirPresets)
{
    FhkSystem gelesen;
    FhkVerlegeflaeche flaeche{100, "0.10", 20, 26};
    // A key that ends after the pipe has no settings and answers false; the next call still finds
    // the presets in flaeche.
    EXPECT_FALSE(setFromFhkSystemKeyForVerlegeflaeche("MUSTER:NASS:0:TACKER45:PEX17x2", gelesen, flaeche));
    // 500 replaces 100, the empty field keeps "0.10", "8,5" is read with its decimal comma as 8.5,
    // and the absent last field keeps 26.
    EXPECT_TRUE(setFromFhkSystemKeyForVerlegeflaeche("MUSTER:NASS:0:TACKER45:PEX17x2:500::8,5", gelesen, flaeche));
    EXPECT_EQ(flaeche, (FhkVerlegeflaeche{500, "0.10", 8.5, 26}));
}

TEST(SystemKey, EverySystemOfTheCatalogueIsBuiltAgainAsItWasResolved)
{
    const FhkVerlegeflaeche flaechen[] = {
        {}, {100, "0.10", 20, 24}, {-199, "Fliese= 0.02", -12.5, 0.1 + 0.2}, {599, " 1.5 ", 1e-7, -0.0}};
    int systeme = 0;
    for (CMatTable* datensatz : matDataSets()) {
        std::vector<CMatTable*> tabellen = matSubTables(matTable(datensatz, "FBHSystemGruppen"));
        // Systems can also stand directly in FBHSysteme, without a group, so that table is
        // searched like one more group.
        tabellen.push_back(matTable(datensatz, "FBHSysteme"));
        for (CMatTable* tabelle : tabellen) {
            std::vector<MatRecord> saetze = matRecords(matTable(tabelle, "Systemplatten"));
            // A set is a table of its own here, and the key needs the record that owns it.
            for (const CMatTable* set : matSubTables(matTable(tabelle, "Systemsets")))
                saetze.push_back(matGetOwnerRecord(set));
            for (const MatRecord system : saetze) {
                for (const MatRecord rohr : matRecords(matTable(tabelle, "Rohrdaten"))) {
                    for (int art = 0; art <= 2; ++art) {
                        ++systeme;
                        const FhkSystem gebaut{tabelle, art, system, rohr};
                        const CString verlegung = getFhkSystemKeyForRohrverlegung(gebaut, {3, 150});
                        FhkSystem ausVerlegung;
                        ASSERT_TRUE(setFromFhkSystemKeyForBauteil(verlegung, ausVerlegung)) << verlegung.toStdString();
                        EXPECT_EQ(getFhkSystemKeyForRohrverlegung(ausVerlegung, {3, 150}), verlegung);
                        for (const FhkVerlegeflaeche& flaeche : flaechen) {
                            const CString key = getFhkSystemKeyForVerlegeflaeche(gebaut, flaeche);
                            FhkSystem gelesen;
                            FhkVerlegeflaeche geleseneFlaeche;
                            ASSERT_TRUE(setFromFhkSystemKeyForVerlegeflaeche(key, gelesen, geleseneFlaeche))
                                << key.toStdString();
                            // Keys are compared instead of structures: whatever was resolved must
                            // write exactly the text it came from.
                            EXPECT_EQ(getFhkSystemKeyForVerlegeflaeche(gelesen, geleseneFlaeche), key);
                        }
                    }
                }
            }
        }
    }
    // Keeps the test from passing on an empty catalogue, where the loops would check nothing. Each
    // pair of set and pipe counts three times, once per kind, so seven pairs give 21 and are
    // enough.
    EXPECT_GT(systeme, 20);
}
