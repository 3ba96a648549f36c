#include "koravel/BaustoffElementGruppe.h"

#include "koravel/Baustoff.h"
#include "koravel/BauteilElement.h"
#include "koravel/HtProjekt.h"
#include "ombrell/Katalog.h"
#include "pendrix/Translation.h"

#include <set>

namespace {

namespace BaustoffSpalte {
constexpr int Name = 0;
constexpr int Lambda = 1;
constexpr int Dichte = 2;
constexpr int Waermekapazitaet = 3;
} // namespace BaustoffSpalte

void leseBaustoff(CHtBaustoff& baustoff, const MatZeile& zeile)
{
    baustoff.katalogRecord = zeile.record;
    baustoff.setBezeichnung(zeile.text(BaustoffSpalte::Name).value_or(matGetRecordText(zeile.record)));
    baustoff.lambda = zeile.zahl(BaustoffSpalte::Lambda).value_or(0.0);
    baustoff.dichte = zeile.zahl(BaustoffSpalte::Dichte).value_or(0.0);
    baustoff.waermekapazitaet = zeile.zahl(BaustoffSpalte::Waermekapazitaet).value_or(0.0);
}

} // namespace

CBaustoffElementGruppe::CBaustoffElementGruppe() : CProElement(ElementTyp::BaustoffGruppe)
{
    CProElement::setBezeichnung("Baustoffgruppe"_tr);
}

void CBaustoffElementGruppe::setDatensatz(const CMatTable* datensatz)
{
    std::set<MatRecord> vorhanden;
    for (const CHtBaustoff* baustoff : children<CHtBaustoff>())
        vorhanden.insert(baustoff->katalogRecord);

    const CMatTable* tabelle = matTable(matDataSetRoot(datensatz), "Baustoffe");
    for (const MatRecord record : matRecords(tabelle)) {
        if (!vorhanden.contains(record))
            leseBaustoff(*createChild<CHtBaustoff>(), matRow(tabelle, record));
    }

    for (CBauteilElement* bauteil : getAktProjekt()->getBauteilTabelle()->descendants<CBauteilElement>())
        bauteil->refreshBauteil();
}
