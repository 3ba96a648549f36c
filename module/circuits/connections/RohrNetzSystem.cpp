/*
 * Finds the catalogue fittings that join pipe connections of given kinds. The tables and T-pieces
 * of a data set are read once; after that, every search rests on two questions, whether two kinds
 * mate and how large each one is. An exact fit wins, and otherwise the T-piece and bend searches
 * take the least oversized piece, asking the reducer search whether its ends can be adapted. The
 * reducer search tries one fitting, then two, then a longer chain, and itself uses the bend search
 * in its exact form only, which keeps the two from calling each other endlessly.
 */
#include "circuits/connections/RohrNetzSystem.h"

#include "ombrell/Katalog.h"
#include "ombrell/MatArtikelListe.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr int kEndenDesTStuecks = 3;

// Ends the search in `sucheUebergangsKette`, whose steps need not come closer to the target and
// could otherwise go round in circles.
constexpr int kMaxUebergaengeInKette = 11;

} // namespace

CRohrNetzSystem& getRohrNetzSystem(const CMatTable* datensatz)
{
    // Keyed by the data set's pointer. `try_emplace` builds a system only for a new key, and a map
    // leaves its entries in place, so references handed out earlier stay valid when further data
    // sets are added.
    static std::map<const CMatTable*, CRohrNetzSystem> systeme;
    return systeme.try_emplace(datensatz, datensatz).first->second;
}

void CRohrNetzSystem::laden(const CMatTable* datensatz)
{
    const CMatScope scope;
    // Has to come before the `matRootTable` calls, which are not told the data set they search.
    matSetCurrentDataSet(datensatz);
    m_dimensionen = matRootTable("Dimensionen");
    m_anschluesse = matRootTable("Anschluesse");
    m_anschlusstypen = matTable(datensatz, "Anschlusstypen");
    if (!m_anschlusstypen)
        m_anschlusstypen = matRootTable("Anschlusstypen");
    m_uebergaenge = matTable(datensatz, "ReduzierungenUebergaenge");
    m_uebergaengeExzentrisch = matTable(datensatz, "ReduzierungenExzentrisch");

    for (const MatRecord artikel : matRecords(matTable(datensatz, "T-Stueck"))) {
        qdsTStueck& stueck = m_tStuecke.emplace_back();
        stueck.artikel = artikel;
        for (int ende = 0; ende < kEndenDesTStuecks; ++ende) {
            stueck.anschluesse[ende] = matRow(m_anschluesse, artikel, ende).verweis(0);
            // Sizes are kept beside the kinds, so that `sucheTStueck` need not look them up for
            // each piece it compares.
            stueck.dimensionen[ende] = getDimension(stueck.anschluesse[ende]);
        }
    }
    // Sorted by the first run end, then by the branch: 25 with branch 20 comes before 32 with
    // branch 16. The order matters, because `sucheTStueck` takes the first exact piece and, among
    // equally ranked ones, the earliest. Ties keep the catalogue's order.
    std::ranges::stable_sort(m_tStuecke, {}, [](const qdsTStueck& stueck) {
        return std::pair(stueck.dimensionen[0], stueck.dimensionen[1]);
    });
}

int CRohrNetzSystem::getDimension(MatRecord art) const
{
    // A kind without a recorded size counts as 0, so no fitting is too small for it.
    return matRow(m_dimensionen, art).ganzzahl(0).value_or(0);
}

bool CRohrNetzSystem::passtAuf(MatRecord art, MatRecord gegenstueck) const
{
    // Looks in one direction only, among the mates listed under `art`. A missing counterpart (0)
    // never matches, even if a row holds an empty reference.
    return gegenstueck && std::ranges::any_of(matRows(getAnschlusstypenTabelle(), art),
                                              [&](const MatZeile& zeile) { return zeile.verweis(0) == gegenstueck; });
}

bool CRohrNetzSystem::sindVerbindbar(MatRecord a, MatRecord b) const
{
    // A pair may be listed under just one of its two kinds, so both directions are asked.
    return passtAuf(a, b) || passtAuf(b, a);
}

std::vector<CRohrNetzSystem::Bogen> CRohrNetzSystem::getFormstuecke(const CMatTable* tabelle) const
{
    std::vector<Bogen> stuecke;
    for (const MatRecord artikel : matRecords(tabelle)) {
        const MatRecord erstes = matRow(m_anschluesse, artikel, 0).verweis(0);
        const MatRecord zweites = matRow(m_anschluesse, artikel, 1).verweis(0);
        // A fitting with no second connection on record has the same kind at both ends.
        stuecke.push_back({artikel, {erstes, zweites ? zweites : erstes}});
    }
    return stuecke;
}

std::optional<CRohrNetzSystem::TStueck> CRohrNetzSystem::findeTStueck(bool abzweigZuerst, const DreiAnschluesse& arten)
{
    // All three kinds must be known. Such a request is turned down before it can reach the
    // remembered answers.
    if (std::ranges::count(arten, 0) > 0)
        return std::nullopt;

    // Where the caller has the larger run end, the branch and the smaller run end.
    std::array platz = abzweigZuerst ? std::array{1, 0, 2} : std::array{1, 2, 0};
    // The larger run end goes first. With `abzweigZuerst` and sizes 16, 20, 25, `platz` changes
    // from 1, 0, 2 to 2, 0, 1, and the search is for 25, 16, 20 as run, branch, run.
    if (getDimension(arten[platz[2]]) > getDimension(arten[platz[0]]))
        std::swap(platz[0], platz[2]);

    const DreiAnschluesse gesucht{arten[platz[0]], arten[platz[1]], arten[platz[2]]};
    // The key is the rearranged request, so callers that name the same ends in another order share
    // one entry. A failed search is remembered too, as an empty answer.
    const auto [gemerkt, istNeu] = m_antworten.try_emplace(gesucht);
    if (istNeu)
        gemerkt->second = sucheTStueck(gesucht);

    // The entry keeps the order run, branch, run, and only this copy is put back into the caller's
    // order. Reading from the entry while writing to the copy keeps ends from being overwritten
    // before they are used.
    std::optional<TStueck> antwort = gemerkt->second;
    if (antwort)
        for (int ende = 0; ende < kEndenDesTStuecks; ++ende)
            antwort->anschluesse[platz[ende]] = gemerkt->second->anschluesse[ende];
    return antwort;
}

// Ranks each T-piece that is large enough at all three ends by whether it is a makeshift, then by
// its total oversize. For 25, 16, 20 a piece of 25, 20, 25 has an oversize of 0 + 4 + 5 = 9.
std::optional<CRohrNetzSystem::TStueck> CRohrNetzSystem::sucheTStueck(const DreiAnschluesse& gesucht) const
{
    std::optional<TStueck> bestes;
    std::pair<bool, int> besterRang;
    for (const qdsTStueck& stueck : m_tStuecke) {
        int uebermass = 0;
        int passendeEnden = 0;
        bool grossGenug = true;
        bool erreichbar = true;
        for (int ende = 0; ende < kEndenDesTStuecks && grossGenug; ++ende) {
            const int unterschied = stueck.dimensionen[ende] - getDimension(gesucht[ende]);
            grossGenug = unterschied >= 0;
            uebermass += unterschied;
            if (passtAuf(gesucht[ende], stueck.anschluesse[ende]))
                ++passendeEnden;
            else if (grossGenug && !findeUebergaenge(nullptr, stueck.anschluesse[ende], gesucht[ende]))
                erreichbar = false;
        }
        if (!grossGenug)
            continue;
        if (passendeEnden == kEndenDesTStuecks)
            return TStueck{stueck.artikel, stueck.anschluesse, true};

        // A makeshift has an end that no reducers reach, or no end that fits directly. As false
        // sorts before true, it loses to every proper candidate however small it is, but is still
        // returned when nothing else is large enough.
        const bool nurNotbehelf = !erreichbar || passendeEnden == 0;
        if (const std::pair rang(nurNotbehelf, uebermass); !bestes || rang < besterRang) {
            bestes = TStueck{stueck.artikel, stueck.anschluesse, false};
            besterRang = rang;
        }
    }
    return bestes;
}

std::optional<CRohrNetzSystem::Bogen> CRohrNetzSystem::findeBogen(const CMatTable* tabelle, MatRecord a, MatRecord b,
                                                                  bool nurExakt, bool exzentrisch) const
{
    // Puts the larger kind first, as the ends of the result promise. Callers may pass the two in
    // either order.
    if (getDimension(b) > getDimension(a))
        std::swap(a, b);

    std::optional<Bogen> naechster;
    int kleinstesUebermass = std::numeric_limits<int>::max();
    for (const Bogen& bogen : getFormstuecke(tabelle)) {
        const auto [erstes, zweites] = bogen.anschluesse;
        if (sindVerbindbar(a, erstes) && sindVerbindbar(b, zweites))
            return bogen;
        // The piece fits the other way round, so its ends are exchanged in the answer to keep the
        // larger kind first.
        if (sindVerbindbar(a, zweites) && sindVerbindbar(b, erstes))
            return Bogen{bogen.artikel, {zweites, erstes}};

        const int uebermassA = getDimension(erstes) - getDimension(a);
        const int uebermassB = getDimension(zweites) - getDimension(b);
        // The size checks stand before the reducer searches because each of those goes through the
        // catalogue again. A 25/20 piece for 20 and 16 has an oversize of 5 + 4 = 9; on a tie the
        // earlier piece stays.
        if (!nurExakt && uebermassA >= 0 && uebermassB >= 0 && uebermassA + uebermassB < kleinstesUebermass &&
            findeUebergaenge(nullptr, erstes, a, exzentrisch) && findeUebergaenge(nullptr, zweites, b, exzentrisch)) {
            naechster = bogen;
            kleinstesUebermass = uebermassA + uebermassB;
        }
    }
    return naechster;
}

bool CRohrNetzSystem::findeUebergaenge(CMatArtikelListe* liste, MatRecord a, MatRecord b, bool exzentrisch) const
{
    if (!a || !b)
        return false;
    // True with nothing added to `liste` means that the kinds mate without a reducer.
    if (sindVerbindbar(a, b))
        return true;
    if (getDimension(b) > getDimension(a))
        std::swap(a, b);

    const CMatTable* tabelle = exzentrisch ? m_uebergaengeExzentrisch : m_uebergaenge;
    std::vector<MatRecord> uebergaenge = sucheEinOderZweiUebergaenge(tabelle, a, b);
    if (uebergaenge.empty())
        uebergaenge = sucheUebergangsKette(tabelle, a, b);
    // Filled only once the whole connection is known, so a failed search leaves the list as it
    // was.
    if (liste)
        for (const MatRecord artikel : uebergaenge)
            liste->addMenge(1.0F, artikel);
    return !uebergaenge.empty();
}

std::vector<MatRecord> CRohrNetzSystem::sucheEinOderZweiUebergaenge(const CMatTable* tabelle, MatRecord a,
                                                                    MatRecord b) const
{
    if (const auto einzelner = findeBogen(tabelle, a, b, true))
        return {einzelner->artikel};

    struct Halb
    {
        MatRecord artikel;
        MatRecord freiesEnde;
    };
    std::vector<Halb> anA;
    std::vector<Halb> umgekehrtAnA;
    std::vector<Halb> anB;
    // Each reducer lands in at most one group, with the end that stays free. One that fits both
    // kinds at once was already found by the exact search above.
    for (const Bogen& stueck : getFormstuecke(tabelle)) {
        const auto [erstes, zweites] = stueck.anschluesse;
        if (sindVerbindbar(a, erstes))
            anA.push_back({stueck.artikel, zweites});
        else if (sindVerbindbar(b, zweites))
            anB.push_back({stueck.artikel, erstes});
        else if (sindVerbindbar(a, zweites))
            umgekehrtAnA.push_back({stueck.artikel, erstes});
    }
    // Reducers that take `a` with their second end go last, so a pair using the first end is
    // preferred.
    anA.insert(anA.end(), umgekehrtAnA.begin(), umgekehrtAnA.end());
    for (const Halb& vorn : anA)
        for (const Halb& hinten : anB)
            if (sindVerbindbar(vorn.freiesEnde, hinten.freiesEnde))
                return {vorn.artikel, hinten.artikel};
    return {};
}

// Builds the chain greedily and never takes a step back. From 63 to 20 with reducers 63/50, 63/40,
// 40/32 and 32/20, it picks 63/40 because 40 is nearer to 20 than 50 is, then 40/32, and closes
// with 32/20.
std::vector<MatRecord> CRohrNetzSystem::sucheUebergangsKette(const CMatTable* tabelle, MatRecord a, MatRecord b) const
{
    const std::vector<Bogen> stuecke = getFormstuecke(tabelle);
    // The reducer that takes `art` at its end `eingang` and comes closest to b with the other one.
    const auto naechstesGlied = [&](MatRecord art, int eingang) {
        std::optional<Bogen> bestes;
        int kleinsterAbstand = std::numeric_limits<int>::max();
        for (const Bogen& stueck : stuecke) {
            if (!sindVerbindbar(art, stueck.anschluesse[eingang]))
                continue;
            // Turned so that the second end is the free one, whichever end was joined.
            const Bogen glied{stueck.artikel, {stueck.anschluesse[eingang], stueck.anschluesse[1 - eingang]}};
            const int abstand = std::abs(getDimension(glied.anschluesse[1]) - getDimension(b));
            if (abstand == 0 && sindVerbindbar(glied.anschluesse[1], b))
                return std::optional(glied);
            if (abstand < kleinsterAbstand) {
                bestes = glied;
                kleinsterAbstand = abstand;
            }
        }
        return bestes;
    };

    std::vector<MatRecord> kette;
    MatRecord freiesEnde = a;
    for (int anzahl = 0; anzahl < kMaxUebergaengeInKette; ++anzahl) {
        if (const auto letztes = findeBogen(tabelle, freiesEnde, b, true)) {
            kette.push_back(letztes->artikel);
            return kette;
        }
        // The reversed position is tried only when no reducer takes the free end with its first
        // connection.
        std::optional<Bogen> glied = naechstesGlied(freiesEnde, 0);
        if (!glied)
            glied = naechstesGlied(freiesEnde, 1);
        // A dead end drops the links gathered so far; the empty result tells the caller that no
        // chain was found.
        if (!glied)
            break;
        kette.push_back(glied->artikel);
        freiesEnde = glied->anschluesse[1];
        if (sindVerbindbar(freiesEnde, b))
            return kette;
    }
    return {};
}
