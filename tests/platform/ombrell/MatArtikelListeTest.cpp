/*
 * Expands article sets from a small catalogue written as JSON text and compares the resulting
 * lists as plain strings. The fixture builds a fresh catalogue and an empty list for each test. A
 * test points m_quellSatz at a set, expands the list for given quantities and reads it back
 * through inhalt.
 */
#include "ombrell/MatArtikelListe.h"
#include "ombrell/Katalog.h"
#include "support/ScriptedUser.h"
#include "support/TestKatalog.h"

#include <gtest/gtest.h>

namespace {

// Joins quantity and record key in list order, so a comparison also pins down the order of the
// entries.
CString inhalt(const CMatArtikelListe& liste)
{
    QStringList teile;
    for (const MatEintrag& eintrag : liste)
        teile << CString("%1 %2").arg(eintrag.menge).arg(matGetRecordKey(eintrag.record));
    return teile.join(", ");
}

class ArtikelListe : public testing::Test
{
protected:
    TestKatalog katalog{R"(
        "Sets": {"tabellen": {
            "V": {"eintrag": ["Verteiler", 6], "saetze": {
                "KLEIN": [1, 0, 0, null, 3], "GROSS": [1, 0, 0, 4, 6], "SCHILD": [1, 2],
                "HAHN": [[1, 0, 0, null, null, null, null, 5000], [2]]}},
            "W": {"eintrag": ["Anderer"], "saetze": {"GRUPPE": 2, "SCHILD": 1}}}},
        "Gruppen": {"saetze": {"GRUPPE": [[3, "@SCHILD"], [1, "@INNEN"]], "INNEN": [5, "@HAHN"], "KREIS": [1, "@KREIS"]}})"};
    CMatArtikelListe liste;
};

} // namespace

TEST_F(ArtikelListe, ExpansionFollowsTheQuantityRules)
{
    liste.m_quellSatz = katalog["Sets.V"];
    EXPECT_EQ(liste.getAnzahl(), 6);

    // SCHILD [1, 2] gives 1 plus 2 for each unit of the count: 1 + 2 * 3 = 7. An amount of 4999 is
    // still below HAHN's limit of 5000, so its first row applies; at exactly 5000 the second row
    // gives 2.
    matListExpand(liste, 3, 4999);
    EXPECT_EQ(inhalt(liste), "1 KLEIN, 7 SCHILD, 1 HAHN");
    matListExpand(liste, 4, 5000);
    EXPECT_EQ(inhalt(liste), "1 GROSS, 9 SCHILD, 2 HAHN");
    matListExpand(liste, 8, 100);
    EXPECT_EQ(inhalt(liste), "1 GROSS, 17 SCHILD, 1 HAHN") << "an overfull set keeps its largest size";
    EXPECT_EQ(liste.m_anschluesse, 8);
    // The result matches a count of 0: KLEIN covers it, SCHILD comes to 1 + 2 * 0 = 1, and each
    // quantity is then multiplied by 0.5.
    matListExpandScaled(liste, 0.5);
    EXPECT_EQ(inhalt(liste), "0.5 KLEIN, 0.5 SCHILD, 0.5 HAHN");
}

TEST_F(ArtikelListe, AListWhoseSetIsNotInstalledKeepsItsEntries)
{
    liste.m_quellSatz = matRestoreTable("FREMD\\Sets.V");
    liste.add(matRestoreRecord("ALT"), 2);
    matListExpand(liste, 5, 100);
    matListExpandScaled(liste, 3);
    EXPECT_EQ(inhalt(liste), "2 ALT");
}

TEST_F(ArtikelListe, GroupsAreReplacedByTheirArticlesEvenWhenNestedOrCircular)
{
    liste.m_quellSatz = katalog["Sets.W"];
    // Quantities multiply along the nesting: 2 GRUPPE bring 2 * 3 SCHILD plus the set's own 1, and
    // 2 * 1 * 5 HAHN through INNEN. KREIS refers to itself and stays as it is.
    matListExpand(liste);
    liste.add(matFindRecord("KREIS"), 1);
    matListBuildFrom(liste, katalog["Gruppen"]);
    EXPECT_EQ(inhalt(liste), "7 SCHILD, 10 HAHN, 1 KREIS");
}

TEST_F(ArtikelListe, TheChoosersChangeTheListOnlyWhenConfirmed)
{
    ScriptedUser user;
    liste.m_quellSatz = katalog["Sets.W"];
    matListExpand(liste);
    const CMatArtikelListe vorher = liste;
    // No choice is scripted yet, so the dialog ends unconfirmed and returns 0. The preselection is
    // the set's key W, not its display name.
    EXPECT_EQ(matChooseRecordDialog(liste, "Titel", 2, 100), 0);
    EXPECT_EQ(user.lastChoice.preselected, QStringList{"W"});
    EXPECT_EQ(liste, vorher);

    // One answer for each of the two dialogs below, in this order. "Keines" matches the label
    // passed to the second one and clears both the entries and the source set.
    user.choices = {{"Verteiler"}, {"Keines"}};
    EXPECT_EQ(matChooseRecordDialog(liste, "Titel", 2, 100), 1);
    EXPECT_EQ(inhalt(liste), "1 KLEIN, 5 SCHILD, 1 HAHN");
    EXPECT_EQ(matEditListDialog(liste, katalog.root(), "Sets", "Titel", "Keines"), 1);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(liste.m_quellSatz, nullptr);
}
