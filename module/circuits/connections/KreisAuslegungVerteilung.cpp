#include "circuits/connections/KreisAuslegung.h"

#include "circuits/hydraulics/Waermeabgabe.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "frame/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {

// The return can only come close to the room temperature. A spread that leaves no more than this distance, in K, is cut
// to this share of what there is.
constexpr double kMindestabstand = 0.01;
constexpr double kGroessterAnteil = 0.999;
constexpr double kSichererAbstand = 1.1 * kMindestabstand;

bool stehtStill(double vorher, double jetzt)
{
    constexpr double kGenauigkeit = 0.003;
    return std::abs(vorher - jetzt) <= kGenauigkeit * jetzt;
}

/// Calls `bearbeite` for each run of elements in which `gehoerenZusammen` holds between neighbours.
template <typename T, typename Bedingung, typename Bearbeite>
void fuerJedeGruppe(const std::vector<T>& liste, Bedingung gehoerenZusammen, Bearbeite bearbeite)
{
    for (auto anfang = liste.begin(); anfang != liste.end();) {
        auto ende = anfang + 1;
        while (ende != liste.end() && gehoerenZusammen(ende[-1], *ende))
            ++ende;
        bearbeite(std::span<const T>(anfang, ende));
        anfang = ende;
    }
}

} // namespace

// The spread of a zone follows from its output and the mass flow, and both follow from the spreads: iterate.
// The mass flow can stand still while heat is still shifting between the zones, so the spreads must settle too.
void KreisAuslegung::verteileMassenstroeme(double spreizung)
{
    constexpr double kStartMassenstrom = 100;
    constexpr size_t kDurchlaeufeJeZone = 25;

    m_fall.spreizung = spreizung;
    m_fall.massenstrom = kStartMassenstrom;
    for (size_t durchlauf = 0; durchlauf < kDurchlaeufeJeZone * m_abschnitte.size(); ++durchlauf) {
        const bool spreizungenStehen = durchlaufeZonen(durchlauf == 0);
        const double massenstrom =
            divideOrZero(m_fall.leistung + m_fall.leistungNachUnten, spreizung * kWaermekapazitaetWasser);
        if (durchlauf > 0 && (massenstrom <= 0 || (spreizungenStehen && stehtStill(m_fall.massenstrom, massenstrom))))
            return;
        m_fall.massenstrom = massenstrom;
    }
}

/// One pass in flow order; zones side by side share inlet and spread. Answers whether all spreads stayed as they were.
bool KreisAuslegung::durchlaufeZonen(bool ersterDurchlauf)
{
    m_fall.leistung = m_fall.leistungHauptzonen = m_fall.leistungNachUnten = 0;
    double temperatur = m_fall.vorlaufTemperatur;
    const double anteil = verteilbarerAnteil();
    bool spreizungenStehen = true;

    const auto liegenParallel = [](const Abschnitt& a, const Abschnitt& b) {
        return a.zone->parallel && b.zone->parallel;
    };
    fuerJedeGruppe(m_abschnitte, liegenParallel, [&](std::span<const Abschnitt> gruppe) {
        const double spreizung = anteil * (ersterDurchlauf ? startSpreizung(gruppe) : spreizungAusLeistung(gruppe));
        double erreicht = 0;
        for (const Abschnitt& abschnitt : gruppe) {
            sKreisFallDaten& fall = *abschnitt.fall;
            const double vorher = fall.spreizung;
            fall.vorlaufTemperatur = temperatur;
            if (abschnitt.gibtWaermeAb && spreizung > 0 && (ersterDurchlauf || fall.gesamtLeistung() != 0))
                berechneZone(abschnitt, spreizung);
            else
                fall.setzeOhneAbgabe(m_fall.massenstrom);
            spreizungenStehen = spreizungenStehen && stehtStill(vorher, fall.spreizung);
            erreicht = std::max(erreicht, fall.spreizung);
        }
        temperatur = ruecklaufTemperatur(temperatur, erreicht, m_kuehlung);
    });
    return spreizungenStehen;
}

/// The share of the circuit's spread that several zones can take between them without one of them being cut. A cut
/// would fall on the last zone alone, which then carries another mass flow than those in front, or never settles.
double KreisAuslegung::verteilbarerAnteil() const
{
    if (m_abschnitte.size() == 1)
        return 1;
    const double groesste =
        std::min(verfuegbareDifferenz() * kGroessterAnteil, verfuegbareDifferenz() - kSichererAbstand);
    return std::min(divideOrZero(groesste, m_fall.spreizung), 1.0);
}

double KreisAuslegung::startSpreizung(std::span<const Abschnitt> gruppe) const
{
    constexpr double kTeilerParallel = 3;
    return m_fall.spreizung / (gruppe[0].zone->parallel ? kTeilerParallel : static_cast<double>(m_abschnitte.size()));
}

double KreisAuslegung::spreizungAusLeistung(std::span<const Abschnitt> gruppe) const
{
    double leistung = 0;
    for (const Abschnitt& abschnitt : gruppe)
        leistung += abschnitt.fall->gesamtLeistung();
    return divideOrZero(leistung, m_fall.massenstrom * kWaermekapazitaetWasser);
}

void KreisAuslegung::berechneZone(const Abschnitt& abschnitt, double spreizung)
{
    sKreisFallDaten& fall = *abschnitt.fall;
    const double tV = fall.vorlaufTemperatur;
    const double verfuegbar = uebertemperatur(tV, fall.raumTemperatur, m_kuehlung);
    if (verfuegbar <= 0) {
        fall.setzeOhneAbgabe(m_fall.massenstrom);
        return;
    }
    fall.spreizung = spreizung + kMindestabstand >= verfuegbar ? verfuegbar * kGroessterAnteil : spreizung;
    const double tR = ruecklaufTemperatur(tV, fall.spreizung, m_kuehlung);

    fall.uebertemperaturInnen = berechneLogUebertemperatur(tV, tR, fall.raumTemperatur, abschnitt.exponent, m_kuehlung);
    fall.uebertemperaturAussen =
        berechneLogUebertemperatur(tV, tR, fall.gegenTemperatur, abschnitt.exponent, m_kuehlung);

    fall.waermestromdichte = fall.kH * fall.uebertemperaturInnen * abschnitt.faktor;
    fall.leistungInnen = fall.waermestromdichte * abschnitt.zone->wirksameFlaeche;
    fall.leistungAussen = waermestromNachAussen(abschnitt) * abschnitt.zone->wirksameFlaeche;
    fall.massenstrom = divideOrZero(fall.gesamtLeistung(), fall.spreizung * kWaermekapazitaetWasser);

    m_fall.leistung += fall.leistungInnen;
    m_fall.leistungNachUnten += fall.leistungAussen;
    if (abschnitt.zone->istHeizzone())
        m_fall.leistungHauptzonen += fall.leistungInnen;
}

/// In W/m². With K_U it is negative where the other side lies beyond the water, and so does part of the water's work.
double KreisAuslegung::waermestromNachAussen(const Abschnitt& abschnitt) const
{
    const sKreisFallDaten& fall = *abschnitt.fall;
    const double q = fall.waermestromdichte;
    if (fall.kU <= 0)
        return begrenzteDifferenz(q, abschnitt.rOben, abschnitt.rUnten, fall.raumTemperatur, fall.gegenTemperatur,
                                  m_kuehlung);

    // Were it to do all of it, no mass flow could give the spread: then it is not relied on.
    const double qU = fall.kU * fall.uebertemperaturAussen;
    return q + qU > 0 ? qU : 0;
}

// Zones that follow one another on a surface share its temperature; only an edge zone has its own.
void KreisAuslegung::berechneZonenTemperaturen()
{
    const auto teilenOberflaeche = [](const Abschnitt& a, const Abschnitt& b) {
        return a.zone->getParent() == b.zone->getParent() && a.zone->kreisTyp != KreisTyp::Randzone &&
               b.zone->kreisTyp != KreisTyp::Randzone;
    };
    fuerJedeGruppe(m_abschnitte, teilenOberflaeche, [&](std::span<const Abschnitt> gruppe) {
        double leistung = 0;
        double flaeche = 0;
        for (const Abschnitt& abschnitt : gruppe) {
            leistung += abschnitt.fall->leistungInnen;
            if (!isNearlyZero(abschnitt.fall->waermestromdichte))
                flaeche += abschnitt.zone->wirksameFlaeche;
        }
        const double temperatur = berechneOberflaechentemperatur(
            divideOrZero(leistung, flaeche), gruppe[0].fall->raumTemperatur, gruppe[0].bauteilArt, m_kuehlung);
        for (const Abschnitt& abschnitt : gruppe)
            abschnitt.fall->oberflaechenTemperatur = temperatur;
    });
}

double KreisAuslegung::maxTemperaturDifferenz(bool mitZuleitungen) const
{
    constexpr double kWeitUnterDerGrenze = -100;
    double groesste = kWeitUnterDerGrenze;
    for (const Abschnitt& abschnitt : m_abschnitte) {
        if (mitZuleitungen || !abschnitt.zone->istZuleitung())
            groesste = std::max(groesste, abschnitt.zone->getGrenzUeberschreitung(m_kuehlung));
    }
    return groesste;
}
