/*
 * Adds up circuits, areas, pipe lengths, water contents and outputs below a mixer. The work is
 * spread over the phases of calculate: outputs are reset, then totals are built from the
 * referenced zones and later partly replaced by sums over the connections. The phases therefore
 * have to run in that order. Totals are not read back from the project but computed anew.
 */
#include "model/ElexMischer.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "model/buildup/BauteilElementFHK.h"

CElexMischer::CElexMischer() : CProElex(kStorageKey, Modul::Heizen) {}

CElexMischer* CElexMischer::von(const CProElement* mischer)
{
    return mischer ? mischer->getElex<CElexMischer>(kStorageKey) : nullptr;
}

bool CElexMischer::readAttribute(const CProAttribut& record)
{
    // Older projects stored the totals.
    return record.name == "GD";
}

bool CElexMischer::calculate(int phase)
{
    // Without the heating case the totals stay as they are, and this still counts as success.
    if (!theApp.isFallAktiv(false))
        return true;

    switch (phase) {
    case Phase::Zuruecksetzen:
        // zaehleKinder adds to leistungGesamt without clearing it, so this phase must come before
        // Summieren.
        leistungGesamt = {};
        leistungInnen = {};
        break;
    case Phase::Auslegen:
        theApp.heizEntry.status |= CHtModuleEntry::kBerechnet;
        break;
    case Phase::Summieren:
        zaehleKinder();
        break;
    case Phase::Pruefen:
        // Replaces area, water content and outputs by the values of the connections; the counts
        // and the pipe length from Summieren remain.
        summiereAnschluesse();
        break;
    default:
        break;
    }
    return true;
}

void CElexMischer::zaehleKinder()
{
    anzahlKreise = 0;
    anzahlHeizkoerper = 0;
    flaeche = 0;
    rohrlaenge = 0;
    wasserinhalt = 0;
    leistungInnen = {};

    // References whose zone cannot be found add nothing.
    for (const CRefKreisZone* referenz : owner->children<CRefKreisZone>())
        if (const CKreisZone* zone = referenz->getZone())
            addiereZone(*zone);

    double heizkoerper = 0;
    // One radiator element can stand for several pieces, so its number is added, not 1.
    for (const CProElement* kind : owner->children(ElementTyp::Heizkoerper))
        heizkoerper += kind->getIntWert(WertId::Anzahl);
    anzahlHeizkoerper = truncateToInt(heizkoerper);

    for (const CKreisEingang* anschluss : owner->children<CKreisEingang>())
        if (anschluss->findNextElement(ElementTyp::RefKreisZone))
            ++anzahlKreise;
    anzahlKreise = truncateToInt(anzahlKreise + heizkoerper);
}

void CElexMischer::addiereZone(const CKreisZone& zone)
{
    for (const bool kuehlung : {false, true}) {
        const sKreisFallDaten& fall = zone.getFallDaten(kuehlung);
        // The flag serves as index: false is heating, true is cooling. The total includes the
        // output to the other side, leistungInnen does not.
        leistungGesamt[kuehlung] += fall.leistungInnen + fall.leistungAussen;
        leistungInnen[kuehlung] += fall.leistungInnen;
    }
    ++anzahlKreise;
    flaeche += zone.flaeche;
    rohrlaenge += zone.rohrlaenge;
    // The water content needs the pipe's inner diameter, so a zone without a build-up adds length
    // and area but no water.
    if (const CBauteilElementFHK* bauteil = zone.getBauteilElement())
        wasserinhalt += rohrInhalt(bauteil->getRohrInnendurchmesser(false), zone.rohrlaenge);
}

void CElexMischer::summiereAnschluesse()
{
    // Cleared first, because these fields still hold the sums over the zones, which would
    // otherwise be counted on top.
    flaeche = 0;
    wasserinhalt = 0;
    leistungGesamt = {};
    leistungInnen = {};
    for (const CKreisEingang* anschluss : owner->children<CKreisEingang>()) {
        flaeche += anschluss->kreisFlaeche;
        wasserinhalt += anschluss->wasserinhalt;
        for (const bool kuehlung : {false, true}) {
            const sAnschlussFallDaten& fall = anschluss->getFallDaten(kuehlung);
            leistungGesamt[kuehlung] += fall.leistung + fall.leistungNachUnten;
            leistungInnen[kuehlung] += fall.leistung;
        }
    }
}

void CElexMischer::setModified()
{
    CProElex::setModified();
    // The zone references are marked too, under this object's module, so that a change at the
    // mixer reaches them.
    for (CProElement* referenz : owner->children(ElementTyp::RefKreisZone))
        referenz->setModified(modulCode, false);
}
