#include "model/ElexFKHRaum.h"

#include "circuits/zones/KreisZone.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/elements/Raum.h"
#include "model/ElexFKHRaumbauteil.h"

namespace {

/// The host marks a load that it does not have by a negative value.
bool fehlt(double last)
{
    return !std::isfinite(last) || (last < 0 && !isNearlyZero(last));
}

/// The data objects of the room components directly below a room or another component.
std::vector<CElexFKHRaumbauteil*> getRaumbauteile(const CProElement& element)
{
    std::vector<CElexFKHRaumbauteil*> alle;
    for (const CProElement* raumbauteil : element.children(ElementTyp::Raumbauteil))
        if (CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil))
            alle.push_back(daten);
    return alle;
}

/// Each active component, followed by the active ones that are set into it. A part set into a surface that is
/// switched off takes no share.
std::vector<CElexFKHRaumbauteil*> getAktiveRaumbauteile(const CProElement& raum)
{
    std::vector<CElexFKHRaumbauteil*> aktive;
    for (CElexFKHRaumbauteil* daten : getRaumbauteile(raum)) {
        if (!daten->aktiv)
            continue;
        aktive.push_back(daten);
        for (CElexFKHRaumbauteil* teil : getRaumbauteile(*daten->owner))
            if (teil->aktiv)
                aktive.push_back(teil);
    }
    return aktive;
}

/// The active parts set into a surface that is switched off.
std::vector<CElexFKHRaumbauteil*> getTeileAbgeschalteterFlaechen(const CProElement& raum)
{
    std::vector<CElexFKHRaumbauteil*> teile;
    for (const CElexFKHRaumbauteil* daten : getRaumbauteile(raum))
        if (!daten->aktiv)
            for (CElexFKHRaumbauteil* teil : getRaumbauteile(*daten->owner))
                if (teil->aktiv)
                    teile.push_back(teil);
    return teile;
}

} // namespace

double CElexFKHRaum::getBerechneteLast(bool kuehlung) const
{
    return owner->getWert(WertId::last(kuehlung), Raum::kLastUnbekannt);
}

bool CElexFKHRaum::isLastUnbekannt(bool kuehlung) const
{
    const bool ohneHeizlastBerechnung = !kuehlung && owner->getIntWert(WertId::HeizlastBerechnet) <= 0;
    return ohneHeizlastBerechnung || fehlt(getBerechneteLast(kuehlung));
}

bool CElexFKHRaum::isLastManuell(bool kuehlung) const
{
    return isLastUnbekannt(kuehlung) && !isNearlyZero(getRaum()->getLastManuell(kuehlung));
}

void CElexFKHRaum::setLastManuell(double last, bool kuehlung)
{
    getRaum()->setLastManuell(last, kuehlung);
}

double CElexFKHRaum::getBereinigteLast(bool kuehlung) const
{
    const Raum* raum = getRaum();
    if (isLastManuell(kuehlung))
        return raum->getLastManuell(kuehlung);
    const double berechnet = getBerechneteLast(kuehlung);
    return fehlt(berechnet) ? raum->getFlaeche() * raum->spezifischeLast[kuehlung] : berechnet;
}

double CElexFKHRaum::getLeistungHeizkoerper(bool kuehlung) const
{
    return kuehlung ? 0 : owner->getWert(WertId::LeistungHeizkoerper);
}

bool CElexFKHRaum::isSollLeistungVorgegeben(bool kuehlung) const
{
    return !isNearlyZero(vorgabeSollLeistung[kuehlung]);
}

double CElexFKHRaum::getSollLeistungFlaechenheizung(bool kuehlung) const
{
    if (isSollLeistungVorgegeben(kuehlung))
        return vorgabeSollLeistung[kuehlung];
    return getBereinigteLast(kuehlung) - getLeistungHeizkoerper(kuehlung);
}

double CElexFKHRaum::getIstLeistungFlaechenheizung(bool kuehlung) const
{
    double leistung = 0;
    for (const CElexFKHRaumbauteil* daten : getRaumbauteile(*owner))
        for (const CKreisZone* zone : daten->getZonen())
            leistung += zone->getGerundeteLeistung(kuehlung);
    return leistung;
}

double CElexFKHRaum::getUeberdeckung(bool kuehlung) const
{
    return roundToDecimals(
        getBereinigteLast(kuehlung) - getIstLeistungFlaechenheizung(kuehlung) - getLeistungHeizkoerper(kuehlung), 1);
}

void CElexFKHRaum::getFlaechenSummen(double& verlegeflaeche, double& zonenflaeche, double& leistung,
                                     bool kuehlung) const
{
    verlegeflaeche = 0;
    zonenflaeche = 0;
    leistung = 0;
    for (const CElexFKHRaumbauteil* daten : getRaumbauteile(*owner)) {
        const std::vector<CKreisZone*> zonen = daten->getZonen();
        if (!zonen.empty())
            verlegeflaeche += daten->getFlaeche();
        for (const CKreisZone* zone : zonen) {
            if (!zone->istGedaemmteZuleitung())
                zonenflaeche += zone->flaeche;
            leistung += zone->getGerundeteLeistung(kuehlung);
        }
    }
}

int CElexFKHRaum::getAnzahlKreiszonen() const
{
    int anzahl = 0;
    for (const CElexFKHRaumbauteil* daten : getRaumbauteile(*owner))
        anzahl += static_cast<int>(daten->getZonen().size());
    return anzahl;
}

void CElexFKHRaum::onHostChange()
{
    // No calculation run shares the output out, so it would go on with the former load and area.
    // A case that is off is included: the zones of such a room are ordered too.
    for (const bool kuehlung : {!isKuehlfallAktuell(), isKuehlfallAktuell()})
        verteileLeistung(kuehlung, Verteilung::NurMarkieren);
}

int CElexFKHRaum::verteileLeistung(bool kuehlung, int modus)
{
    const std::vector<CElexFKHRaumbauteil*> raumbauteile = getAktiveRaumbauteile(*owner);
    double festeLeistung = 0;
    double freieFlaeche = 0;
    for (const CElexFKHRaumbauteil* daten : raumbauteile) {
        const FallDatenRaumbauteil& fall = daten->getFallDaten(kuehlung);
        if (fall.leistungVorgegeben)
            festeLeistung += fall.leistung;
        else
            freieFlaeche += daten->getFlaecheOhneBlindflaechen();
    }

    const double soll = getSollLeistungFlaechenheizung(kuehlung);
    int zonen = 0;
    for (CElexFKHRaumbauteil* daten : raumbauteile) {
        FallDatenRaumbauteil& fall = daten->getFallDaten(kuehlung);
        // The area's fraction first, so that a surface that shares alone takes the load to the last bit: its zones'
        // required outputs are cut to whole watts.
        if (!fall.leistungVorgegeben)
            fall.leistung =
                finiteOrZero((soll - festeLeistung) * divideOrZero(daten->getFlaecheOhneBlindflaechen(), freieFlaeche));
        fall.anteil = fall.leistung > 0 && soll > 0 ? divideOrZero(fall.leistung, soll) : 0;
        zonen += daten->verteileAufKreiszonen(kuehlung, modus);
    }
    // Their output would stand in no sum of the room, so a share from before the surface was switched off goes.
    for (CElexFKHRaumbauteil* daten : getTeileAbgeschalteterFlaechen(*owner)) {
        FallDatenRaumbauteil& fall = daten->getFallDaten(kuehlung);
        if (!fall.leistungVorgegeben)
            fall.leistung = 0;
        fall.anteil = 0;
        zonen += daten->verteileAufKreiszonen(kuehlung, modus);
    }
    return zonen;
}
