#pragma once

#include "circuits/connections/KreisEingang.h"

#include <span>
#include <vector>

class CElexFKHProjekt;
struct sKreisFallDaten;

/// One design of one circuit for one case. It leaves its results in the case blocks of the connection and the zones.
class KreisAuslegung
{
public:
    KreisAuslegung(CKreisEingang& anschluss, const ZonenListe& zonen, bool kuehlung, const CElexFKHProjekt& projekt);

    void auslegen();

private:
    /// A zone with what the iteration needs of its room component and build-up, looked up once.
    struct Abschnitt
    {
        CKreisZone* zone = nullptr;
        sKreisFallDaten* fall = nullptr;
        const CBauteilElementFHK* bauteil = nullptr;
        int bauteilArt = 0;
        double exponent = 1;
        double faktor = 1; ///< Length factor times raster ratio.
        double rOben = 0;  ///< m²K/W, from the pipe to the room
        double rUnten = 0; ///< m²K/W, from the pipe to the other side; 0 when it is not known
        bool gibtWaermeAb = false;
    };

    struct Grenzen
    {
        double min = 0;
        double max = 0;
    };

    /// The spread that gives the required output, the smallest that keeps the surface temperature limit, and the
    /// largest at which the flow is turbulent.
    struct Kandidaten
    {
        double fuerLeistung = 0;
        double fuerOberflaeche = 0;
        double fuerTurbulenz = 0;
    };

    Abschnitt erfasseZone(CKreisZone& zone) const;
    void summiereZonen();
    void legeStill();

    void waehleSpreizung();
    double vorgegebenerMassenstrom() const;
    double spreizungFuerMassenstrom(double ziel, Grenzen grenzen);
    Kandidaten bestimmeSpreizung(Grenzen grenzen);
    double waehleUnter(const Kandidaten& kandidaten);

    void verteileMassenstroeme(double spreizung);
    bool durchlaufeZonen(bool ersterDurchlauf);
    double verteilbarerAnteil() const;
    double startSpreizung(std::span<const Abschnitt> gruppe) const;
    double spreizungAusLeistung(std::span<const Abschnitt> gruppe) const;
    void berechneZone(const Abschnitt& abschnitt, double spreizung);
    double waermestromNachAussen(const Abschnitt& abschnitt) const;
    void berechneZonenTemperaturen();
    double maxTemperaturDifferenz(bool mitZuleitungen) const;

    void berechneDruckverluste();
    double berechneRohrZone(const Abschnitt& abschnitt, bool ersteZone);
    double berechneModulZone(const Abschnitt& abschnitt, bool folgtAufRegister) const;
    double berechneRestLeitung(double laenge) const;
    void berechneArmaturUndPumpe();

    double verfuegbareDifferenz() const;
    double mittlereTemperatur() const;
    double abgaenge() const;

    CKreisEingang& m_anschluss;
    sAnschlussFallDaten& m_fall;
    const CElexFKHProjekt& m_projekt;
    const bool m_kuehlung;
    std::vector<Abschnitt> m_abschnitte;

    const CBauteilElementFHK* m_bauteil = nullptr; ///< The first of the circuit; its pipe stands for the whole.
    double m_raumTemperatur = 0;                   ///< Of the room that is hardest to serve.
    double m_sollLeistung = 0;
    bool m_maxLeistung = false;
};
