/*
 * Builds lists of articles with quantities from the article sets of the catalogue. A list
 * remembers its source set; expanding it clears the entries and picks one quantity rule per
 * article, based on the number of outlets and the output. Groups can then be replaced by their
 * articles, and lists can be added together. The two dialogs change the source set and expand the
 * list anew, so quantities edited before are lost.
 */
#include "ombrell/MatArtikelListe.h"

#include "ombrell/Katalog.h"
#include "pendrix/User.h"

#include <algorithm>

namespace {

/// The columns of an article set. Column 6 is left to the set's users.
namespace SatzSpalte {
constexpr int Menge = 0;
constexpr int JeAnschluss = 1;
constexpr int Flags = 2;
constexpr int AbAnschluesse = 3;
constexpr int BisAnschluesse = 4;
constexpr int AbLeistung = 5;
constexpr int UnterLeistung = 7;
} // namespace SatzSpalte

/// In the row under which a set is entered in its table.
constexpr int kSpalteAnschlussZahl = 1;

/// Ends groups that contain themselves.
constexpr int kMaxGruppenTiefe = 8;
/// Ends those that do so many times over, which multiplies with every level.
constexpr int kMaxGruppenJeEintrag = 1000;

/// No table can have this name.
const CString kKeinSatz = ".";

// A missing bound is replaced by a value that passes. The outlet limits are inclusive, the upper
// output limit is not: with a range from 1000 to 2000 W, 1000 fits and 2000 belongs to the next
// rule.
bool giltFuer(const MatZeile& regel, int anschluesse, int leistung)
{
    return anschluesse >= regel.zahl(SatzSpalte::AbAnschluesse).value_or(anschluesse) &&
           anschluesse <= regel.zahl(SatzSpalte::BisAnschluesse).value_or(anschluesse) &&
           leistung >= regel.zahl(SatzSpalte::AbLeistung).value_or(leistung) &&
           leistung < regel.zahl(SatzSpalte::UnterLeistung).value_or(leistung + 1.0);
}

void addAufgeloest(CMatArtikelListe& liste, const MatEintrag& eintrag, const CMatTable* gruppen, int tiefe,
                   int& aufgeloest)
{
    // Once a limit is reached, the group itself is entered as if it were an article, so its
    // quantity stays visible.
    if (tiefe == kMaxGruppenTiefe || aufgeloest == kMaxGruppenJeEintrag || !matListCompare(eintrag.record, gruppen)) {
        liste.addMenge(eintrag.menge, eintrag.record, eintrag.flags);
        return;
    }
    ++aufgeloest;
    // Quantities multiply and flags combine on the way down: a group taken 2 times that holds 3 of
    // an article adds 6. A group without rows adds nothing.
    for (const MatEintrag& teil : matArtikelZeilen(gruppen, eintrag.record))
        addAufgeloest(liste, {teil.record, teil.menge * eintrag.menge, teil.flags | eintrag.flags}, gruppen, tiefe + 1,
                      aufgeloest);
}

/// The chosen set, which is null for the entry `ohneSatz`; nothing when the user cancels.
std::optional<CMatTable*> waehleSatz(const CMatTable* saetze, const CMatTable* bisher, const CString& titel,
                                     const CString& ohneSatz)
{
    Choice choice{titel};
    if (!ohneSatz.isEmpty())
        choice.items.push_back({kKeinSatz, ohneSatz});
    for (const CMatTable* satz : matSubTables(saetze))
        choice.items.push_back({matGetLinkKey(satz), matSetName(satz).simplified()});
    // With no previous set the entry for "no set" is marked.
    choice.preselected << (bisher ? matGetLinkKey(bisher) : kKeinSatz);

    // An empty table opens no dialog and counts as cancelled, even when `ohneSatz` was given.
    const QStringList antwort = matSubTables(saetze).empty() ? QStringList() : user().choose(choice);
    if (antwort.isEmpty())
        return std::nullopt;
    return matTable(saetze, antwort.front());
}

} // namespace

CString MatEintrag::getText() const
{
    return matGetRecordText(record);
}

void CMatArtikelListe::add(MatRecord record, float menge, int flags)
{
    m_eintraege.push_back({record, menge, flags});
}

void CMatArtikelListe::addMenge(float menge, MatRecord record, int flags)
{
    // An article already listed keeps its own flags; `flags` matters only for a new entry.
    if (MatEintrag* eintrag = find(record))
        eintrag->menge += menge;
    else
        add(record, menge, flags);
}

// Finds the first entry of the record. The pointer goes stale when entries are added or removed.
MatEintrag* CMatArtikelListe::find(MatRecord record)
{
    const auto eintrag = std::ranges::find(m_eintraege, record, &MatEintrag::record);
    return eintrag != m_eintraege.end() ? &*eintrag : nullptr;
}

const MatEintrag* CMatArtikelListe::find(MatRecord record) const
{
    return const_cast<CMatArtikelListe*>(this)->find(record);
}

int CMatArtikelListe::getAnzahl() const
{
    // The count stands in the parent table, in the row that enters the set there, not in the set
    // itself.
    return matOwnerRow(m_quellSatz).ganzzahl(kSpalteAnschlussZahl).value_or(0);
}

double CMatArtikelListe::getGesamtmenge() const
{
    double summe = 0;
    for (const MatEintrag& eintrag : m_eintraege)
        summe += eintrag.menge;
    return summe;
}

void matListExpand(CMatArtikelListe& liste, int anschluesse, int leistung)
{
    if (!matIsInstalled(liste.m_quellSatz))
        return;
    liste.m_anschluesse = anschluesse;
    liste.m_leistung = leistung;
    liste.removeAll();

    // An overfull manifold is reported elsewhere; its list shows the largest size rather than none.
    const int groesse = liste.getAnzahl() > 0 ? std::min(anschluesse, liste.getAnzahl()) : anschluesse;
    for (const MatRecord artikel : matRecords(liste.m_quellSatz)) {
        const std::vector<MatZeile> regeln = matRows(liste.m_quellSatz, artikel);
        // The first matching row wins, so the order of the rows in the set matters. An article
        // with no matching row is left out.
        const auto regel =
            std::ranges::find_if(regeln, [&](auto& zeile) { return giltFuer(zeile, groesse, leistung); });
        if (regel == regeln.end())
            continue;
        // The rule is chosen by the capped size, but the quantity uses the full number. With 14
        // outlets wanted and 12 offered, the rule for 12 applies, and 1 plus 2 per outlet gives
        // 29.
        const double menge =
            regel->zahl(SatzSpalte::Menge).value_or(0) + anschluesse * regel->zahl(SatzSpalte::JeAnschluss).value_or(0);
        liste.add(artikel, static_cast<float>(menge), regel->ganzzahl(SatzSpalte::Flags).value_or(0));
    }
}

void matListExpandScaled(CMatArtikelListe& liste, double faktor)
{
    // Needed although matListExpand checks it too: that call would keep the old entries, and they
    // would be multiplied again each time.
    if (!matIsInstalled(liste.m_quellSatz))
        return;
    matListExpand(liste);
    for (MatEintrag& eintrag : liste)
        eintrag.menge *= static_cast<float>(faktor);
}

void matListExpandZero(CMatArtikelListe& liste)
{
    // Both numbers are 0 here, so the share per outlet adds nothing and the fixed quantity
    // remains.
    matListExpand(liste);
}

bool matListCompare(MatRecord record, const CMatTable* gruppen)
{
    return matHasRecord(gruppen, record);
}

void matListBuildFrom(CMatArtikelListe& liste, const CMatTable* gruppen)
{
    // Works from a copy because the list is emptied and refilled. Refilling goes through addMenge,
    // so articles listed twice are merged even when there are no groups.
    const CMatArtikelListe vorher = liste;
    liste.removeAll();
    for (const MatEintrag& eintrag : vorher) {
        // Each entry starts with a fresh count, so one runaway group does not use up the limit of
        // the others.
        int aufgeloest = 0;
        addAufgeloest(liste, eintrag, gruppen, 0, aufgeloest);
    }
}

void matOmbrell88(CMatArtikelListe& ziel, const CMatArtikelListe& quelle)
{
    for (const MatEintrag& eintrag : quelle)
        ziel.addMenge(eintrag.menge, eintrag.record, eintrag.flags);
}

void matOmbrell191(std::vector<MatRecord>& thermostate, const CMatArtikelListe& liste, MatRecord standard)
{
    // The table of thermostats sits beside the table that holds the source set, hence two steps
    // up. If it is missing, `standard` alone is offered.
    const CMatTable* tabelle = matTable(matGetParent(matGetParent(liste.m_quellSatz)), "Raumthermostate");
    thermostate.clear();
    if (standard)
        thermostate.push_back(standard);
    for (const MatEintrag& eintrag : liste) {
        if (eintrag.record != standard && matHasRecord(tabelle, eintrag.record))
            thermostate.push_back(eintrag.record);
    }
}

std::vector<MatEintrag> matArtikelZeilen(const CMatTable* table, MatRecord record)
{
    std::vector<MatEintrag> eintraege;
    // A quantity of 0 does not end the loop; a cell without a number does.
    for (MatZeile zeile{table, record, 0}; zeile.zahl(0); ++zeile.row) {
        if (const MatRecord artikel = zeile.verweis(1))
            eintraege.push_back({artikel, static_cast<float>(*zeile.zahl(0)), zeile.ganzzahl(2).value_or(0)});
    }
    return eintraege;
}

int matChooseRecordDialog(CMatArtikelListe& liste, const CString& titel, int anschluesse, int leistung)
{
    const std::optional<CMatTable*> satz = waehleSatz(matGetParent(liste.m_quellSatz), liste.m_quellSatz, titel, {});
    if (!satz || !*satz)
        return 0;
    liste.m_quellSatz = *satz;
    matListExpand(liste, anschluesse, leistung);
    return 1;
}

int matEditListDialog(CMatArtikelListe& liste, const CMatTable* parent, const CString& name, const CString& titel,
                      const CString& ohneSatz)
{
    const std::optional<CMatTable*> satz = waehleSatz(matTable(parent, name), liste.m_quellSatz, titel, ohneSatz);
    if (!satz)
        return 0;
    liste.m_quellSatz = *satz;
    // matListExpand returns early for a null set, so without this the old entries would survive
    // the choice of "no set".
    liste.removeAll();
    matListExpand(liste);
    return 1;
}
