/*
 * Turns the article list of a control system into amounts for the material list.
 * ermittleVersorgung first counts the served connections and rooms per manifold, per strand and
 * for the whole plant. RegelungsMaterial then gives each served room its thermostat, sorts the
 * remaining articles by kind and derives each amount from the counts that suit the kind.
 * addToMaterialList starts this and needs a control system, because the tables that tell the kinds
 * apart are reached through its row.
 */
#include "model/ElexRegelung.h"

#include "circuits/connections/KreisEingang.h"
#include "frame/Numeric.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/MaterialGruppe.h"
#include "ombrell/Katalog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

/// The column of an entry's row in the control system that makes it a part of the bus.
constexpr int kSpalteBusTeil = 6;
namespace BusTeil {
constexpr int Zentrale = 1;
constexpr int Verstaerker = 2;
constexpr int ZentraleOderVerstaerker = 3;
} // namespace BusTeil
constexpr double kTeilnehmerJeZentrale = 128;
constexpr double kTeilnehmerJeSegment = 20;

namespace LeistenSpalte {
constexpr int Ebene = 0;
constexpr int Anschluesse = 1;
constexpr int Raeume = 2;
constexpr int Artikel = 3;
constexpr int AnschluesseJeRaum = 4;
} // namespace LeistenSpalte

/// What one terminal strip may serve; any other number means a manifold.
namespace LeistenEbene {
constexpr int Strang = 2000;
constexpr int Kessel = 3000;
constexpr int Anlage = 4000;
} // namespace LeistenEbene
// A strip without a limit gets this large reserve, so that a strip with a real and sufficient
// limit is preferred to it.
constexpr int kUnbegrenztJeRaum = 9999999;

/// What a control serves at one manifold, at one strand or in the whole plant.
struct Einheit
{
    int anschluesse = 0;
    int raeume = 0; ///< A room counts where it is met first.
    int maxJeRaum = 0;
    std::unordered_map<const CProElement*, int> anschluesseJeRaum;

    // A connection without a room raises only the number of connections. The count per room is
    // kept at each unit separately, so maxJeRaum is the highest number of connections that one
    // room has at this unit.
    void zaehle(const CProElement* raum, bool raumIstNeu)
    {
        ++anschluesse;
        raeume += raumIstNeu ? 1 : 0;
        if (raum)
            maxJeRaum = std::max(maxJeRaum, ++anschluesseJeRaum[raum]);
    }
};

/// Only units with a served connection are listed.
struct Versorgung
{
    std::vector<Einheit> verteiler;
    std::vector<Einheit> straenge;
    Einheit anlage;
    std::vector<const CProElement*> raeume;
};

// Books each served connection at its manifold, its strand and the plant in one go. Only
// connections directly below a manifold are found.
Versorgung ermittleVersorgung(const CElexRegelung& regelung, const CProElement& anlage)
{
    Versorgung versorgung;
    for (const CProElement* strang : anlage.descendants(ElementTyp::Strang)) {
        Einheit amStrang;
        for (const CProElement* verteiler : strang->descendants(ElementTyp::Verteiler)) {
            Einheit amVerteiler;
            for (CKreisEingang* anschluss : verteiler->children<CKreisEingang>()) {
                if (!regelung.versorgt(*anschluss))
                    continue;
                const CProElement* raum = anschluss->getVersorgterRaum();
                // This must be settled before the units count, since counting enters the room in
                // the plant's map. A room with connections at two manifolds adds 1 to raeume at
                // the first and 0 at the second, so the rooms of all manifolds add up to those of
                // the plant.
                const bool raumIstNeu = raum && !versorgung.anlage.anschluesseJeRaum.contains(raum);
                if (raumIstNeu)
                    versorgung.raeume.push_back(raum);
                for (Einheit* einheit : {&amVerteiler, &amStrang, &versorgung.anlage})
                    einheit->zaehle(raum, raumIstNeu);
            }
            if (amVerteiler.anschluesse > 0)
                versorgung.verteiler.push_back(std::move(amVerteiler));
        }
        if (amStrang.anschluesse > 0)
            versorgung.straenge.push_back(std::move(amStrang));
    }
    return versorgung;
}

struct Klemmleiste
{
    MatRecord artikel = 0;
    int anschluesse = 0;
    int raeume = 0;
};

/// The rows list the strips by rising size. The search ends at the first that takes all that is left, and prefers
/// those that allow just enough connections per room.
Klemmleiste waehleKlemmleiste(const std::vector<MatZeile>& zeilen, int anschluesse, int raeume, int maxJeRaum)
{
    Klemmleiste gewaehlt;
    Klemmleiste leiste;
    double kleinsteReserve = std::numeric_limits<double>::max();
    for (const MatZeile& zeile : zeilen) {
        leiste.anschluesse = std::max(0, zeile.ganzzahl(LeistenSpalte::Anschluesse).value_or(0));
        // leiste lives across the rows: a row without a number of rooms or without an article
        // inherits it from the row before. A missing number of connections counts as 0 instead.
        leiste.raeume = std::max(0, zeile.ganzzahl(LeistenSpalte::Raeume).value_or(leiste.raeume));
        if (const MatRecord artikel = zeile.verweis(LeistenSpalte::Artikel))
            leiste.artikel = artikel;
        const double jeRaum = zeile.ganzzahl(LeistenSpalte::AnschluesseJeRaum).value_or(0);
        // Negative when a room has more connections than the strip allows. With a limit of 4 and
        // at most 3 connections in a room the reserve is 1.
        const double reserve = (jeRaum == 0 ? kUnbegrenztJeRaum : jeRaum) - maxJeRaum;

        // Equality counts too, so among strips with the same reserve the later and larger one wins
        // until one is large enough. A negative reserve does not become the mark to beat;
        // otherwise no strip with a sufficient limit could follow it.
        if (reserve <= kleinsteReserve) {
            gewaehlt = leiste;
            if (reserve >= 0)
                kleinsteReserve = reserve;
        }
        // The row that ends the search need not be the one returned: an earlier strip with a
        // smaller reserve is kept, and the caller then takes several of it.
        if (reserve >= 0 && leiste.anschluesse >= anschluesse && leiste.raeume >= raeume)
            break;
    }
    return gewaehlt;
}

/// Adds the articles of one control system to the material list.
class RegelungsMaterial
{
public:
    // The control must have a system already, and it must outlive this object, which keeps a
    // reference to it.
    RegelungsMaterial(const CElexRegelung& regelung, const CProElement& anlage)
        : m_regelung(regelung), m_versorgung(ermittleVersorgung(regelung, anlage)),
          m_titel(matGetDataSetTitle(regelung.material.m_quellSatz)),
          m_artikelGruppen(regelung.getTabelle("ArtikelSetGruppen")),
          m_klemmleisten(regelung.getTabelle("LogikKlemmleisten")),
          m_schrankZubehoer(regelung.getTabelle("SchrankZubehoer"))
    {}

    void auflisten() const
    {
        oeffneMaterialGruppe(m_titel, MaterialGruppen::Regelung);
        addThermostate();
        std::vector<MatEintrag> jeVerteiler;
        for (const MatEintrag& eintrag : m_regelung.material) {
            // The default thermostat has been listed per room by addThermostate and would be
            // counted twice here.
            if (eintrag.record == m_regelung.standardRaumthermostat || isNearlyZero(eintrag.menge))
                continue;
            if (!addNachArt(eintrag))
                jeVerteiler.push_back(eintrag);
        }
        // Articles of no particular kind come last and are needed once per manifold that has a
        // served connection.
        for (const MatEintrag& eintrag : jeVerteiler)
            add(MaterialGruppen::Verteiler, eintrag.menge * static_cast<double>(m_versorgung.verteiler.size()),
                eintrag);
    }

private:
    void addThermostate() const
    {
        for (const CProElement* raum : m_versorgung.raeume) {
            const CElexFKHRaum* daten = CElexFKHRaum::von(raum);
            // A room's own choice goes before the default of the control.
            const MatRecord eigener = daten ? daten->getRaumthermostat(true) : 0;
            const CStListeLocationScope ort(raum->getId());
            add(MaterialGruppen::Regelung, 1, {eigener ? eigener : m_regelung.standardRaumthermostat});
        }
    }

    /// False for an article of no particular kind.
    bool addNachArt(const MatEintrag& eintrag) const
    {
        const Einheit& anlage = m_versorgung.anlage;
        const int busTeil =
            matRow(m_regelung.material.m_quellSatz, eintrag.record).ganzzahl(kSpalteBusTeil).value_or(0);
        // The first kind that fits wins, so a part of the bus is counted as such even if another
        // table lists it as well. Only actuators and terminal strips multiply by the entry's
        // amount; for the other kinds the counts alone decide.
        if (busTeil > 0)
            add(MaterialGruppen::Verteiler, getAnzahlBusTeile(busTeil), eintrag);
        else if (matHasRecord(m_klemmleisten, eintrag.record))
            addKlemmleisten(eintrag);
        else if (matHasRecord(m_regelung.getTabelle(CElexRegelung::kStellantriebe), eintrag.record))
            add(MaterialGruppen::Verteiler, static_cast<double>(anlage.anschluesse) * eintrag.menge, eintrag);
        else if (matHasRecord(m_regelung.getTabelle(CElexRegelung::kRaumthermostate), eintrag.record))
            add(MaterialGruppen::Regelung, anlage.raeume, eintrag);
        else if (matHasRecord(m_schrankZubehoer, eintrag.record))
            add(MaterialGruppen::Verteiler, getAnzahlSchrankZubehoer(eintrag.record), eintrag);
        else
            return false;
        return true;
    }

    // Connections and rooms both count as participants. 100 connections and 50 rooms make 150,
    // which needs 2 central units (150 / 128 rounded up) and 6 amplifiers (7.5 - 2 rounded up).
    double getAnzahlBusTeile(int busTeil) const
    {
        const double teilnehmer = m_versorgung.anlage.anschluesse + m_versorgung.anlage.raeume;
        const double zentralen = std::ceil(teilnehmer / kTeilnehmerJeZentrale);
        // Each central unit covers one segment itself. With 5 participants 0.25 - 1 rounds up to
        // 0, so the result does not fall below zero.
        const double verstaerker = std::ceil(teilnehmer / kTeilnehmerJeSegment - zentralen);
        switch (busTeil) {
        case BusTeil::Zentrale:
            return zentralen;
        case BusTeil::Verstaerker:
            return verstaerker;
        case BusTeil::ZentraleOderVerstaerker:
            return zentralen + verstaerker;
        default:
            return 0;
        }
    }

    /// The article's first row says how many connections one piece serves, its second how many rooms.
    double getAnzahlSchrankZubehoer(MatRecord artikel) const
    {
        const auto benoetigt = [&](int zeile, double bedarf) {
            const int kapazitaet = matRow(m_schrankZubehoer, artikel, zeile).ganzzahl(0).value_or(0);
            // A missing capacity asks for nothing and avoids a division by zero.
            return kapazitaet >= 1 ? std::ceil(bedarf / kapazitaet) : 0;
        };
        // At least one piece is listed. For 20 connections at 8 per piece and 7 rooms at 6 per
        // piece the larger of 3 and 2 counts.
        return std::max({1.0, benoetigt(0, m_versorgung.anlage.anschluesse), benoetigt(1, m_versorgung.anlage.raeume)});
    }

    void addKlemmleisten(const MatEintrag& eintrag) const
    {
        const std::vector<MatZeile> zeilen = matRows(m_klemmleisten, eintrag.record, LeistenSpalte::Anschluesse);
        const int ebene = matRow(m_klemmleisten, eintrag.record).ganzzahl(LeistenSpalte::Ebene).value_or(0);
        // The level decides how far a strip can be shared. Five manifolds with 3 connections each
        // need five strips of 6 at manifold level, but only three for the plant, if the rooms fit
        // as well.
        if (ebene == LeistenEbene::Kessel || ebene == LeistenEbene::Anlage)
            addKlemmleisten(eintrag, zeilen, m_versorgung.anlage);
        else
            for (const Einheit& einheit :
                 ebene == LeistenEbene::Strang ? m_versorgung.straenge : m_versorgung.verteiler)
                addKlemmleisten(eintrag, zeilen, einheit);
    }

    // Takes strips until nothing is left. 14 connections in 5 rooms with a strip for 6 and 6 leave
    // 8 and 0, then 2 and 0, then nothing: three strips.
    void addKlemmleisten(const MatEintrag& eintrag, const std::vector<MatZeile>& zeilen, const Einheit& einheit) const
    {
        int anschluesse = einheit.anschluesse;
        int raeume = einheit.raeume;
        for (;;) {
            const Klemmleiste leiste = waehleKlemmleiste(zeilen, anschluesse, raeume, einheit.maxJeRaum);
            const int belegteAnschluesse = std::min(leiste.anschluesse, anschluesse);
            const int belegteRaeume = std::min(leiste.raeume, raeume);
            // Ends the loop when all is served, and also when the chosen strip has no capacity for
            // what is left, which would otherwise repeat forever.
            if (belegteAnschluesse == 0 && belegteRaeume == 0)
                return;
            // The amount inside the braces is not used; add takes only record and flags from the
            // entry.
            add(MaterialGruppen::Regelung, eintrag.menge, {leiste.artikel, 0, eintrag.flags});
            anschluesse -= belegteAnschluesse;
            raeume -= belegteRaeume;
        }
    }

    /// An entry that stands for a group of articles is listed as those.
    void add(const MaterialGruppe& gruppe, double menge, const MatEintrag& eintrag) const
    {
        // The group is opened for each article because successive calls switch between groups.
        oeffneMaterialGruppe(m_titel, gruppe);
        CMatArtikelListe artikel;
        // The article enters with amount 1, so that the number of pieces is given in one place,
        // the call of Add.
        artikel.add(eintrag.record, 1, eintrag.flags);
        matListBuildFrom(artikel, m_artikelGruppen);
        CStListeManager::Add(artikel, menge);
    }

    const CElexRegelung& m_regelung;
    Versorgung m_versorgung;
    CString m_titel;
    const CMatTable* m_artikelGruppen;
    const CMatTable* m_klemmleisten;
    const CMatTable* m_schrankZubehoer;
};

} // namespace

bool CElexRegelung::addToMaterialList(CProElement*)
{
    const CMatScope scope;
    const CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    // getMaterial may determine the system here, so it has to run before RegelungsMaterial reads
    // the source.
    if (!getMaterial(false).m_quellSatz || !anlage)
        return false;
    RegelungsMaterial(*this, *anlage).auflisten();
    return true;
}
