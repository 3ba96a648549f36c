/*
 * Checks what the catalogue queries offer for a kind of surface, a design mode and a system, and
 * which quantities follow from an area. Several tests write a small JSON data set into a
 * TestKatalog and query its root or one of its groups; others use the MUSTER and VORLAGE data
 * sets. Names are compared as one joined string, quantities through article lists that later calls
 * extend, keep or replace. The internal mode and the catalogue dialogs are global, so the tests
 * that change them hold a QScopedValueRollback.
 */
#include "model/catalogue/KatalogAbfragen.h"

#include "circuits/zones/KreisZone.h"
#include "koravel/Host.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilVarianten.h"
#include "model/catalogue/Flaechenanteile.h"
#include "model/catalogue/KatalogDialoge.h"
#include "model/catalogue/SystemErzeugung.h"
#include "module/support/ProjectTest.h"
#include "support/TestKatalog.h"

#include <QScopedValueRollback>

namespace {

// Joining into one string pins the names and their order at once; an empty list gives "".
CString namen(const auto& liste)
{
    QStringList texte;
    for (const auto& eintrag : liste)
        texte << eintrag.name;
    return texte.join(' ');
}

CBauteilElementFHK* muster(const CString& gruppe, const char* set, const char* rohr)
{
    return createSystemBauteil(matRootTable("MUSTER\\FBHSystemGruppen." + gruppe), matFindRecord(set),
                               matFindRecord(rohr), BauteilArt::Boden);
}

using KatalogAbfragen = ProjectTest;

} // namespace

TEST_F(KatalogAbfragen, PlatesAndTheirPipesAreOfferedByKindCaseAndMode)
{
    // P1 has no flags and is still offered for a floor, but not for cooling. P2 is not offered for
    // a wall, whatever its name says. The pipes fit a mask test of P1's third value, 3, against m:
    // 3 & 1 and 3 & 6 are not zero, 3 & 4 is. So R3 stays out in both modes although
    // InterneSysteme lists it, while R2 waits for the internal mode.
    const TestKatalog katalog(R"(
        "Systemplatten": {"saetze": {"P1": ["ohne", "", 3, 0], "P2": ["bodenwand", "", 0, "0x6204"],
            "P3": ["decke", "", 0, "0x4404"], "P4": ["wand", "", 0, "0x2004"], "P5": ["intern", "", 0, "0x100"]}},
        "Rohrdaten": {"spalten": ["n", "1", "2", "3", "4", "5", "m"],
            "saetze": {"R1": {"n": "eins", "m": 1}, "R2": {"n": "zwei", "m": 6}, "R3": {"n": "vier", "m": 4}}},
        "InterneSysteme": {"saetze": {"P1": [["@R3"], ["@R2"]]}})");
    const auto platten = [&](int art, bool kuehlen) {
        return namen(getSystemplattenListe(art, katalog.root(), kuehlen));
    };

    EXPECT_EQ(platten(BauteilArt::Boden, false), "ohne bodenwand");
    EXPECT_EQ(platten(BauteilArt::Boden, true), "bodenwand");
    EXPECT_EQ(platten(BauteilArt::Decke, false), "");
    EXPECT_EQ(platten(BauteilArt::Decke, true), "decke");
    EXPECT_EQ(platten(BauteilArt::Wand, false), "wand");
    EXPECT_EQ(namen(getSystemKomponentenListe(katalog.root(), matFindRecord("P1"))), "eins");

    // The internal mode only adds entries, P5 and R2; what was offered before stays, in the same
    // order.
    const QScopedValueRollback intern(getHtGlobalData()->internerModus, true);
    EXPECT_EQ(platten(BauteilArt::Boden, false), "ohne bodenwand intern");
    EXPECT_EQ(namen(getSystemKomponentenListe(katalog.root(), matFindRecord("P1"))), "eins zwei");
}

TEST_F(KatalogAbfragen, OnlyAMassiveSetServesSeveralKindsAndGroupsAreNamedByALongText)
{
    // S1 and S2 have the same flags and differ in the second value, A or E; only S2, with E, is
    // offered for a ceiling too. S3 names a SCHALTER and is not offered. A group text of six
    // characters, Lange6, is shown, while one of five, Kurz5, gives way to the key G2. G3 has a
    // single set, with 0x4001, and is missing from the floor tree.
    const TestKatalog katalog(R"("FBHSystemGruppen": {"tabellen": {
        "G1": {"saetze": {"G1": "Lange6"}, "tabellen": {"Systemsets": {"tabellen": {
            "S1": {"eintrag": ["nass", "A", 1, 1, 1, "0x5"]}, "S2": {"eintrag": ["massiv", "E", 1, 1, 1, "0x5"]},
            "S3": {"eintrag": ["geheim", "A", 1, 1, 1, 1, null, null, null, "SCHALTER"]}}}}},
        "G2": {"saetze": {"G2": "Kurz5"}, "tabellen": {"Systemsets": {"tabellen": {"S4": {"eintrag": "leer"}}}}},
        "G3": {"tabellen": {"Systemsets": {"tabellen": {"S5": {"eintrag": ["kalt", "A", 1, 1, 1, "0x4001"]}}}}}}})");
    const CMatTable* gruppe = katalog["FBHSystemGruppen.G1"];

    EXPECT_EQ(namen(getSystemplattenListe(BauteilArt::Boden, gruppe, false)), "nass massiv");
    EXPECT_EQ(namen(getSystemplattenListe(BauteilArt::Decke, gruppe, false)), "massiv");
    EXPECT_EQ(namen(getSystemplattenListe(BauteilArt::Wand, gruppe, false)), "");
    EXPECT_EQ(namen(fillSystemBaum(BauteilArt::Boden, katalog["FBHSystemGruppen"])), "Lange6 G2");
    EXPECT_EQ(namen(fillSystemBaum(BauteilArt::Wand, matRootTable("VORLAGE\\FBHSysteme"))), "Standard-Systeme");
}

TEST_F(KatalogAbfragen, ADataSetWithoutSystemsIsSkippedAndADamagedOneReportedOnce)
{
    // One data set is valid but has no systems, the other is broken JSON. Neither may appear in
    // the list, and neither may keep the installed ones out of it.
    const TestKatalog leer(R"("Sonstiges": {})");
    const TestKatalog kaputt({{"datensatz.json", "{"}});

    EXPECT_EQ(namen(getInstallierteSysteme()), "Musterwerk Flächensysteme Vorlagentherm Plattensysteme");
    // Asked a second time so that the count of 1 below covers two queries: the damaged file must
    // not be reported again.
    getInstallierteSysteme();
    EXPECT_EQ(user.messages.filter("datensatz.json").size(), 1);
}

TEST_F(KatalogAbfragen, TheMostExactModuleTableWinsAndItsSizesAreListedAscending)
{
    // Table names are put together from system, pipe, pattern and spacing, here S, RX, DM and 120.
    // A pattern outranks a spacing, so Maeander at 120 takes SRX_EM and not SRX_120. Frei has no
    // table of its own and takes SRX_120; a spacing of 60 has none either and falls back to SRX.
    const TestKatalog katalog(R"("Modulabmessungen": {"tabellen": {"S": {}, "SRX": {}, "SRX_120": {}, "SRX_EM": {},
        "SRX_DM_120": {"saetze": {"M1": [120, 60, 0, 0, "@A1"], "M2": [100, 90, 0, 0, "@A2"],
                                  "M3": [120, 30, 0, 0, "@A3"], "M4": [150, 60, 0, 0, "@A4"]}}}}, "R": {"saetze": {"RX": 1}})");
    // The element is filled by hand with what the lookup is given here: data set, system name and
    // pipe.
    auto* element = createElement<CBauteilElementFHDeckeN>();
    element->datensatz = katalog.root();
    element->systemSetName = "S";
    element->rohr.record = matFindRecord("RX");
    const auto name = [&](int muster, double abstand) {
        return matGetLinkKey(findModulabmessungen(element, muster, abstand));
    };

    EXPECT_EQ(name(Verlegemuster::Maeander, 120), "SRX_EM");
    EXPECT_EQ(name(Verlegemuster::Frei, 120), "SRX_120");
    EXPECT_EQ(name(Verlegemuster::Schnecke, 60), "SRX");
    const CMatTable* module = findModulabmessungen(element, Verlegemuster::Doppelmaeander, 120);
    // The first column holds 120 twice, yet each size is listed once. Filtering by 120 leaves M1
    // and M3, whose second values are 60 and 30.
    EXPECT_EQ(getSortierteSpaltenwerte(module), (QStringList{"100", "120", "150"}));
    EXPECT_EQ(getSortierteSpaltenwerteGefiltert(module, 120), (QStringList{"30", "60"}));
    // M1 and M4 are the rows with 60 as their second value. Their first values differ, 120 and
    // 150, so the 0 sets no limit there.
    EXPECT_EQ(namen(getSpaltenwerteImBereich(module, 0, 60)), "A1 A4");
    // Without a pipe no name beginning with SRX can be formed, which leaves the table of the
    // system alone.
    element->rohr.record = 0;
    EXPECT_EQ(name(Verlegemuster::Schnecke, 60), "S");
}

TEST_F(KatalogAbfragen, MaterialRecordsAreComposedOfSystemPipeSpacingInsulationScreedAndPattern)
{
    // The long key is TACKER45, PEX17x2, 100, N01, ZEMENTESTRICH and DM in a row. TACKER45150 is
    // there to be passed over, because the zone is laid at 100.
    const TestKatalog katalog(R"("T": {"saetze": {"100": 1, "N01": 1, "TACKER45DM": 1, "TACKER45150": 1,
                                                  "TACKER45PEX17x2100N01ZEMENTESTRICHDM": 1}})");
    const CBauteilElementFHK* element = muster("NASS", "TACKER45", "PEX17x2");
    auto* zone = createElement<CKreisZone>();
    zone->systemIndex = 1;
    zone->verlegemuster = Verlegemuster::Doppelmaeander;
    CElexFKHRaumbauteil raumbauteil;
    raumbauteil.daemmFall = DaemmFall::NichtGleichartig;
    raumbauteil.daemmOption = 1;
    const auto schluessel = [](const std::vector<MatRecord>& records) {
        QStringList texte;
        std::ranges::transform(records, std::back_inserter(texte), matGetRecordKey);
        return texte.join(' ');
    };

    // Without a zone and a surface there is no spacing, insulation or pattern, so only the
    // general, system and pipe records remain.
    EXPECT_EQ(schluessel(getSystemAnzeigeName(nullptr, nullptr, element)), "Allgemein TACKER45 PEX17x2");
    EXPECT_EQ(schluessel(getSystemAnzeigeName(zone, &raumbauteil, element)),
              "Allgemein TACKER45 PEX17x2 100 N01 TACKER45PEX17x2100N01ZEMENTESTRICHDM TACKER45DM");
}

TEST_F(KatalogAbfragen, AccessoriesAreAddedOnceAndKeepTheUsersQuantity)
{
    std::unique_ptr<CMatArtikelListe> liste;
    // False means that nothing was loaded, but the list is created all the same, and the next
    // calls add to it.
    EXPECT_FALSE(loadProjektZubehoer(matRootTable("VORLAGE\\FBHSysteme"), liste));
    ASSERT_TRUE(liste);
    EXPECT_TRUE(loadProjektZubehoer(matRootTable("MUSTER\\FBHSystemGruppen.NASS"), liste));
    (*liste)[0].menge = 5;
    // The total of 6 is the 5 entered by hand plus 1 for the other article. Resetting the quantity
    // on this load would give less.
    EXPECT_TRUE(loadProjektZubehoer(matRootTable("MUSTER\\FBHSystemGruppen.WAND"), liste));
    EXPECT_EQ(liste->size(), 2);
    EXPECT_EQ(liste->getGesamtmenge(), 6);
}

TEST_F(KatalogAbfragen, AnAreaShareIsCountedByItsFirstUnitBit)
{
    // Where a row has several unit bits, the lowest counts. In row 3, 0x6000000 holds 0x2000000
    // and 0x4000000, and 3 times the fifth value 1.5 gives 4.5. Row 5 has no bit and yields 0,
    // whereas row 6 lies past the last entry and yields no value at all.
    const TestKatalog katalog(R"("Satz": {"saetze": {"K": [[3, "@A", "0xC00000"], [3, "@A", "0x2800000"],
        [3, "@A", "0x1000000"], [3, "@A", "0x6000000"], [3, "@A", "0x4000000"], [3, "@A", 0]]}})");
    const struct
    {
        int row;
        AnteilFlaeche flaeche;
        std::optional<double> menge;
    } cases[] = {
        {0, {4, 1, 4, 1, 2}, 12},     {1, {0, 1.24, 2, 2, 0}, 2}, {1, {0, 1.24, 2, 6, 0}, 8},
        {1, {0, 1.24, 2, 11, 0}, 16}, {1, {4, 0, 7, 1, 0}, 3},    {1, {4, 2, 2, 0, 0}, 0},
        {2, {0, 1.24, 1, 1, 0}, 2},   {2, {0, 6.2, 1, 10, 0}, 0}, {3, {4, 2, 2, 1, 1.5}, 4.5},
        {4, {4, 2, 2, 1, 1}, 3},      {5, {4, 2, 2, 1, 1}, 0},    {6, {}, std::nullopt},
    };
    // The loop variable must stay a reference, since the case number is its address minus the
    // start of the array.
    for (const auto& fall : cases)
        EXPECT_EQ(calcArtikelMenge(katalog["Satz"], matFindRecord("K"), fall.row, fall.flaeche), fall.menge)
            << "case " << &fall - cases;
}

TEST_F(KatalogAbfragen, AreaSharesFollowTheSpacingAndAnEditedListIsKept)
{
    CMatArtikelListe liste;
    EXPECT_FALSE(loadFlaechenanteile(muster("NASS", "TACKER45", "PEX17x2"), liste, true, 100, {10}));

    const CBauteilElementFHK* trocken = muster("TROCKEN", "TROCKEN30", "MV16x2");
    const MatRecord lamelle = matFindRecord("LAMELLE");
    ASSERT_TRUE(loadFlaechenanteile(trocken, liste, false, 125, {10}));
    EXPECT_FLOAT_EQ(liste.find(lamelle)->menge, 72);

    bool bestaetigt = false;
    // Taken before the dialog is replaced, because it restores what it finds here. It is declared
    // after bestaetigt and so puts the dialogs back before that captured variable goes.
    const QScopedValueRollback dialoge(katalogDialoge());
    // Stands in for the user: it switches the copy to another table and refills it. Since
    // bestaetigt is captured by reference, setting it later changes the answer of the next dialog.
    katalogDialoge().flaechenanteile = [&](CMatTable* tabelle, MatRecord record, CMatArtikelListe& kopie,
                                           auto& flaeche) {
        kopie.m_quellSatz = matTable(tabelle, "FERTIGPLATTEN");
        fuelleFlaechenanteile(kopie, record, flaeche);
        return bestaetigt;
    };
    // The dialog is cancelled, so its changes to the copy must not reach the list, and LAMELLE is
    // still found.
    editFlaechenanteile(trocken, liste, 125, {10});
    EXPECT_TRUE(liste.find(lamelle));
    bestaetigt = true;
    editFlaechenanteile(trocken, liste, 125, {10});
    // With false the table chosen in the dialog is kept, even though the area has changed from 10
    // to 20.
    loadFlaechenanteile(trocken, liste, false, 125, {20});
    EXPECT_EQ(matGetLinkKey(liste.m_quellSatz), "FERTIGPLATTEN");
    EXPECT_FLOAT_EQ(liste.find(matFindRecord("GERADEPLATTE"))->menge, 14);

    // With true the shares are chosen afresh for the spacing of 250, and the edited choice gives
    // way.
    loadFlaechenanteile(trocken, liste, true, 250, {20});
    EXPECT_FLOAT_EQ(liste.find(matFindRecord("TROCKENELEMENT250"))->menge, 20);
}
