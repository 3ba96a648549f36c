#include "circuits/connections/KreisAuslegung.h"

#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/Stuetzpunkte.h"
#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "model/ElexFKHProjekt.h"
#include "model/buildup/BauteilElementFHK.h"

#include <algorithm>
#include <array>

namespace {

/// Spreads that differ by no more than this, in K, are not told apart.
constexpr double kSpreizungsSchritt = 0.1;

/// From the widest trial spread to the narrowest.
using Proben = std::array<Stuetzpunkt, 4>;

} // namespace

void KreisAuslegung::waehleSpreizung()
{
    constexpr double kKleinsteFesteSpreizung = 0.5;
    constexpr double kLeistungsToleranz = 1;

    const double verfuegbar = verfuegbareDifferenz();
    const double zielMassenstrom = vorgegebenerMassenstrom();
    const bool folgtAnderemFall = zielMassenstrom > 0;
    const AuslegungsDaten& vorgaben = m_projekt.getAuslegungsDaten(m_kuehlung);
    // Without a spread the water gives nothing: a limit of 0 or less stands for the smallest spread that is told apart.
    Grenzen grenzen{folgtAnderemFall ? kSpreizungsSchritt : std::max(vorgaben.minSpreizung, kSpreizungsSchritt),
                    std::min(std::max(vorgaben.maxSpreizung, kSpreizungsSchritt), verfuegbar)};
    grenzen.min = std::min(grenzen.min, grenzen.max);

    if (m_fall.spreizungFest || grenzen.max - grenzen.min <= kSpreizungsSchritt) {
        const double gewuenscht = m_fall.spreizungFest ? m_fall.vorgegebeneSpreizung : grenzen.max;
        const double groesste = folgtAnderemFall ? grenzen.max : verfuegbar;
        verteileMassenstroeme(std::min(std::max(gewuenscht, kKleinsteFesteSpreizung), groesste));
    } else if (folgtAnderemFall) {
        verteileMassenstroeme(spreizungFuerMassenstrom(zielMassenstrom, grenzen));
    } else {
        const Kandidaten kandidaten = bestimmeSpreizung(grenzen);
        verteileMassenstroeme(waehleUnter(kandidaten));
        // The interpolation is not exact; where it falls short of the output, one step more is worth a try.
        if (m_sollLeistung - m_fall.leistungHauptzonen > kLeistungsToleranz &&
            m_fall.spreizung - kandidaten.fuerOberflaeche > kSpreizungsSchritt)
            verteileMassenstroeme(m_fall.spreizung - kSpreizungsSchritt);
    }
}

/// Where the valves are set for the other case, this one must make do with that case's mass flow; else 0.
double KreisAuslegung::vorgegebenerMassenstrom() const
{
    const int vorrangDesAnderen = m_kuehlung ? VentilEinstellung::VorrangHeizen : VentilEinstellung::VorrangKuehlen;
    return m_projekt.ventilEinstellung == vorrangDesAnderen ? m_anschluss.getFallDaten(!m_kuehlung).massenstrom : 0;
}

// The mass flow falls as the spread grows: bisect.
double KreisAuslegung::spreizungFuerMassenstrom(double ziel, Grenzen grenzen)
{
    constexpr Grenzen kSuchbereich{0.1, 999};
    constexpr int kMaxSchritte = 500;
    constexpr double kGenauigkeit = 0.1;

    const auto massenstromBei = [this](double spreizung) {
        verteileMassenstroeme(spreizung);
        return m_fall.massenstrom;
    };

    Grenzen suche = kSuchbereich;
    if (ziel > massenstromBei(suche.min))
        return grenzen.min;
    if (ziel < massenstromBei(suche.max))
        return grenzen.max;

    double spreizung = 0;
    for (int schritt = 0; schritt < kMaxSchritte; ++schritt) {
        spreizung = suche.min + (suche.max - suche.min) * 0.5;
        const double massenstrom = massenstromBei(spreizung);
        if (isNearlyEqual(massenstrom, ziel, kGenauigkeit) || isNearlyZero(suche.max - suche.min))
            break;
        (ziel < massenstrom ? suche.min : suche.max) = spreizung;
    }
    return std::clamp(spreizung, grenzen.min, grenzen.max);
}

KreisAuslegung::Kandidaten KreisAuslegung::bestimmeSpreizung(Grenzen grenzen)
{
    constexpr double kKnappDarunter = 0.999;
    const double spanne = grenzen.max - grenzen.min;
    const std::array spreizungen{kKnappDarunter * grenzen.max, grenzen.min + spanne * 2 / 3, grenzen.min + spanne / 3,
                                 grenzen.min};
    const double durchmesser = m_bauteil->getRohrInnendurchmesser(false);

    Proben leistung;
    Proben ueberschreitung;
    Proben reynoldszahl;
    for (size_t i = 0; i < spreizungen.size(); ++i) {
        verteileMassenstroeme(spreizungen[i]);
        berechneZonenTemperaturen();
        leistung[i] = {m_fall.leistungHauptzonen, spreizungen[i]};
        ueberschreitung[i] = {maxTemperaturDifferenz(m_projekt.zuleitungenBeruecksichtigen), spreizungen[i]};
        reynoldszahl[i] = {berechneReynoldszahl(m_fall.massenstrom, durchmesser, mittlereTemperatur()), spreizungen[i]};
    }

    // All three values fall as the spread grows.
    const auto spreizungBei = [&](const Proben& proben, double ziel) {
        if (proben.back().wert <= ziel)
            return grenzen.min;
        return proben.front().wert >= ziel ? grenzen.max : interpoliereSpreizung(proben, ziel);
    };
    const auto begrenzt = [&](double spreizung) { return std::clamp(spreizung, grenzen.min, grenzen.max); };
    return {.fuerLeistung = spreizungBei(leistung, m_sollLeistung),
            .fuerOberflaeche = begrenzt(spreizungBei(ueberschreitung, 0)),
            .fuerTurbulenz = begrenzt(spreizungBei(reynoldszahl, kKritischeReynoldszahl))};
}

// The surface limit goes before turbulent flow, and that before the required output.
double KreisAuslegung::waehleUnter(const Kandidaten& kandidaten)
{
    if (m_maxLeistung)
        return kandidaten.fuerOberflaeche;

    double spreizung = kandidaten.fuerLeistung;
    if (theApp.turbulenteStroemung && kandidaten.fuerTurbulenz < kandidaten.fuerLeistung) {
        spreizung = kandidaten.fuerTurbulenz;
        m_fall.massenstromErhoeht = kandidaten.fuerOberflaeche < kandidaten.fuerLeistung;
    }
    m_fall.massenstromVerringert = kandidaten.fuerLeistung < kandidaten.fuerOberflaeche;
    return std::max(spreizung, kandidaten.fuerOberflaeche);
}
