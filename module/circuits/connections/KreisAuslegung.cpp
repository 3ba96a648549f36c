/*
 * Designs one circuit for either heating or cooling. The constructor looks up the data of each
 * zone once, and auslegen() then runs the steps in a fixed order: totals, spread, zone
 * temperatures, pressure losses, valve and pump. Results go straight into the case blocks of
 * connection and zones, which later steps read again. An object serves one call of auslegen(),
 * because the required output is added to members that start at 0.
 */
#include "circuits/connections/KreisAuslegung.h"

#include "circuits/hydraulics/Waermeabgabe.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"

KreisAuslegung::KreisAuslegung(CKreisEingang& anschluss, const ZonenListe& zonen, bool kuehlung,
                               const CElexFKHProjekt& projekt)
    : m_anschluss(anschluss), m_fall(anschluss.getFallDaten(kuehlung)), m_projekt(projekt), m_kuehlung(kuehlung)
{
    m_abschnitte.reserve(zonen.size());
    for (CKreisZone* zone : zonen)
        m_abschnitte.push_back(erfasseZone(*zone));
}

KreisAuslegung::Abschnitt KreisAuslegung::erfasseZone(CKreisZone& zone) const
{
    // A zone without a build-up keeps the defaults: a null bauteil and no heat output.
    Abschnitt abschnitt{.zone = &zone, .fall = &zone.getFallDaten(m_kuehlung), .bauteilArt = zone.getBauteilArt()};
    const CElexFKHRaumbauteil* daten = zone.getRaumbauteilDaten();
    const CBauteilElementFHK* bauteil = daten ? daten->getBauteilElement() : nullptr;
    if (!bauteil)
        return abschnitt;

    const CFBHRasterdaten& raster = bauteil->getRasterDaten(zone.systemIndex);
    const double laengenFaktor = zone.getLaengenFaktor();
    abschnitt.bauteil = bauteil;
    abschnitt.exponent = m_kuehlung ? raster.faktor2 : raster.faktor1;
    abschnitt.faktor = laengenFaktor * zone.rasterVerhaeltnis;
    // The build-up's resistances leave the covering out; in EN 1264 it counts: R_o = 1/α + R_λ,B + s_u/λ_u.
    abschnitt.rOben =
        bauteil->getDaemmOptionWertB(daten->daemmFall, daten->daemmOption, m_kuehlung) + zone.getBelagWiderstand(true);
    abschnitt.rUnten = bauteil->getDaemmOptionWert(daten->daemmFall, daten->daemmOption, m_kuehlung);
    // 0 stands for "not known". Adding a covering of 0.1 to it would pass off 0.1 as the whole
    // resistance.
    if (abschnitt.rUnten > 0)
        abschnitt.rUnten += zone.getBelagWiderstand(false);
    abschnitt.gibtWaermeAb = zone.wirksameFlaeche > 0 && laengenFaktor != 0;
    return abschnitt;
}

void KreisAuslegung::auslegen()
{
    // Comes first, since verfuegbareDifferenz() and legeStill() read it.
    m_fall.vorlaufTemperatur = m_anschluss.getWert(WertId::vorlauf(m_kuehlung));
    summiereZonen();
    if (!m_bauteil)
        return;

    // Written as a negation so that a NaN also ends here.
    if (!(verfuegbareDifferenz() > 0)) {
        legeStill();
        return;
    }
    waehleSpreizung();
    berechneZonenTemperaturen();
    berechneDruckverluste();
    berechneArmaturUndPumpe();
}

void KreisAuslegung::summiereZonen()
{
    // Starting value for cooling, where the coldest room is sought; heating seeks the warmest and
    // starts at 0. Rooms of 20 and 24 °C give 24 when heating and 20 when cooling.
    constexpr double kWaermerAlsJederRaum = 100;

    // Both lengths begin with the connection's own line. With 6 m of it and zones of 40 and 50 m
    // the total is 96 m, and berechneDruckverluste() later finds the 6 m again by subtracting the
    // zones.
    m_anschluss.gesamtKreislaenge = m_anschluss.zuleitungsLaenge = m_anschluss.anbindelaenge;
    m_anschluss.kreisFlaeche = m_anschluss.wasserinhalt = 0;
    m_raumTemperatur = m_kuehlung ? kWaermerAlsJederRaum : 0;

    for (const Abschnitt& abschnitt : m_abschnitte) {
        const CKreisZone& zone = *abschnitt.zone;
        const sKreisFallDaten& fall = *abschnitt.fall;
        if (!m_bauteil)
            m_bauteil = abschnitt.bauteil;
        if (uebertemperatur(fall.raumTemperatur, m_raumTemperatur, m_kuehlung) > 0)
            m_raumTemperatur = fall.raumTemperatur;
        // Skipped only now: a zone without effective area still counts for the room temperature
        // and may supply the build-up.
        if (zone.wirksameFlaeche == 0)
            continue;

        m_anschluss.kreisFlaeche += zone.wirksameFlaeche;
        m_anschluss.gesamtKreislaenge += zone.rohrlaengeAnteil;
        if (zone.istZuleitung() || zone.kreisTyp == KreisTyp::RingZuleitung)
            m_anschluss.zuleitungsLaenge += zone.rohrlaengeAnteil;
        if (m_bauteil)
            m_anschluss.wasserinhalt += rohrInhalt(m_bauteil->getRohrInnendurchmesser(false), zone.rohrlaengeAnteil);
        // Only heating zones add to the required output; a single one with maxLeistung sets it for
        // the whole circuit.
        if (zone.istHeizzone()) {
            m_sollLeistung += fall.sollLeistung;
            m_maxLeistung = m_maxLeistung || fall.maxLeistung;
        }
    }
}

/// Water that is no warmer than the room cannot heat it, nor cool it when it is no colder: nothing flows.
void KreisAuslegung::legeStill()
{
    m_fall.leistung = m_fall.leistungHauptzonen = m_fall.leistungNachUnten = m_fall.massenstrom = 0;
    for (const Abschnitt& abschnitt : m_abschnitte) {
        abschnitt.fall->setzeOhneAbgabe(0);
        abschnitt.fall->vorlaufTemperatur = m_fall.vorlaufTemperatur;
        // Without a heat flow the surface is as warm as its room.
        abschnitt.fall->oberflaechenTemperatur = abschnitt.fall->raumTemperatur;
    }
}

/// By how many K the flow lies beyond the room that is hardest to serve.
double KreisAuslegung::verfuegbareDifferenz() const
{
    return uebertemperatur(m_fall.vorlaufTemperatur, m_raumTemperatur, m_kuehlung);
}

double KreisAuslegung::mittlereTemperatur() const
{
    return mittlereWasserTemperatur(m_fall.vorlaufTemperatur, m_fall.spreizung, m_kuehlung);
}
