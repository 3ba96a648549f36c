/*
 * Brings the heated zones of a component within the limits for pipe length, pressure loss and pump
 * speed by changing the number of circuits. A pass sorts out candidates without fixed values and
 * zones beyond a limit. If a candidate can be corrected, zones are added one by one; otherwise the
 * last candidates are taken out on trial and deleted if the rest manages without them. After such
 * a change the component is distributed again and a new pass judges the result. Zones with fixed
 * values are put to the user, who can cancel the run.
 */
#include "circuits/editing/KreiszonenPruefung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/KreisGrenzen.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/editing/ZonenVerketten.h"
#include "circuits/hydraulics/Pumpe.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <algorithm>
#include <set>

namespace {

constexpr double kMinRestlaenge = 6.0;      ///< m that the rest of a circuit must leave for a zone worth splitting
constexpr double kMinTeilbareFlaeche = 2.0; ///< m²

// Lives as long as the program and is set by the tick in the message box, so the notice stays off
// in later checks too.
bool integrationNichtMehrMelden = false;

/// Empty when the circuit keeps its limits.
CString beschreibeUeberschreitung(const KreisGrenzen& kreis)
{
    // The combined case must come first, or a single message would hide the second excess. The
    // pump speed is named only when length and pressure loss are kept.
    if (kreis.druckZuHoch() && kreis.zuLang())
        return Format(
            "Dieser Kreis überschreitet die maximale Rohrlänge (%.0f m/%.0f m) und den maximalen Druckverlust (%.0f mbar/%.0f mbar)."_tr,
            kreis.laenge, kreis.maxLaenge, kreis.druckverlust, kreis.maxDruckverlust);
    if (kreis.druckZuHoch())
        return Format("Dieser Kreis überschreitet den maximalen Druckverlust (%.0f mbar/%.0f mbar)."_tr,
                      kreis.druckverlust, kreis.maxDruckverlust);
    if (kreis.zuLang())
        return Format("Dieser Kreis überschreitet die maximale Rohrlänge (%.0f m/%.0f m)."_tr, kreis.laenge,
                      kreis.maxLaenge);
    if (kreis.pumpeZuSchnell())
        return Format("Dieser Kreis überschreitet die maximale Pumpendrehzahl (%.0f 1/min / %.0f 1/min)."_tr,
                      kreis.pumpenDrehzahl, kMaxPumpenDrehzahl);
    return {};
}

/// One line for each value that the user has fixed.
CString nenneFesteWerte(const CKreisZone& zone, bool kuehlfall)
{
    // An empty result makes the zone a candidate in pruefeZonen. The zone must have a connection,
    // which is dereferenced below.
    CString zeilen;
    if (zone.flaecheFest)
        zeilen += "\n -die Fläche ist festgesetzt."_tr;
    if (zone.abstandFest)
        zeilen += "\n -der Verlegeabstand ist festgesetzt."_tr;
    if (zone.getKreisEingang()->istFallGesperrt(kuehlfall))
        zeilen += "\n -die Spreizung ist festgesetzt."_tr;
    if (zone.getFallDaten(kuehlfall).leistungFest)
        zeilen += "\n -die Solleistung ist festgesetzt."_tr;
    return zeilen;
}

void gibFesteWerteFrei(CKreisZone& zone, bool kuehlfall)
{
    zone.flaecheFest = false;
    // Left over from a time as a feed line, these would fix the area again.
    zone.feedAlongLength = false;
    zone.feedAlongWidth = false;
    zone.abstandFest = false;
    // Output and spread are fixed per case, so only those of the checked case are released.
    zone.getFallDaten(kuehlfall).leistungFest = false;
    zone.getKreisEingang()->getFallDaten(kuehlfall).spreizungFest = false;
    zone.rohrlaengeFest = false;
    if (zone.partner)
        zone.partner->rohrlaengeFest = false;
    // The length is calculated last, when the marks that fix it are already cleared.
    zone.berechneRohrlaenge();
}

/// Whether the zone shares its circuit with other occupied or edge zones.
bool istIntegriert(const CKreisZone& zone)
{
    const CRefKreisZone* referenz = zone.getReferenz();
    if (referenz->hasChildren() || referenz->getParent()->getChildCount() > 1)
        return true;
    // Climbs until the parent is no longer a zone reference and the cast gives null. References
    // without a zone, or with one that is not heated, are passed over.
    while ((referenz = elementCast<CRefKreisZone>(referenz->getParent()))) {
        if (referenz->getZone() && referenz->getZone()->istHeizzone())
            return true;
    }
    return false;
}

/// A zone that is out of its component and its circuit, to see whether the others do without it.
class ZoneAufProbe
{
public:
    // The followers and both places are read in the initialisers, before the body changes the
    // tree. Nothing is restored on destruction, so a trial has to end with setzeZurueck or
    // loesche.
    explicit ZoneAufProbe(CKreisZone& zone)
        : m_zone(zone), m_raumbauteil(*zone.getParent()), m_referenz(*zone.getReferenz()),
          m_davor(*m_referenz.getParent()), m_nachfolger(m_referenz.children()),
          m_zonenPlatz(m_raumbauteil.getChildIndex(&zone)), m_referenzPlatz(m_davor.getChildIndex(&m_referenz))
    {
        m_referenz.lasseNachfolgerAufruecken();
        // A connection would remove itself with its last child.
        if (m_davor.getTyp() == ElementTyp::RefKreisZone)
            m_davor.removeChild(&m_referenz, false);
        else
            m_davor.CProElement::removeChild(&m_referenz, false);
        m_raumbauteil.removeChild(&zone, false);
    }

    void setzeZurueck() const
    {
        m_raumbauteil.insertChild(&m_zone, m_zonenPlatz);
        // The reference must be back in the tree before its followers are hung below it again in
        // their old order.
        m_davor.insertChild(&m_referenz, m_referenzPlatz);
        for (CProElement* nachfolger : m_nachfolger)
            m_referenz.insertChild(nachfolger);
    }

    /// False when the user cancelled; the zone is then back in its place.
    bool loesche() const
    {
        // The zone goes back first, so that the regular deletion starts from the complete tree.
        setzeZurueck();
        return loescheKreiszone(&m_zone, m_nachfolger.empty() ? Mitloeschen::Ja : Mitloeschen::Nein,
                                Mitloeschen::Fragen);
    }

private:
    CKreisZone& m_zone;
    CProElement& m_raumbauteil;
    CRefKreisZone& m_referenz;
    CProElement& m_davor;
    std::vector<CProElement*> m_nachfolger;
    int m_zonenPlatz;
    int m_referenzPlatz;
};

class KreiszonenPruefung
{
public:
    KreiszonenPruefung(CElexFKHRaumbauteil& daten, bool kuehlfall, FesteZoneAntwort& gemerkteAntwort)
        : m_daten(daten), m_bauteil(*daten.getBauteilElement()), m_kuehlfall(kuehlfall),
          m_gemerkteAntwort(gemerkteAntwort)
    {}

    /// False when the user cancelled.
    bool laufe()
    {
        // An empty optional means that the user cancelled. Circuits are saved only when no zone
        // calls for more of them, so the two directions do not work against each other.
        std::optional<Durchgang> durchgang = pruefeZonen();
        if (durchgang && durchgang->korrigierbar)
            return vermehreKreise(*durchgang);
        return durchgang && spareKreiseEin(*durchgang);
    }

private:
    // The result of one pass. When korrigierbar is true, kandidaten is not empty, because the zone
    // that sets it was listed just before. istTeilbar relies on this when it calls back().
    struct Durchgang
    {
        ZonenListe kandidaten;                  ///< the zones without fixed values
        std::set<const CKreisZone*> verletzend; ///< the zones whose circuit is left beyond a limit
        bool korrigierbar = false;              ///< one more circuit would help
    };

    void verteile() const
    {
        m_daten.verteileAufKreiszonen(m_kuehlfall, Verteilung::GeaenderteBerechnen);
        getAktProjekt()->setModified(true);
    }

    KreisGrenzen grenzen(const CKreisZone& zone) const { return {*zone.getKreisEingang(), m_bauteil, m_kuehlfall}; }

    bool vermehreKreise(Durchgang durchgang)
    {
        while (durchgang.korrigierbar && istTeilbar(durchgang.kandidaten)) {
            fuegeZoneInKetteHinzu(durchgang.kandidaten.back());
            verteile();
            std::optional<Durchgang> naechster = pruefeZonen();
            if (!naechster)
                return false;
            // If the split has not produced another candidate, further rounds could repeat the
            // same step without end.
            if (naechster->kandidaten.size() <= durchgang.kandidaten.size())
                break;
            durchgang = std::move(*naechster);
        }
        // The answer is true even if limits are still exceeded, since false stands for cancelling.
        return true;
    }

    bool istTeilbar(const ZonenListe& kandidaten) const
    {
        const CKreisZone& zone = *kandidaten.back();
        // The length minus the zone's own pipe is the part of the circuit outside the zone. With a
        // limit of 100 m, a circuit of 125 m and 95 m of it in the zone, 30 m lie outside and 70 m
        // remain, well above the 6 m required.
        const KreisGrenzen kreis = grenzen(zone);
        // The expected number of circuits is the larger of one more and the total pipe length over
        // the limit: 3 candidates of 200 m at a limit of 100 m give max(4, 6) = 6. An area that
        // would need too many is thus refused before the first split.
        const auto anzahl = static_cast<double>(kandidaten.size());
        return kreis.maxLaenge - (kreis.laenge - zone.rohrlaenge) >= kMinRestlaenge &&
               zone.flaeche >= kMinTeilbareFlaeche &&
               std::max(anzahl + 1, anzahl * zone.rohrlaenge / kreis.maxLaenge) <= kMaxKreiseJeFlaeche;
    }

    bool spareKreiseEin(Durchgang durchgang)
    {
        while (durchgang.kandidaten.size() > 1) {
            const ZoneAufProbe probe(*durchgang.kandidaten.back());
            verteile();
            std::optional<Durchgang> ohne = pruefeZonen();
            // The zone can go if the user did not cancel, the others need no further circuit and
            // no zone is beyond a limit that was not so before. std::ranges::includes needs sorted
            // ranges, which std::set provides.
            const bool entbehrlich =
                ohne && !ohne->korrigierbar && std::ranges::includes(durchgang.verletzend, ohne->verletzend);
            if (!entbehrlich)
                probe.setzeZurueck();
            const bool geloescht = entbehrlich && probe.loesche();
            // Needed whether the zone was deleted or put back, since the tree has changed again
            // after the trial distribution.
            verteile();
            // A zone that is needed, or whose deletion was declined, ends the search with true.
            // Only a cancelled pass gives false.
            if (!geloescht)
                return ohne.has_value();
            // The trial pass ran without the zone, so its candidates hold no pointer to the
            // deleted one.
            durchgang = std::move(*ohne);
        }
        return true;
    }

    /// Looks at every connected occupied and edge zone, anew after each release of fixed values. Nothing when the user
    /// cancelled.
    std::optional<Durchgang> pruefeZonen()
    {
        Durchgang durchgang;
        for (CKreisZone* zone : m_daten.getZonen()) {
            if (!zone->istHeizzone() || !zone->getKreisEingang())
                continue;
            const CString festeWerte = nenneFesteWerte(*zone, m_kuehlfall);
            if (festeWerte.isEmpty())
                durchgang.kandidaten.push_back(zone);
            const CString befund = beschreibeUeberschreitung(grenzen(*zone));
            if (befund.isEmpty())
                continue;
            // Integrated and fixed zones are recorded too, so that spareKreiseEin can tell old
            // excesses from those that a removal causes.
            durchgang.verletzend.insert(zone);

            if (istIntegriert(*zone)) {
                meldeIntegration(*zone, befund);
            } else if (festeWerte.isEmpty()) {
                durchgang.korrigierbar = true;
            } else if (const FesteZoneAntwort antwort = frage(*zone, befund, festeWerte);
                       antwort == FesteZoneAntwort::Abbrechen) {
                return std::nullopt;
            } else if (antwort == FesteZoneAntwort::Aufteilen) {
                zone->teileInKreiseAuf(&m_bauteil, m_kuehlfall);
                getAktProjekt()->setModified(true);
            } else if (antwort == FesteZoneAntwort::WerteEntfernen) {
                // Released values change the shares of the other zones, so the findings of this
                // pass are dropped and a new one starts.
                gibFesteWerteFrei(*zone, m_kuehlfall);
                verteile();
                return pruefeZonen();
            }
        }
        return durchgang;
    }

    void meldeIntegration(const CKreisZone& zone, const CString& befund)
    {
        // The zone is marked even if no box appears, so that frage does not bring it up in a later
        // pass.
        m_behandelt.insert(&zone);
        // The exchange is reached only while the session still allows the notice, and it lets the
        // notice through once per run.
        if (integrationNichtMehrMelden || std::exchange(m_integrationGemeldet, true))
            return;
        gotoElement({modulCode(m_kuehlfall), zone.getId()});
        advMessageBox(
            befund +
                "\nDa diese Kreiszone jedoch \"integriert\" ist\n(in einem Kreis befinden sich mehrere Aufenthalts/Randzonen),\nkann dieses Problem nicht automatisch gelöst werden.\n\nBitte lösen Sie zunächst die Integration in der Strangansicht auf."_tr,
            "OK"_tr, "Kreiszonenprüfung"_tr, MessageKind::Information, 0,
            "In dieser Sitzung Meldung nicht mehr anzeigen"_tr, &integrationNichtMehrMelden);
    }

    FesteZoneAntwort frage(const CKreisZone& zone, const CString& befund, const CString& festeWerte)
    {
        // This test precedes the remembered answer, so that an answer given for a zone is not
        // applied to it again in the next pass.
        if (m_behandelt.contains(&zone))
            return FesteZoneAntwort::Ignorieren;
        if (m_gemerkteAntwort != FesteZoneAntwort::Fragen)
            return m_gemerkteAntwort;

        m_behandelt.insert(&zone);
        gotoElement({modulCode(m_kuehlfall), zone.getId()});
        bool fuerAlle = false;
        // The result of the box is cast to the enum, so the buttons must stand in the order of its
        // values.
        const auto antwort = static_cast<FesteZoneAntwort>(advMessageBox(
            befund + "\nDies wird aus folgenden Gründen nicht automatisch korrigiert:"_tr + festeWerte +
                "\n\nWie soll mit dieser Kreiszone umgegangen werden?"_tr,
            " Ignorieren/Überspringen ; Fläche Aufteilen ; Festgesetzte Werte entfernen ; Vorgang Abbrechen "_tr,
            "Kreiszonenprüfung"_tr, MessageKind::Question, 0, "Für alle weiteren übernehmen"_tr, &fuerAlle));
        // Cancelling is not remembered, or later checks with the same variable would be cancelled
        // without a question.
        if (fuerAlle && antwort != FesteZoneAntwort::Abbrechen)
            m_gemerkteAntwort = antwort;
        return antwort;
    }

    CElexFKHRaumbauteil& m_daten;
    CBauteilElementFHK& m_bauteil;
    bool m_kuehlfall;
    // Refers to the caller's variable if there is one, so an answer for all can hold over several
    // components.
    FesteZoneAntwort& m_gemerkteAntwort;
    std::set<const CKreisZone*> m_behandelt;
    bool m_integrationGemeldet = false;
};

} // namespace

bool pruefeKreiszonen(CProElement* raumbauteil, PruefModus modus, bool kuehlfall, FesteZoneAntwort* gemerkteAntwort)
{
    CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
    // Without component data there is no room either, and the result is false, just as after
    // cancelling.
    CElexFKHRaum* raum = daten ? CElexFKHRaum::von(raumbauteil->getParent()) : nullptr;
    if (!raum || !daten->getBauteilElement())
        return false;

    switch (modus) {
    case PruefModus::NurMarkieren:
        raumbauteil->setModified(Modul::Heizen, false);
        getAktProjekt()->setModified(true);
        return true;
    case PruefModus::NurVerteilen:
        daten->verteileAufKreiszonen(kuehlfall, Verteilung::GeaenderteBerechnen);
        getAktProjekt()->setModified(true);
        return true;
    // Distributes the output over the whole room and not just this component, then goes on to the
    // check.
    case PruefModus::VerteilenUndPruefen:
        raum->verteileLeistung(kuehlfall, Verteilung::GeaenderteBerechnen);
        getAktProjekt()->setModified(true);
        break;
    case PruefModus::Pruefen:
        break;
    }
    // Stands in when the caller keeps no answer. An answer for all then holds for this call only.
    FesteZoneAntwort einmalig = FesteZoneAntwort::Fragen;
    return KreiszonenPruefung(*daten, kuehlfall, gemerkteAntwort ? *gemerkteAntwort : einmalig).laufe();
}
