/*
 * Divides a room component's area and output among its zones, then designs or marks the zones
 * affected. Fixed output is summed first, then areas are assigned, and the remaining output is
 * spread in proportion to them. Further checks add zones at maximum output or with an inadmissible
 * spread. All steps collect into one list, which is processed at the end and whose length is the
 * result.
 */
#include "model/ElexFKHRaumbauteil.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "frame/Numeric.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/buildup/BauteilElementFHK.h"

#include <unordered_set>

namespace {

/// Shares a room component's area and output out to its zones, and notes the zones that need a new design.
class ZonenVerteilung
{
public:
    // The component is held by reference and must outlive this object; the list of zone pointers
    // is taken once, at the start.
    ZonenVerteilung(const CElexFKHRaumbauteil& daten, bool kuehlung, int modus)
        : m_daten(daten), m_bauteil(daten.getBauteilElement()), m_zonen(daten.getZonen()), m_kuehlung(kuehlung),
          m_modus(modus)
    {}

    int ausfuehren()
    {
        // Summed before verteileFlaeche assigns new areas, so it reflects the zones as they stood.
        const double festeLeistung = getFesteLeistung();
        verteileFlaeche();
        verteileLeistung(m_daten.getFallDaten(m_kuehlung).leistung - festeLeistung);
        // Zones at maximum output are drawn in only if the distribution has already changed
        // something. The spread check comes later, so its finds do not trigger this.
        if (!m_geaendert.empty())
            merkeZonenMitMaximalleistung();
        merkeZonenMitUnzulaessigerSpreizung();
        erneuere();
        return static_cast<int>(m_geaendert.size());
    }

private:
    /// Blind areas and feed lines are asked for nothing: they count with what they happen to give.
    static bool istPassiv(const CKreisZone& zone)
    {
        return zone.kreisTyp == KreisTyp::Blindflaeche || zone.kreisTyp == KreisTyp::Zuleitung;
    }

    bool bekommtAnteil(const CKreisZone& zone) const
    {
        const sKreisFallDaten& fall = zone.getFallDaten(m_kuehlung);
        // Such a zone takes a share of what is left; one with a maximum or fixed output has
        // already been counted in getFesteLeistung.
        return !istPassiv(zone) && !fall.maxLeistung && !fall.leistungFest;
    }

    double getFesteLeistung() const
    {
        double summe = 0;
        for (const CKreisZone* zone : m_zonen) {
            if (zone->istGedaemmteZuleitung())
                continue;
            const sKreisFallDaten& fall = zone->getFallDaten(m_kuehlung);
            // Maximum-output zones and feed lines count with what they give, fixed zones with what
            // they were asked for. With 1000 required, 300 given at maximum and 200 fixed, 500
            // remain to be shared.
            if (fall.maxLeistung || zone->kreisTyp == KreisTyp::Zuleitung)
                summe += zone->getGerundeteLeistung(m_kuehlung);
            else if (fall.leistungFest)
                summe += fall.sollLeistung;
        }
        return summe;
    }

    double getFlaecheJeFreierZone() const
    {
        // Of 20 m² with 8 m² fixed, two free zones get 6 m² each. If the fixed zones use up the
        // whole surface, the free ones get 0.
        double frei = m_daten.getFlaeche();
        int freieZonen = 0;
        for (const CKreisZone* zone : m_zonen) {
            if (zone->istGedaemmteZuleitung())
                continue;
            if (zone->flaecheFest)
                frei -= zone->flaeche;
            else
                ++freieZonen;
        }
        return frei > 0 ? divideOrZero(frei, freieZonen) : 0;
    }

    bool verlangtModusBerechnung(const CKreisZone& zone) const
    {
        if (!m_bauteil)
            return false;
        // When only changed zones are computed, a spacing outside the build-up's permitted range
        // also calls for a new design. Mark-only runs never ask for one here.
        const bool rasterErlaubt = zone.systemIndex >= m_bauteil->erstesErlaubtesRaster &&
                                   zone.systemIndex <= m_bauteil->letztesErlaubtesRaster;
        return m_modus == Verteilung::AlleBerechnen || (m_modus == Verteilung::GeaenderteBerechnen && !rasterErlaubt);
    }

    void verteileFlaeche()
    {
        const double flaeche = getFlaecheJeFreierZone();
        for (CKreisZone* zone : m_zonen) {
            // An exact comparison is enough: the same inputs give the same quotient, so a repeated
            // run does not mark the zone again.
            if (!zone->flaecheFest && zone->flaeche != flaeche) {
                zone->flaeche = flaeche;
                // The pipe length depends on the area and has to be renewed before the design in
                // erneuere.
                zone->berechneRohrlaenge();
                merke(zone);
            }
            if (verlangtModusBerechnung(*zone))
                merke(zone);
        }
    }

    void verteileLeistung(double leistung)
    {
        double flaeche = 0;
        for (const CKreisZone* zone : m_zonen)
            if (bekommtAnteil(*zone))
                flaeche += zone->flaeche;
        // If the fixed zones already cover the demand, the density is 0 and the remaining zones
        // are asked for nothing.
        const double dichte = leistung > 0 && flaeche > 0 ? divideOrZero(leistung, flaeche) : 0;

        const CElexFKHRaum* raum = CElexFKHRaum::von(m_daten.getRaum());
        const bool fallAktiv = raum && raum->isFallAktiv(m_kuehlung);
        for (CKreisZone* zone : m_zonen) {
            sKreisFallDaten& fall = zone->getFallDaten(m_kuehlung);
            if (istPassiv(*zone)) {
                // The target simply follows the actual output and does not mark the zone.
                fall.sollLeistung = zone->getGerundeteLeistung(m_kuehlung);
            } else if (bekommtAnteil(*zone)) {
                // 500 over zones of 5 and 10 m² gives 167 and 333. Each share is rounded on its
                // own, so the sum can differ slightly from the demand.
                const int anteil = truncateToInt(roundToDecimals(dichte * zone->flaeche, 0));
                if (anteil != fall.sollLeistung)
                    merke(zone);
                fall.sollLeistung = anteil;
            }
            // A zone without inner output in an active case needs a design, even if its share did
            // not change.
            if (fallAktiv && fall.leistungInnen == 0)
                merke(zone);
        }
    }

    void merkeZonenMitMaximalleistung()
    {
        for (CKreisZone* zone : m_zonen)
            if (zone->getFallDaten(m_kuehlung).maxLeistung)
                merke(zone);
    }

    void merkeZonenMitUnzulaessigerSpreizung()
    {
        const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
        if (!projekt)
            return;
        const AuslegungsDaten& grenzen = projekt->getAuslegungsDaten(m_kuehlung);
        for (CKreisZone* zone : m_zonen) {
            const CKreisEingang* anschluss = zone->getKreisEingang();
            // Without a connection, or with this case blocked, there is no spread to judge.
            if (!anschluss || anschluss->istFallGesperrt(m_kuehlung))
                continue;
            const double spreizung = anschluss->getSpreizung(m_kuehlung);
            // The tolerance keeps values that lie on a limit from being marked because of
            // rounding.
            if (dblLess(spreizung, grenzen.minSpreizung, kZeroTolerance) ||
                dblGreater(spreizung, grenzen.maxSpreizung, kZeroTolerance))
                merke(zone);
        }
    }

    void merke(CKreisZone* zone)
    {
        // Several checks can find the same zone; the set keeps it from being designed and counted
        // twice.
        if (m_gemerkt.insert(zone).second)
            m_geaendert.push_back(zone);
    }

    void erneuere() const
    {
        // Without a build-up there is nothing to design with, so even the computing modes only
        // mark.
        const bool berechnen =
            m_bauteil && (m_modus == Verteilung::GeaenderteBerechnen || m_modus == Verteilung::AlleBerechnen);
        for (CKreisZone* zone : m_geaendert) {
            if (berechnen) {
                zone->berechnen(m_bauteil, m_kuehlung);
            } else {
                // Both modules are marked, whichever case was distributed, because the areas are
                // shared by heating and cooling.
                zone->setModified(Modul::Heizen, false);
                zone->setModified(Modul::Kuehlen, false);
            }
        }
    }

    const CElexFKHRaumbauteil& m_daten;
    CBauteilElementFHK* m_bauteil;
    std::vector<CKreisZone*> m_zonen;
    bool m_kuehlung;
    int m_modus;
    std::vector<CKreisZone*> m_geaendert; ///< in the order in which they are designed
    std::unordered_set<const CKreisZone*> m_gemerkt;
};

} // namespace

int CElexFKHRaumbauteil::verteileAufKreiszonen(bool kuehlung, int modus)
{
    // Marking computes nothing, so it must not replace the case that was last designed.
    if (modus != Verteilung::NurMarkieren)
        letzterFallKuehlung = kuehlung;
    return ZonenVerteilung(*this, kuehlung, modus).ausfuehren();
}
