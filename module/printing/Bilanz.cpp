#include "printing/Bilanz.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/connections/Tichelmann.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Text.h"
#include "pendrix/Translation.h"
#include "printing/Druckliste.h"

#include <algorithm>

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

struct Eintrag
{
    double zahl;
    Verlegeabstand abstand;
};

/// What the walk makes of entries in order when a larger one has been taken in front of them: it takes each of them in
/// turn in front again, which rearranges the ones before it the same way. Runs of equal numbers stay where they are,
/// and one comes out reversed when every run above it has an even count.
void ordneUnterGroesseremNeu(std::vector<Eintrag>::iterator anfang, std::vector<Eintrag>::iterator ende)
{
    bool umkehren = true;
    while (ende != anfang) {
        const auto lauf = std::ranges::lower_bound(anfang, ende, std::prev(ende)->zahl, {}, &Eintrag::zahl);
        if (umkehren)
            std::reverse(lauf, ende);
        umkehren = umkehren && (ende - lauf) % 2 == 0;
        ende = lauf;
    }
}

} // namespace

std::vector<Verlegeabstand> nachAbstandSortiert(const std::vector<Verlegeabstand>& abstaende)
{
    // The walk may take exponentially many moves, so this follows it only where it takes an entry of the rest to the
    // front. The entries in front are in order; the rest keeps the order of the list.
    std::vector<Eintrag> vorn;
    std::vector<Eintrag> rest;
    vorn.reserve(abstaende.size());
    rest.reserve(abstaende.size());
    for (const Verlegeabstand& abstand : abstaende)
        rest.push_back({toDouble(tavStrUtil::removeAllNonNumeric(abstand.first)), abstand});
    while (!rest.empty()) {
        // The first entry with a smaller one behind: in front, the first above the smallest of the rest; else the first
        // of the rest, if a smaller one follows it.
        const double kleinstes = std::ranges::min(rest, {}, &Eintrag::zahl).zahl;
        const auto groesseres = std::ranges::upper_bound(vorn, kleinstes, {}, &Eintrag::zahl);
        const bool vornInOrdnung = groesseres == vorn.end();
        const double grenze = vornInOrdnung ? rest.front().zahl : groesseres->zahl;
        const auto kleineres = std::find_if(rest.begin() + (vornInOrdnung ? 1 : 0), rest.end(),
                                            [grenze](const Eintrag& eintrag) { return eintrag.zahl < grenze; });
        if (kleineres == rest.end()) {
            vorn.push_back(rest.front());
            rest.erase(rest.begin());
            continue;
        }
        const Eintrag genommen = *kleineres;
        rest.erase(kleineres);
        const auto darunter = std::ranges::lower_bound(vorn, genommen.zahl, {}, &Eintrag::zahl);
        ordneUnterGroesseremNeu(vorn.begin(), darunter);
        vorn.insert(darunter, genommen);
    }
    std::vector<Verlegeabstand> sortiert;
    sortiert.reserve(vorn.size());
    for (const Eintrag& eintrag : vorn)
        sortiert.push_back(eintrag.abstand);
    return sortiert;
}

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
        const CString schluessel = "VA"_tr + u' ' + verlegeabstandText(zone) + zusatz;
        if (const auto eintrag = std::ranges::find(verlegeabstaende, schluessel, &Verlegeabstand::first);
            eintrag != verlegeabstaende.end())
            eintrag->second += zone.flaeche;
        else
            verlegeabstaende.insert(verlegeabstaende.begin(), {schluessel, zone.flaeche});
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
