/*
 * Answers which systems of an installed catalogue can be offered for a surface kind, and which
 * pipes go with a chosen one. A catalogue table comes in two forms: with "Systemplatten", whose
 * records are plates, or with "Systemsets", whose sets each own a table of layers. Both public
 * list functions look for plates first, so a record from getSystemplattenListe has to go to
 * getSystemKomponentenListe with the same table. Internal mode and unlock codes are asked at each
 * call, so the lists can change while the catalogue stays the same.
 */
#include "koravel/Host.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/buildup/SystemArten.h"
#include "model/catalogue/FkhQds.h"
#include "model/catalogue/KatalogAbfragen.h"

#include <algorithm>

namespace {

// A record marked for neither use counts as heating: flags of 0, which also stand for an empty
// cell, are offered for heating and not for cooling. A record marked for both appears in both
// lists.
bool istAngeboten(int flags, bool kuehlen)
{
    if (flags & SystemFlag::Intern && !isInternerModus())
        return false;
    const bool kuehlt = flags & SystemFlag::Kuehlen;
    const bool heizt = flags & SystemFlag::Heizen || !kuehlt;
    return kuehlen ? kuehlt : heizt;
}

// The order floor, ceiling, wall decides for sets with several marks: one marked for ceiling and
// wall is listed under ceiling only. A set without a mark goes to floor.
bool setPasstZurArt(const MatZeile& set, int flags, int art)
{
    // A pipe in a massive layer serves every surface that it is marked for; any other set has just one.
    if (SystemTyp::ausBuchstabe(set.ganzzahl(SystemSetSpalte::Typ).value_or(0)) == SystemTyp::E)
        return setErlaubtArt(flags, art);
    for (const int kandidat : {BauteilArt::Boden, BauteilArt::Decke, BauteilArt::Wand}) {
        if (setErlaubtArt(flags, kandidat))
            return art == kandidat;
    }
    return art == BauteilArt::Boden;
}

bool istFreigeschaltet(const MatZeile& set)
{
    const CString schalter = set.text(SystemSetSpalte::Schalter).value_or(CString());
    return schalter.isEmpty() || getHtGlobalData()->CheckBetaCode(schalter);
}

/// Plates, sets and pipes all have their name in the first cell.
KatalogSatz benannterSatz(const CMatTable* tabelle, MatRecord record)
{
    return {matRow(tabelle, record).text(0).value_or(matGetRecordKey(record)), record};
}

std::vector<KatalogSatz> listePlatten(const CMatTable* platten, int art, bool kuehlen)
{
    std::vector<KatalogSatz> liste;
    for (const MatRecord platte : matRecords(platten)) {
        const int flags = matRow(platten, platte).ganzzahl(PlattenSpalte::Flags).value_or(0);
        if (istAngeboten(flags, kuehlen) && getPlattenArt(flags) == art)
            liste.push_back(benannterSatz(platten, platte));
    }
    return liste;
}

// Sets are reached through their layer tables. The row that owns such a table is the set's own
// record, which is also what the list hands out.
std::vector<KatalogSatz> listeSets(const CMatTable* sets, int art, bool kuehlen)
{
    std::vector<KatalogSatz> liste;
    for (const CMatTable* schichten : matSubTables(sets)) {
        const MatZeile set = matOwnerRow(schichten);
        const int flags = set.ganzzahl(SystemSetSpalte::Flags).value_or(0);
        if (istFreigeschaltet(set) && istAngeboten(flags, kuehlen) && setPasstZurArt(set, flags, art))
            liste.push_back(benannterSatz(sets, set.record));
    }
    return liste;
}

// Plate and pipe fit when their masks share a bit: a plate with mask 6 takes a pipe with mask 2
// but not one with mask 1. An empty mask cell counts as 0 and fits nothing.
std::vector<KatalogSatz> rohreDerPlatte(const CMatTable* tabelle, const MatZeile& platte)
{
    const CMatTable* rohre = matTable(tabelle, "Rohrdaten");
    const int maske = platte.ganzzahl(PlattenSpalte::Maske).value_or(0);
    const std::vector<MatZeile> interne = matRows(matTable(tabelle, "InterneSysteme"), platte.record);

    std::vector<KatalogSatz> liste;
    for (const MatRecord rohr : matRecords(rohre)) {
        // "InterneSysteme" is read for this plate alone, so a pipe hidden here can still be
        // offered with another plate.
        const bool intern = std::ranges::any_of(interne, [rohr](auto& zeile) { return zeile.verweis(0) == rohr; });
        if ((!intern || isInternerModus()) && maske & matRow(rohre, rohr).ganzzahl(RohrSpalte::Maske).value_or(0))
            liste.push_back(benannterSatz(rohre, rohr));
    }
    return liste;
}

// A set has no mask; its pipes are the ones its layers refer to, in stored order.
std::vector<KatalogSatz> rohreDesSets(const CMatTable* tabelle, MatRecord set)
{
    const CMatTable* rohre = matTable(tabelle, "Rohrdaten");
    const CMatTable* schichten = rohre ? matTable(matTable(tabelle, "Systemsets"), matGetRecordKey(set)) : nullptr;

    std::vector<KatalogSatz> liste;
    for (const MatRecord schicht : matRecords(schichten)) {
        if (!matGetRecordKey(schicht).startsWith("ROHR"))
            continue;
        // A pipe layer can hold several rows, one per selectable pipe. The first row without a
        // reference ends the layer.
        for (MatZeile zeile = matRow(schichten, schicht); zeile.verweis(0); ++zeile.row)
            liste.push_back(benannterSatz(rohre, zeile.verweis(0)));
    }
    return liste;
}

} // namespace

// The first mark found wins, so a plate has exactly one kind even when several are set; without a
// mark it is a floor plate.
int getPlattenArt(int flags)
{
    if (flags & PlattenFlag::Boden)
        return BauteilArt::Boden;
    if (flags & PlattenFlag::Decke)
        return BauteilArt::Decke;
    return flags & PlattenFlag::Wand ? BauteilArt::Wand : BauteilArt::Boden;
}

// Unlike getPlattenArt this has no fallback: a set without marks is allowed for no kind, and
// several marks allow several kinds.
bool setErlaubtArt(int flags, int art)
{
    return (art == BauteilArt::Boden && flags & SystemSetFlag::Boden) ||
           (art == BauteilArt::Decke && flags & SystemSetFlag::Decke) ||
           (art == BauteilArt::Wand && flags & SystemSetFlag::Wand);
}

std::vector<KatalogTabelle> getInstallierteSysteme()
{
    std::vector<KatalogTabelle> systeme;
    for (const CFkhQds& datensatz : getSystemDatensaetze())
        systeme.push_back({matGetDataSetTitle(datensatz.tabelle), datensatz.tabelle});
    return systeme;
}

std::vector<KatalogSatz> getSystemplattenListe(int art, const CMatTable* tabelle, bool kuehlen)
{
    if (const CMatTable* platten = matTable(tabelle, "Systemplatten"))
        return listePlatten(platten, art, kuehlen);
    return listeSets(matTable(tabelle, "Systemsets"), art, kuehlen);
}

std::vector<KatalogSatz> getSystemKomponentenListe(const CMatTable* tabelle, MatRecord system)
{
    if (const CMatTable* platten = matTable(tabelle, "Systemplatten"))
        return rohreDerPlatte(tabelle, matRow(platten, system));
    return rohreDesSets(tabelle, system);
}
