// Building circuit zones, references and connections from a heating zone of the older format.

#include "model/legacy/OldHeizzone.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>
#include <utility>

namespace {

using COldHeizzone = CElexFKHRaum::COldHeizzone;

struct AlterKreis
{
    const CProNodeBase* node = nullptr;
    double rohrlaenge = 0;    ///< m
    double anbindelaenge = 0; ///< m
};

/// The occupied or the edge part of an older zone.
struct Bereich
{
    enKreisTyp typ;
    double flaeche;  ///< m²
    double leistung; ///< W
    double abstand;  ///< cm
};

/// A circuit's share. Kept as a fraction, so that a share of whole watts is not cut off just below them.
struct Anteil
{
    double zaehler;
    double nenner;

    double von(double ganzes) const { return ganzes * zaehler / nenner; }
};

/// A circuit's stored area is not read: the zone's areas are shared out by pipe length.
AlterKreis leseKreis(const CProNodeBase& node)
{
    AlterKreis kreis{&node};
    if (const CProAttribut* record = node.findAttribut(COldHeizzone::kGrunddaten))
        record->read()(Platzhalter{}, kreis.rohrlaenge, kreis.anbindelaenge);
    kreis.rohrlaenge = std::max(kreis.rohrlaenge, 0.0);
    return kreis;
}

CKreisEingang* neuerAnschluss(CProElement& verteiler, double anbindelaenge)
{
    auto* anschluss = verteiler.createChild<CKreisEingang>();
    anschluss->anbindelaenge = anbindelaenge;
    return anschluss;
}

/// Puts the zone in front of all that the connection holds, in a new connection that takes the place of this one.
/// The circuit still supplies the room it supplied: the zone in front asks for no output, and would otherwise be
/// taken for its main zone, which hands its room the circuit's control and its heating switch.
void schalteVor(CKreisZone& zone, CKreisEingang& bisher)
{
    CKreisEingang* anschluss = neuerAnschluss(*bisher.getParent(), bisher.anbindelaenge);
    if (const CProElement* raum = bisher.getVersorgterRaum())
        anschluss->versorgterRaumId = raum->getId();
    // The connection removes itself with its last child.
    zone.anbinden(anschluss);
    for (CProElement* referenz : bisher.children()) {
        bisher.removeChild(referenz, false);
        zone.getReferenz()->insertChild(referenz);
    }
}

class Konvertierung
{
public:
    explicit Konvertierung(COldHeizzone& alt) : m_alt(alt), m_boden(*CElexFKHRaumbauteil::von(alt.fussboden)) {}

    void ausfuehren()
    {
        uebernehmeAufbau();
        baueZonen();
        m_alt.fussboden->setWert(WertId::WertFussboden, m_alt.wertFussboden);
        m_boden.verteileAufKreiszonen(false, Verteilung::GeaenderteBerechnen);
    }

private:
    void uebernehmeAufbau()
    {
        m_boden.aktiv = true;
        if (m_alt.system) {
            m_boden.bauteilElementId = m_alt.system->getId();
            uebernehmeDaemmung(m_alt.daemmungText);
        }
        // An area without circuits that names no covering must not strip the floor of that of its heated zones.
        if (m_alt.zonenArt == AlteZonenArt::Beheizt || !m_alt.belagWiderstand.isEmpty())
            m_boden.setBelagWiderstandText(m_alt.belagWiderstand);
    }

    void uebernehmeDaemmung(const CString& text)
    {
        if (text.isEmpty())
            return;
        if (text.size() > 1)
            m_boden.daemmOption = std::max(text[1].digitValue(), 0);
        CBauteilElementFHK::parseDaemmFallKuerzel(text[0], m_boden.daemmFall);
        m_boden.daemmungVorgegeben = true;
    }

    void baueZonen()
    {
        if (m_alt.zonenArt == AlteZonenArt::Blindflaeche)
            neueZone(KreisTyp::Blindflaeche, m_alt.flaecheAufenthaltszone);
        else if (m_alt.ueberAndereZone())
            baueDurchlaufZonen(elementCast<COldHeizzone>(m_alt.vorlaufElement())->neueZonen);
        else if (m_alt.zonenArt == AlteZonenArt::Beheizt)
            baueKreise();
        else
            neueZone(KreisTyp::Anbindeflaeche, m_alt.flaecheAufenthaltszone);
    }

    void baueKreise()
    {
        if (m_alt.unclaimed.kinder.empty()) {
            CKreisZone& zone = baueKreis({}, {1, 1});
            if (!hatBeideBereiche())
                teileAuf(zone);
            return;
        }

        std::vector<AlterKreis> kreise;
        double gesamtlaenge = 0;
        for (const CProNodeBase& node : m_alt.unclaimed.kinder)
            gesamtlaenge += kreise.emplace_back(leseKreis(node)).rohrlaenge;
        const Anteil gleicherAnteil{1, static_cast<double>(kreise.size())};
        for (const AlterKreis& kreis : kreise)
            baueKreis(kreis, gesamtlaenge > 0 ? Anteil{kreis.rohrlaenge, gesamtlaenge} : gleicherAnteil);
    }

    /// A zone that is fed through this one runs through each of the circuits, so they all join the new zones.
    void teileAuf(CKreisZone& zone)
    {
        const ZonenListe vorher = m_alt.fussboden->children<CKreisZone>();
        zone.teileInKreiseAuf(m_boden.getBauteilElement(), false);
        for (CKreisZone* kreis : m_alt.fussboden->children<CKreisZone>())
            if (std::ranges::find(vorher, kreis) == vorher.end())
                m_alt.neueZonen.push_back(kreis);
    }

    CKreisZone& baueKreis(const AlterKreis& kreis, Anteil anteil)
    {
        const Bereich aufenthalt{KreisTyp::Aufenthaltszone, m_alt.flaecheAufenthaltszone, m_alt.leistungAufenthaltszone,
                                 m_alt.abstandAufenthaltszone};
        const Bereich rand{KreisTyp::Randzone, m_alt.flaecheRandzone, m_alt.leistungRandzone, m_alt.abstandRandzone};

        CProElement* verteiler = m_alt.vorlaufElement();
        CKreisEingang* anschluss = verteiler && verteiler->getTyp() == ElementTyp::Verteiler
                                       ? neuerAnschluss(*verteiler, kreis.anbindelaenge)
                                       : nullptr;

        CKreisZone& zone = neueHeizzone(rand.flaeche > 0 && !hatBeideBereiche() ? rand : aufenthalt, anteil, anschluss);
        zone.rohrlaenge = kreis.rohrlaenge;
        if (kreis.node)
            uebernehmeCadKeys(*kreis.node, zone);
        m_alt.neueZonen.push_back(&zone);

        if (hatBeideBereiche()) {
            neueHeizzone(rand, anteil, anschluss).berechneRohrlaenge();
            zone.berechneRohrlaenge();
        }
        return zone;
    }

    /// Every circuit of the other zone runs through an equal part of this one, which is asked for no output.
    void baueDurchlaufZonen(ZonenListe andere)
    {
        // The area is kept, unconnected, even where the other zone has no circuit.
        if (andere.empty())
            andere.push_back(nullptr);

        for (const CKreisZone* dahinter : andere) {
            CKreisZone& zone =
                neueZone(KreisTyp::Aufenthaltszone, m_alt.getFlaeche() / static_cast<double>(andere.size()));
            // Fixed as it was laid: the design would otherwise lay the widest spacing where no output is asked for.
            zone.abstandFest = setzeRaster(zone, m_alt.abstandAufenthaltszone) && m_alt.abstandAufenthaltszone > 0;
            zone.heizFall.leistungFest = zone.kuehlFall.leistungFest = true;
            if (CKreisEingang* anschluss = dahinter ? dahinter->getKreisEingang() : nullptr)
                schalteVor(zone, *anschluss);
            m_alt.neueZonen.push_back(&zone);
        }
    }

    CKreisZone& neueHeizzone(const Bereich& bereich, Anteil anteil, CKreisEingang* anschluss)
    {
        CKreisZone& zone = neueZone(bereich.typ, anteil.von(bereich.flaeche));
        zone.wirksameFlaeche = zone.flaeche;
        zone.heizFall.sollLeistung = truncateToInt(truncateComputed(anteil.von(bereich.leistung)));
        zone.heizFall.leistungFest = zone.heizFall.sollLeistung > 0;
        zone.abstandFest = bereich.abstand > 0 && setzeRaster(zone, bereich.abstand);
        zone.anbinden(anschluss);
        return zone;
    }

    CKreisZone& neueZone(enKreisTyp typ, double flaeche)
    {
        auto* zone = createElement<CKreisZone>();
        zone->kreisTyp = typ;
        zone->flaeche = flaeche;
        zone->flaecheFest = true;
        zone->nummer = CElexFKHRaum::von(m_alt.getParent())->getAnzahlKreiszonen() + 1;
        m_alt.fussboden->insertChild(zone);
        return *zone;
    }

    /// False for a floor without a build-up.
    bool setzeRaster(CKreisZone& zone, double abstandInCm) const
    {
        const CBauteilElementFHK* bauteil = m_boden.getBauteilElement();
        if (bauteil)
            zone.systemIndex = bauteil->findRasterZuAbstand(abstandInCm * kMmProCm);
        return bauteil != nullptr;
    }

    bool hatBeideBereiche() const { return m_alt.flaecheAufenthaltszone > 0 && m_alt.flaecheRandzone > 0; }

    COldHeizzone& m_alt;
    CElexFKHRaumbauteil& m_boden;
};

} // namespace

void CElexFKHRaum::COldHeizzone::konvertiere()
{
    if (std::exchange(m_konvertiert, true))
        return;
    // In a ring of zones that feed each other, the one met again stays without circuits in front.
    if (auto* davor = elementCast<COldHeizzone>(vorlaufElement()); davor && davor->ueberAndereZone())
        davor->konvertiere();
    Konvertierung(*this).ausfuehren();
}
