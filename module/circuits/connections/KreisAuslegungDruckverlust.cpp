/*
 * Works out the pressure loss of the circuit and then, if the connection belongs to a manifold,
 * that of the valve or the speed of the pump. berechneDruckverluste() goes through the zones in
 * list order, hands each to the pipe or the module calculation and combines the losses.
 * berechneArmaturUndPumpe() has to follow it, because the pump works against the circuit's loss
 * too. Both rely on mass flows and temperatures that are already in the case blocks.
 */
#include "circuits/connections/KreisAuslegung.h"

#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/ModulDruckverlust.h"
#include "circuits/hydraulics/Pumpe.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "frame/Numeric.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"

#include <algorithm>

namespace {

double mittlereZonenTemperatur(const sKreisFallDaten& fall, bool kuehlung)
{
    return mittlereWasserTemperatur(fall.vorlaufTemperatur, fall.spreizung, kuehlung);
}

} // namespace

void KreisAuslegung::berechneDruckverluste()
{
    double inReihe = 0;
    double groessterParallel = 0;
    double zonenLaenge = 0;
    bool ersteZone = true;
    // Set by a register zone and kept for the module zones after it, until a pipe zone clears it.
    bool folgtAufRegister = false;

    // Only the first zone that counts can fill these, and only if it is a pipe zone; otherwise
    // they stay 0.
    m_fall.geschwindigkeit = m_fall.reynoldszahl = 0;
    for (const Abschnitt& abschnitt : m_abschnitte) {
        const CKreisZone& zone = *abschnitt.zone;
        double& druckverlust = abschnitt.fall->druckverlust;
        druckverlust = 0;
        // A zone skipped here has a loss of 0 and leaves ersteZone set for the next one. Its
        // length is not added to zonenLaenge either, so any share of it in the total is reckoned
        // as remaining line below.
        if (!abschnitt.bauteil || !zone.getKreisEingang())
            continue;

        if (zone.moduleInt == DruckverlustModell::Rohr) {
            druckverlust = berechneRohrZone(abschnitt, ersteZone);
            folgtAufRegister = false;
        } else if (!zone.owner) {
            // A module zone with an owner does not get here and keeps a loss of 0, though its
            // length still counts.
            druckverlust = berechneModulZone(abschnitt, folgtAufRegister);
            folgtAufRegister = folgtAufRegister || zone.moduleInt == DruckverlustModell::Register;
        }
        ersteZone = false;
        zonenLaenge += zone.rohrlaengeAnteil;

        if (zone.parallel)
            groessterParallel = std::max(groessterParallel, druckverlust);
        else
            inReihe += druckverlust;
    }
    // Parallel zones lie under the same pressure difference, so only the largest of their losses
    // counts, while those in series add up. Losses of 20 and 30 mbar in series and 40 and 25 in
    // parallel give 50 + 40 = 90 mbar, plus the remaining line.
    m_fall.druckverlustKreis =
        groessterParallel + inReihe + berechneRestLeitung(m_anschluss.gesamtKreislaenge - zonenLaenge);
}

double KreisAuslegung::berechneRohrZone(const Abschnitt& abschnitt, bool ersteZone)
{
    constexpr double kZetaRingTeilung = 1;
    constexpr double kZetaRingVereinigung = 1.5;

    const CKreisZone& zone = *abschnitt.zone;
    const CBauteilElementFHK* bauteil = abschnitt.bauteil;
    const double temperatur = mittlereZonenTemperatur(*abschnitt.fall, m_kuehlung);
    double massenstrom = abschnitt.fall->massenstrom;
    double laenge = zone.rohrlaengeAnteil;
    double einzelwiderstand = 0;

    const bool ring = zone.kreisTyp == KreisTyp::RingZuleitung;
    if (ring) {
        // The last zone of the list is where the ring reunites. It is recognised by its address,
        // so the caller must pass the element of m_abschnitte itself, not a copy.
        const double zeta = &abschnitt == &m_abschnitte.back() ? kZetaRingVereinigung : kZetaRingTeilung;
        // Reckoned before the halving below, because the whole flow passes the branch: of 120 kg/h
        // and 30 m, the pipe then gets 60 kg/h and 15 m.
        einzelwiderstand =
            berechneEinzelwiderstand(zeta, bauteil->getRohrInnendurchmesser(false), massenstrom, temperatur);
        // Each side of the ring carries half of the water half of the way.
        massenstrom /= 2;
        laenge /= 2;
    } else if (zone.istGedaemmteZuleitung()) {
        // An insulated feed line is reckoned with the pipe of the circuit's main zone; without one
        // there is no diameter, and the loss is 0.
        const CKreisZone* hauptzone = m_anschluss.getHauptZone();
        bauteil = hauptzone ? hauptzone->getBauteilElement() : nullptr;
        if (!bauteil)
            return 0;
    }

    // The flag picks the pipe data for the ring, whereas the branch above uses the ordinary
    // diameter. Null pointers keep later zones from overwriting the velocity and Reynolds number
    // of the first.
    return einzelwiderstand +
           berechneRohrDruckverlust2(laenge, massenstrom, temperatur, bauteil->getRohrInnendurchmesser(ring),
                                     bauteil->getRohrWert3(ring), ersteZone ? &m_fall.geschwindigkeit : nullptr,
                                     nullptr, ersteZone ? &m_fall.reynoldszahl : nullptr);
}

double KreisAuslegung::berechneModulZone(const Abschnitt& abschnitt, bool folgtAufRegister) const
{
    const CKreisZone& zone = *abschnitt.zone;
    return berechneModulDruckverlust({.modell = zone.moduleInt,
                                      .werte = zone.moduleValues,
                                      .massenstrom = abschnitt.fall->massenstrom,
                                      .temperatur = mittlereZonenTemperatur(*abschnitt.fall, m_kuehlung),
                                      .laenge = zone.laenge,
                                      .flaeche = zone.flaeche,
                                      .kreisFlaeche = m_anschluss.kreisFlaeche,
                                      .folgtAufRegister = folgtAufRegister});
}

/// The connection's own feed line, and zones that have no pipe of their own.
double KreisAuslegung::berechneRestLeitung(double laenge) const
{
    // The length is a difference of sums, so rounding can leave a tiny or negative remainder where
    // there is no line.
    if (laenge <= kZeroTolerance)
        return 0;
    // Length and flow are both shared among the outlets: 12 m and 100 kg/h on two of them count as
    // 6 m at 50 kg/h. auslegen() has made sure that m_bauteil is set.
    return berechneRohrDruckverlust2(laenge / abgaenge(), m_fall.massenstrom / abgaenge(), mittlereTemperatur(),
                                     m_bauteil->getRohrInnendurchmesser(false), m_bauteil->getRohrWert3(false));
}

void KreisAuslegung::berechneArmaturUndPumpe()
{
    CElexVerteiler* verteiler = CElexVerteiler::von(m_anschluss.getParent());
    if (!verteiler)
        return;

    verteiler->bestimmeVentile();
    const double volumenstrom = berechneVolumenstrom(m_fall.massenstrom / abgaenge(), mittlereTemperatur());
    switch (verteiler->ventilModus) {
    case VentilModus::Voreinstellung:
    case VentilModus::Durchflussregler:
        // Uses the kvs value, that of the fully open valve; the loss as set is kept separately in
        // druckverlustVentil.
        m_fall.druckverlustArmatur = roundToDecimals(berechneKvDruckverlust(volumenstrom, verteiler->kvTabelle.kvs), 1);
        break;
    case VentilModus::Pumpe:
        m_fall.druckverlustArmatur = berechneRueckflussverhindererVerlust(volumenstrom);
        // The pump has to overcome the non-return valve as well as the circuit, so the valve's
        // loss must be stored first.
        m_fall.pumpenDrehzahl = berechnePumpenDrehzahl(
            volumenstrom, m_fall.druckverlustArmatur + m_fall.druckverlustKreis, m_projekt.foerderhoehenReserve);
        break;
    default:
        m_fall.druckverlustArmatur = 0;
    }
}

/// A ring takes two outlets of the manifold, which share its water.
double KreisAuslegung::abgaenge() const
{
    // Serves as a divisor for lengths and flows, so it must not be 0.
    return m_anschluss.getWert(WertId::Anzahl);
}
