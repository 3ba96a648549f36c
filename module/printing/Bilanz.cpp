#include "printing/Bilanz.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/connections/Tichelmann.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Translation.h"
#include "printing/Druckliste.h"

namespace {

/// Null for the kinds that have no row in the balance.
double NachZonenart::*zonenart(const CKreisZone& zone)
{
    if (zone.kreisTyp == KreisTyp::Aufenthaltszone)
        return &NachZonenart::aufenthalt;
    if (zone.kreisTyp == KreisTyp::Randzone)
        return &NachZonenart::rand;
    return zone.istVorgeschaltet() ? &NachZonenart::zuleitung : nullptr;
}

} // namespace

Bilanz::Bilanz(bool kuehlfall) : m_kuehlfall(kuehlfall)
{
    for (const CVerteilerElement* element : alleVerteiler())
        addVerteiler(*element);
    for (const Raum* raum : alleRaeume())
        addRaum(*raum);
}

FlaechenBilanz* Bilanz::flaecheVon(const CKreisZone& zone)
{
    const int art = zone.getBauteilArt();
    if (art == RaumbauteilArt::Fussboden)
        return &boden;
    if (RaumbauteilArt::istWand(art))
        return &wand;
    return RaumbauteilArt::istDecke(art) ? &decke : nullptr;
}

void Bilanz::addVerteiler(const CVerteilerElement& element)
{
    if (const CElexVerteiler* daten = CElexVerteiler::von(&element)) {
        const sVerteilerFallDaten& fall = daten->getFallDaten(m_kuehlfall);
        const double vorlauf = element.getVorlaufTemperatur(m_kuehlfall);
        maxDruckverlust = std::max(maxDruckverlust, fall.druckdifferenz);
        gewichteterRuecklauf += fall.massenstrom * ruecklaufTemperatur(vorlauf, fall.spreizung, m_kuehlfall);
        massenstrom += fall.massenstrom;
        wasserinhalt += daten->wasserinhalt;
        verteiler += daten->wasserinhalt > 0;
    }
    // The circuits at the manifold's outlets, and the branches of a Tichelmann connection. A connection below a zone
    // reference is part of the circuit around it.
    for (const CKreisEingang* anschluss : element.children<CKreisEingang>(ElementTyp::KreisEingang))
        addKreis(*anschluss);
    for (const CTichelmann* tichelmann : element.children<CTichelmann>(ElementTyp::Tichelmann)) {
        for (const CKreisEingang* anschluss : tichelmann->getAnbindungen())
            addKreis(*anschluss);
    }
}

void Bilanz::addKreis(const CKreisEingang& anschluss)
{
    const CKreisZone* hauptzone = anschluss.getHauptZone();
    FlaechenBilanz* flaeche = hauptzone ? flaecheVon(*hauptzone) : nullptr;
    if (flaeche && anschluss.istFallAktiv(m_kuehlfall)) {
        ++flaeche->kreise;
        flaeche->rohrlaenge.zuleitung += anschluss.anbindelaenge;
    }
}

void Bilanz::addRaum(const CProElement& raum)
{
    ++raeume;
    if (!hatZonenImFall(raum, m_kuehlfall))
        return;
    ++aktiveRaeume;
    for (const CKreisZone* zone : raum.descendants<CKreisZone>(ElementTyp::KreisZone)) {
        addZuGruppen(*zone);
        if (FlaechenBilanz* flaeche = flaecheVon(*zone))
            addZone(*flaeche, *zone);
    }
}

void Bilanz::addZuGruppen(const CKreisZone& zone)
{
    addNachSystem(systeme, zone);
    nachbarn[Format("Fläche %s"_tr, nachbarTextVon(zone))] += zone.flaeche;
    addNachVerlegemuster(verlegemuster, zone);
    if (verlegeabstandCm(zone) > 0) {
        const CString zusatz = zone.istVorgeschaltet() ? Format(" (%s)", "Zuleitungszonen"_tr) : CString();
        verlegeabstaende["VA"_tr + u' ' + verlegeabstandText(zone) + zusatz] += zone.flaeche;
    }
}

void Bilanz::addZone(FlaechenBilanz& flaeche, const CKreisZone& zone) const
{
    if (const auto art = zonenart(zone)) {
        flaeche.verlegt.*art += zone.flaeche * zone.flaechenFaktor;
        flaeche.rohrlaenge.*art += zone.rohrlaenge;
    } else if (zone.kreisTyp == KreisTyp::Blindflaeche) {
        flaeche.blindflaeche += zone.flaeche;
    }
    for (const CKreisZone* teil : {&zone, static_cast<const CKreisZone*>(zone.partner.get())}) {
        if (teil) {
            flaeche.leistungInnen += teil->getFallDaten(m_kuehlfall).leistungInnen;
            flaeche.leistungAussen += teil->getFallDaten(m_kuehlfall).leistungAussen;
        }
    }
}
