#include "ui/pages/optimierung/OptimierungRowElem.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "frame/Numeric.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "zestor/GridColumn.h"

#include <algorithm>
#include <map>

namespace {

constexpr double kDeckungFehler = 0.95;
constexpr double kDeckungKnapp = 0.98;
constexpr double kDeckungReichlich = 1.05;
constexpr double kGeduldeteUeberschreitung = 0.5; // K, of the surface's limit temperature

ZonenListe angeschlosseneZonen(const CProElement& element)
{
    ZonenListe zonen = element.descendants<CKreisZone>(ElementTyp::KreisZone);
    std::erase_if(zonen, [](const CKreisZone* zone) {
        return !(zone->istHeizzone() || zone->kreisTyp == KreisTyp::IntegrierteRandzone) || !zone->getKreisEingang();
    });
    return zonen;
}

/// The numbers of those levels above the room that the project shows, as in "2/1", and the room's name.
CString ortUndName(const Raum& raum)
{
    const CHtProjekt& projekt = *getAktProjekt();
    QStringList nummern;
    for (const auto& [typ, gezeigt] :
         {std::pair(ElementTyp::Gebaeudeteil, projekt.mitGebaeudeteil != 0), std::pair(ElementTyp::Geschoss, true),
          std::pair(ElementTyp::Wohnung, projekt.hatWohnungen())})
        if (const CProElement* ebene = raum.getParentOfType(typ); ebene && gezeigt)
            nummern << ebene->getNummer();
    return nummern.join(u'/') + u' ' + raum.getTypName();
}

double deckungVon(const CElexFKHRaum& raum, bool kuehlfall)
{
    double verlegeflaeche = 0;
    double zonenflaeche = 0;
    double leistung = 0;
    raum.getFlaechenSummen(verlegeflaeche, zonenflaeche, leistung, kuehlfall);
    return divideOrZero(raum.getLeistungHeizkoerper(kuehlfall) + leistung, raum.getBereinigteLast(kuehlfall));
}

COptimierungRowElem neueZeile(CElexFKHRaumbauteil& raumbauteil, bool kuehlfall)
{
    COptimierungRowElem zeile;
    zeile.raum = raumbauteil.getRaum();
    zeile.raumbauteil = &raumbauteil;
    zeile.system = raumbauteil.getBauteilElement();
    zeile.name = ortUndName(*zeile.raum);
    zeile.deckung = deckungVon(*CElexFKHRaum::von(zeile.raum), kuehlfall);
    return zeile;
}

void nimmZoneAuf(COptimierungRowElem& zeile, CKreisZone& zone, bool kuehlfall)
{
    const CKreisEingang& anschluss = *zone.getKreisEingang();
    zeile.zonen.push_back(&zone);
    zeile.abstand.nimmAuf(zone.getSystemDaten().verlegeabstand / kMmProCm);
    zeile.spreizung.nimmAuf(anschluss.getSpreizungFuerEingabe(kuehlfall));
    zeile.leistung.nimmAuf(divideOrZero(zone.getGerundeteLeistung(kuehlfall), zone.flaeche));
    zeile.kreislaenge.nimmAuf(anschluss.getGesamtRohrlaenge(true));
    zeile.druckverlust =
        std::max(zeile.druckverlust, roundToDecimals(anschluss.getFallDaten(kuehlfall).druckverlustKreis, 1));
    zeile.abstandFest |= zone.abstandFest;
    zeile.spreizungFest |= anschluss.istFallGesperrt(kuehlfall);
    // A zone that was not designed in this case has no surface temperature, and 0 °C would read as one.
    if (isValueSet(zone.getMittlereOberflaechentemperatur(kuehlfall))) {
        zeile.oberflaeche.nimmAuf(zone.getMittlereOberflaechentemperatur(kuehlfall));
        zeile.oberflaecheUnzulaessig |=
            dblGreater(zone.getGrenzUeberschreitung(kuehlfall), kGeduldeteUeberschreitung, kZeroTolerance);
    }
}

int farbeNachGrenzen(double wert, double hoechstens, double aeusserstens)
{
    if (wert > aeusserstens)
        return GridColor::Error;
    return wert > hoechstens ? GridColor::Warning : GridColor::Normal;
}

} // namespace

void Wertebereich::nimmAuf(double wert)
{
    min = std::min(min, wert);
    max = std::max(max, wert);
}

int COptimierungRowElem::farbeDeckung() const
{
    if (dblGreater(deckung, 0, kZeroTolerance) && dblLess(deckung, kDeckungFehler, kZeroTolerance))
        return GridColor::Error;
    const bool daneben =
        dblLess(deckung, kDeckungKnapp, kZeroTolerance) || dblGreater(deckung, kDeckungReichlich, kZeroTolerance);
    return daneben ? GridColor::Warning : GridColor::Normal;
}

int COptimierungRowElem::farbeOberflaeche() const
{
    return oberflaecheUnzulaessig ? GridColor::Error : GridColor::Normal;
}

int COptimierungRowElem::farbeKreislaenge() const
{
    return farbeNachGrenzen(kreislaenge.max, system->getMaxKreislaenge(), system->absMaxKreislaenge);
}

int COptimierungRowElem::farbeDruckverlust() const
{
    return farbeNachGrenzen(druckverlust, system->getMaxDruckverlust(), system->absMaxDruckverlust);
}

std::vector<COptimierungRowElem> baueOptimierungsZeilen(const CProElement& element, bool kuehlfall)
{
    std::vector<COptimierungRowElem> zeilen;
    std::map<std::pair<const CElexFKHRaumbauteil*, bool>, std::size_t> zeileVon;
    for (CKreisZone* zone : angeschlosseneZonen(element)) {
        CElexFKHRaumbauteil* raumbauteil = zone->getRaumbauteilDaten();
        if (!raumbauteil || !raumbauteil->getBauteilElement() || !CElexFKHRaum::von(raumbauteil->getRaum()))
            continue;
        const auto [eintrag, neu] =
            zeileVon.try_emplace({raumbauteil, zone->kreisTyp == KreisTyp::Randzone}, zeilen.size());
        if (neu)
            zeilen.push_back(neueZeile(*raumbauteil, kuehlfall));
        nimmZoneAuf(zeilen[eintrag->second], *zone, kuehlfall);
    }

    for (const auto& [gruppe, index] : zeileVon) {
        const auto& [raumbauteil, randzone] = gruppe;
        if (zeileVon.contains({raumbauteil, !randzone}))
            zeilen[index].name +=
                u' ' + (randzone ? "@Abkürzung für Randzone@RZ"_tr : "@Abkürzung für Aufenthaltszone@AZ"_tr);
    }
    return zeilen;
}

std::optional<double> gemeinsameVorlaufTemperatur(const CProElement& element, bool kuehlfall)
{
    std::optional<double> gemeinsam;
    for (const CKreisZone* zone : angeschlosseneZonen(element)) {
        const auto* verteiler = zone->getKreisEingang()->getParentOfType<CVerteilerElement>(ElementTyp::Verteiler);
        if (!verteiler)
            continue;
        if (gemeinsam && *gemeinsam != verteiler->getVorlaufTemperatur(kuehlfall))
            return std::nullopt;
        gemeinsam = verteiler->getVorlaufTemperatur(kuehlfall);
    }
    return gemeinsam.value_or(CElexFKHProjekt::aktuell()->getVorlaufTemperatur(kuehlfall));
}
