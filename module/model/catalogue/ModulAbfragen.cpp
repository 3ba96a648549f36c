/*
 * Finds the module table for a system and offers its sizes and articles for selection. The table
 * is chosen by name, from the most specific name to the plain set name. The lists of lengths,
 * widths and modules all filter through the same comparison, in which a size of 0 matches
 * everything.
 */
#include "circuits/zones/Verlegemuster.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "pendrix/Format.h"

#include <set>

namespace {

CString musterCode(int verlegemuster)
{
    switch (verlegemuster) {
    case Verlegemuster::Schnecke:
        return "S";
    case Verlegemuster::Maeander:
        return "EM";
    case Verlegemuster::Doppelmaeander:
        return "DM";
    default:
        return {};
    }
}

bool passt(const MatZeile& modul, int spalte, double mass)
{
    // Compared exactly. A row without a value in this column matches only when the size asked for
    // is 0.
    return mass == 0 || modul.zahl(spalte) == mass;
}

QStringList sortierteMasse(const CMatTable* module, int spalte, double laenge)
{
    // The set sorts by number and drops duplicates; as texts, "1200" would come before "800".
    std::set<double> masse;
    for (const MatRecord record : matRecords(module)) {
        const MatZeile modul = matRow(module, record);
        if (const auto mass = modul.zahl(spalte); mass && passt(modul, ModulSpalte::Laenge, laenge))
            masse.insert(*mass);
    }
    QStringList texte;
    for (const double mass : masse)
        texte << Format("%.0f", mass);
    return texte;
}

} // namespace

CMatTable* findModulabmessungen(const CBauteilElementFHK* element, int verlegemuster, double abstand)
{
    if (!element)
        return nullptr;
    const CMatTable* tabellen = element->getTabelle("Modulabmessungen");
    const CString mitRohr = element->systemSetName + matGetRecordKey(element->rohr.record);
    const CString muster = '_' + musterCode(verlegemuster);
    const CString raster = Format("_%.0f", abstand);
    // With set "X", pipe "Y", the spiral pattern "S" and 150 mm the names tried are "XY_S_150",
    // "XY_S", "XY_150", "XY" and "X"; the first table that exists wins.
    for (const CString& name :
         QStringList{mitRohr + muster + raster, mitRohr + muster, mitRohr + raster, mitRohr, element->systemSetName}) {
        if (CMatTable* module = matTable(tabellen, name))
            return module;
    }
    return nullptr;
}

std::vector<KatalogSatz> getSpaltenwerteImBereich(const CMatTable* module, double laenge, double breite)
{
    std::vector<KatalogSatz> treffer;
    for (const MatRecord record : matRecords(module)) {
        const MatZeile modul = matRow(module, record);
        const MatRecord artikel = modul.verweis(ModulSpalte::Artikel);
        // The article supplies the name and must be present, but the entry refers to the module's
        // own record.
        if (artikel && passt(modul, ModulSpalte::Laenge, laenge) && passt(modul, ModulSpalte::Breite, breite))
            treffer.push_back({matGetRecordText(artikel), record});
    }
    return treffer;
}

QStringList getSortierteSpaltenwerte(const CMatTable* module)
{
    return sortierteMasse(module, ModulSpalte::Laenge, 0);
}

QStringList getSortierteSpaltenwerteGefiltert(const CMatTable* module, double laenge)
{
    return sortierteMasse(module, ModulSpalte::Breite, laenge);
}
