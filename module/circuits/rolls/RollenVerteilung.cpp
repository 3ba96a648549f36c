/*
 * Cuts pipe parts from rolls of one type and tries shorter types for a roll that would leave much
 * waste. verteileAufRollen hands the parts to a Zuschnitt, which either searches a good filling
 * roll by roll or takes the parts in the given order. A roll that is closed with room to spare
 * goes back into verteileAufRollen with the next type, so the recursion moves down `typen` and
 * ends at its last entry. This relies on `typen` being sorted longest first.
 */
#include "circuits/rolls/RollenVerteilung.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr double kHinnehmbarerRest = 10.0;    // m
constexpr double kLohnendeVerbesserung = 1.0; // m
/// Shorter rolls are tried for a roll that is longer than its parts by more than this factor.
constexpr double kHinnehmbaresUebermass = 1.1;

using Abschnitte = std::vector<RollenAbschnitt>;

struct Auswahl
{
    std::vector<std::size_t> indizes; ///< ascending
    double zuletztBelegt = 0.0;       ///< m; total of the selection examined last, which need not be the best
};

/// Looks for the parts that fill one roll best: greedily, then by trading the last part for shorter ones.
Auswahl waehleAbschnitte(const Abschnitte& abschnitte, double rollenLaenge)
{
    // Needs at least one part, sorted longest first: the last one then tells whether anything
    // still fits.
    const double kuerzester = abschnitte.back().laenge;
    Auswahl beste;
    double besterRest = std::numeric_limits<double>::max();
    std::vector<std::size_t> gewaehlt;
    // A reference into the result, so the running total is returned along with the best selection.
    double& belegt = beste.zuletztBelegt;

    for (auto naechster = abschnitte.begin(); naechster != abschnitte.end();) {
        const auto istZuLang = [&](const RollenAbschnitt& teil) { return teil.laenge > rollenLaenge - belegt; };
        for (; naechster != abschnitte.end() && !istZuLang(abschnitte.back()); ++naechster) {
            // The binary search works because the parts that are too long stand in front. It
            // cannot reach the end, since the loop condition has just found that the last part
            // fits.
            if (istZuLang(*naechster))
                naechster = std::partition_point(naechster, abschnitte.end(), istZuLang);
            gewaehlt.push_back(static_cast<std::size_t>(naechster - abschnitte.begin()));
            belegt += naechster->laenge;
        }

        const double rest = rollenLaenge - belegt;
        // The first selection is taken in any case; a later one must save more than a metre to
        // replace it.
        if (besterRest - rest > kLohnendeVerbesserung) {
            beste.indizes = gewaehlt;
            besterRest = rest;
        }
        if (rest <= kHinnehmbarerRest || gewaehlt.empty())
            break;

        const auto letzter = abschnitte.begin() + static_cast<std::ptrdiff_t>(gewaehlt.back());
        if (rest + letzter->laenge <= kuerzester)
            break;
        // Equal lengths would give the same selection again, so the search goes on with the next
        // shorter part. With a 100 m roll and parts of 60, 25, 20 and 20 m, the first pass takes
        // 60 + 25 and leaves 15 m. Trading the 25 gives 60 + 20 + 20, which leaves nothing.
        // Without a shorter part, `naechster` is at the end and the loop stops.
        naechster = std::find_if(letzter, abschnitte.end(),
                                 [&](const RollenAbschnitt& teil) { return teil.laenge != letzter->laenge; });
        if (naechster != abschnitte.end()) {
            gewaehlt.pop_back();
            belegt -= letzter->laenge;
        }
    }
    return beste;
}

class Zuschnitt
{
public:
    Zuschnitt(std::vector<CRolle>& ergebnis, const std::vector<CRolle>& typen, std::size_t typ,
              bool reihenfolgeBeachten, bool stueckelungZulassen)
        : m_ergebnis(ergebnis), m_typen(typen), m_typ(typ), m_reihenfolgeBeachten(reihenfolgeBeachten),
          m_stueckelungZulassen(stueckelungZulassen)
    {}

    bool mitWenigVerschnitt(Abschnitte abschnitte)
    {
        while (!abschnitte.empty()) {
            const Auswahl auswahl = waehleAbschnitte(abschnitte, leereRolle().laenge);
            // Not even the shortest remaining part fits on an empty roll.
            if (auswahl.indizes.empty())
                return false;
            CRolle rolle = leereRolle();
            for (const std::size_t index : auswahl.indizes)
                rolle.abschnitte.push_back(abschnitte[index]);
            // Erased from the highest index down, so that the smaller indices still point at their
            // parts.
            for (auto index = auswahl.indizes.rbegin(); index != auswahl.indizes.rend(); ++index)
                abschnitte.erase(abschnitte.begin() + static_cast<std::ptrdiff_t>(*index));
            schliesse(std::move(rolle), auswahl.zuletztBelegt);
        }
        return true;
    }

    bool derReiheNach(const Abschnitte& abschnitte)
    {
        CRolle rolle = leereRolle();
        for (const RollenAbschnitt& teil : abschnitte) {
            if (!m_stueckelungZulassen && teil.laenge > rolle.laenge)
                return false;
            // A part as long as the remainder does not pass this test. On an empty roll that does
            // no harm: the part is put on a fresh roll below, and schliesse drops the empty one.
            if (rolle.getRestlaenge() > teil.laenge) {
                rolle.abschnitte.push_back(teil);
            } else if (m_stueckelungZulassen) {
                stueckle(rolle, teil);
            } else {
                schliesse(std::exchange(rolle, leereRolle()));
                rolle.abschnitte.push_back(teil);
            }
        }
        schliesse(std::move(rolle));
        return true;
    }

private:
    const CRolle& leereRolle() const { return m_typen[m_typ]; }

    /// Uses up `rolle` in whole metres, and further rolls until what is left of the part fits on a new one.
    void stueckle(CRolle& rolle, RollenAbschnitt teil)
    {
        // With 30.4 m left and a part of 150 m, 30 m go on this roll and 100 m on a new 100 m
        // roll; the last 20 m start the roll that stays open.
        do {
            // Truncating a roll of less than a metre would give 0 each time and the part would
            // never get shorter, so such a roll is used to its full length.
            const double stueck = rolle.laenge < 1.0 ? rolle.getRestlaenge() : std::trunc(rolle.getRestlaenge());
            if (stueck > 0.0) {
                rolle.addAbschnitt(stueck, teil.ziel);
                teil.laenge -= stueck;
            }
            if (!rolle.abschnitte.empty())
                m_ergebnis.push_back(std::exchange(rolle, leereRolle()));
        } while (teil.laenge > rolle.laenge);
        if (teil.laenge > 0.0)
            rolle.abschnitte.push_back(teil);
    }

    void schliesse(CRolle rolle)
    {
        // Has to be read before the roll is moved away.
        const double belegt = rolle.laenge - rolle.getRestlaenge();
        if (!rolle.abschnitte.empty())
            schliesse(std::move(rolle), belegt);
    }

    void schliesse(CRolle rolle, double belegt)
    {
        // A 100 m roll with 95 m on it is kept (factor 1.05); with 75 m on it (1.33) shorter rolls
        // are tried.
        const bool hatUebermass = belegt > 0.0 && rolle.laenge / belegt > kHinnehmbaresUebermass;
        if (!hatUebermass || !ersetzeDurchKuerzere(rolle))
            m_ergebnis.push_back(std::move(rolle));
    }

    bool ersetzeDurchKuerzere(const CRolle& rolle)
    {
        const std::size_t kuerzer = m_typ + 1;
        if (kuerzer == m_typen.size() || rolle.abschnitte.front().laenge > m_typen[kuerzer].laenge)
            return false;
        // A list of its own, so that rolls from an attempt that fails or does not pay never reach
        // the result.
        std::vector<CRolle> ersatz;
        if (!verteileAufRollen(ersatz, m_typen, kuerzer, rolle.abschnitte, m_reihenfolgeBeachten,
                               m_stueckelungZulassen))
            return false;
        double ersatzLaenge = 0.0;
        for (const CRolle& kuerzere : ersatz)
            ersatzLaenge += kuerzere.laenge;
        // Only a smaller total counts. For 40 + 35 m on a 100 m roll, one 80 m roll replaces it,
        // but two 50 m rolls do not.
        if (ersatzLaenge >= rolle.laenge)
            return false;
        std::ranges::move(ersatz, std::back_inserter(m_ergebnis));
        return true;
    }

    std::vector<CRolle>& m_ergebnis;
    const std::vector<CRolle>& m_typen;
    std::size_t m_typ;
    bool m_reihenfolgeBeachten;
    bool m_stueckelungZulassen;
};

} // namespace

bool verteileAufRollen(std::vector<CRolle>& ergebnis, const std::vector<CRolle>& typen, std::size_t typ,
                       std::vector<RollenAbschnitt> abschnitte, bool reihenfolgeBeachten, bool stueckelungZulassen)
{
    Zuschnitt zuschnitt(ergebnis, typen, typ, reihenfolgeBeachten, stueckelungZulassen);
    // Splitting alone also keeps the given order; only without both options are the parts
    // rearranged to save waste.
    if (reihenfolgeBeachten || stueckelungZulassen)
        return zuschnitt.derReiheNach(abschnitte);
    return zuschnitt.mitWenigVerschnitt(std::move(abschnitte));
}
