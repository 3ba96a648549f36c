/*
 * Checks the content of the installed sample catalogue rather than the code that reads it. The
 * tests walk the loaded tables through forTables, which selects them by name at whatever depth
 * they stand, and look at the records, rows or pictures found there. The last test expands real
 * sets into article lists.
 */
#include "ombrell/Katalog.h"
#include "ombrell/MatArtikelListe.h"
#include "support/Environment.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

/// Visits every table of the sample catalogue whose name matches the wildcard.
void forTables(const CString& wildcard, const std::function<void(CMatTable*)>& visit,
               const std::vector<CMatTable*>& tables = matDataSets())
{
    // Recursion goes on below a matching table too, so a match nested inside another match is
    // visited as well.
    for (CMatTable* table : tables) {
        // The wildcard has to cover the whole key: "Rohr" selects only tables of exactly that
        // name, "Material*" those that begin with it.
        if (QRegularExpression::fromWildcard(wildcard, Qt::CaseSensitive).match(matGetLinkKey(table)).hasMatch()) {
            SCOPED_TRACE(matGetDataSetKey(table).toStdString());
            visit(table);
        }
        forTables(wildcard, visit, matSubTables(table));
    }
}

// An article needs both a number and a unit; if either is empty the check fails and prints the
// record's key.
void expectArticle(MatRecord record)
{
    EXPECT_FALSE(matArtikelNummer(record).isEmpty() || getArtikelEinheit(record).isEmpty())
        << matGetRecordKey(record).toStdString();
}

} // namespace

TEST(MusterKatalog, LoadsWithoutErrors)
{
    // Reloading first makes the errors taken below those of a complete load.
    matReloadCatalogue();
    EXPECT_EQ(matTakeLoadErrors(), QStringList());
    EXPECT_EQ(matDataSets().size(), 2u);
}

TEST(MusterKatalog, WhateverIsOrderedIsAnArticle)
{
    // In these tables the rows point to the articles, by the reference in column 1.
    for (const char* name : {"Material*", "*material", "ArtikelSetGruppen", "FBHSysBestellnummern", "Heizkoerper*"}) {
        forTables(name, [](CMatTable* table) {
            for (const MatRecord record : matRecords(table)) {
                for (const MatZeile& zeile : matRows(table, record))
                    expectArticle(zeile.verweis(1));
            }
        });
    }
    // In these tables the records of the subtables are themselves the articles.
    for (const char* name : {"VerteilerSchrankSets", "Einzelraumregelung", "EstrichZusaetze", "SystemSets", "Rohr"}) {
        forTables(name, [](CMatTable* sets) {
            for (const CMatTable* set : matSubTables(sets))
                std::ranges::for_each(matRecords(set), expectArticle);
        });
    }
}

TEST(MusterKatalog, EveryPictureExists)
{
    forTables("SystemBMP", [](CMatTable* table) {
        for (const MatRecord record : matRecords(table))
            EXPECT_NE(matResolveImage(*matRow(table, record).text(0)), "");
    });
}

TEST(MusterKatalog, EveryCabinetSetHasOneManifoldAndOneCabinetForEachSize)
{
    for (CMatTable* set : matSubTables(matRootTable("MUSTER\\FBHSystemGruppen.NASS.VerteilerSchrankSets"))) {
        CMatArtikelListe liste;
        liste.m_quellSatz = set;
        // The upper bound is included, so the largest size is tried as well as 0, which must also
        // yield a complete cabinet.
        for (int kreise = 0; kreise <= liste.getAnzahl(); ++kreise) {
            matListExpand(liste, kreise, kreise * 1000);
            for (const char* teil : {"VERTEILER", "SCHRANK", "ANSCHLUSSSET"}) {
                // Sizes differ in the rest of the key, so the prefix tells the kind of part. Two
                // overlapping size ranges would count 2, a gap between them 0.
                const auto istTeil = [teil](auto& eintrag) { return matGetRecordKey(eintrag.record).startsWith(teil); };
                EXPECT_EQ(std::ranges::count_if(liste, istTeil), 1) << teil << " for " << kreise;
            }
        }
    }
}
