/*
 * Answers where a circuit zone stands in building and plant, and combines its design results with
 * those of its return-line partner. Lookups go through imBaum, so a partner, which hangs in no
 * tree, gets its owner's component and reference. Temperatures run down the circuit: a zone's
 * inlet is the supply temperature less the spreads stored in the zones in front, so those have to
 * be designed first.
 */
#include "circuits/zones/KreisZone.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Waermeabgabe.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Translation.h"

#include <algorithm>

CKreisZone::CKreisZone() : CProElement(ElementTyp::KreisZone)
{
    flags |= ElementFlag::Verborgen | ElementFlag::Verknuepft;
    CProElement::setBezeichnung("Kreiszone"_tr);
}

CElexFKHRaumbauteil* CKreisZone::getRaumbauteilDaten() const
{
    return CElexFKHRaumbauteil::von(imBaum().getParent());
}

CBauteilElementFHK* CKreisZone::getBauteilElement() const
{
    const CElexFKHRaumbauteil* daten = getRaumbauteilDaten();
    return daten ? daten->getBauteilElement() : nullptr;
}

int CKreisZone::getBauteilArt() const
{
    const auto* raumbauteil = elementCast<RaumBauteil>(imBaum().getParent());
    return raumbauteil ? raumbauteil->art : 0;
}

double CKreisZone::getBelagWiderstand(bool raumseite) const
{
    // The covering of a ceiling is the floor covering of the room above.
    const bool liegtZumRaum = !RaumbauteilArt::istDecke(getBauteilArt());
    // The covering counts on one side only. For a ceiling `liegtZumRaum` is false, so asking for
    // the other side gives its resistance and asking for the room side gives 0.
    const CElexFKHRaumbauteil* daten = liegtZumRaum == raumseite ? getRaumbauteilDaten() : nullptr;
    return daten ? daten->getBelagWiderstand() : 0;
}

CRefKreisZone* CKreisZone::getReferenz() const
{
    return imBaum().getVerknuepftesElement<CRefKreisZone>(ElementTyp::RefKreisZone);
}

CKreisEingang* CKreisZone::getKreisEingang() const
{
    const CRefKreisZone* referenz = getReferenz();
    return referenz ? referenz->getParentOfType<CKreisEingang>(ElementTyp::KreisEingang) : nullptr;
}

CProElement* CKreisZone::getVerteiler() const
{
    const CRefKreisZone* referenz = getReferenz();
    // Counted from the reference: its parent is the first level. With fewer than two levels above
    // it, the zone counts as unsupplied.
    CProElement* zweiteEbene = referenz && referenz->getParent() ? referenz->getParent()->getParent() : nullptr;
    if (!zweiteEbene)
        return nullptr;
    if (CProElement* verteiler = referenz->getParentOfType(ElementTyp::Verteiler))
        return verteiler;
    if (zweiteEbene->getTyp() == ElementTyp::Strang)
        return zweiteEbene;

    // A strand may stand on the second or third level, a mixer only on the third; anything higher
    // is not taken as the supply.
    CProElement* dritteEbene = zweiteEbene->getParent();
    const bool versorgt =
        dritteEbene && (dritteEbene->getTyp() == ElementTyp::Strang || dritteEbene->getTyp() == ElementTyp::Mischer);
    return versorgt ? dritteEbene : nullptr;
}

const CFBHRasterdaten& CKreisZone::getSystemDaten() const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const CFBHRasterdaten ohneAufbau;
    const CBauteilElementFHK* bauteil = getBauteilElement();
    return bauteil ? bauteil->getRasterDaten(systemIndex) : ohneAufbau;
}

bool CKreisZone::istHauptZone() const
{
    const CKreisEingang* anschluss = getKreisEingang();
    return anschluss && anschluss->getHauptZone() == this;
}

bool CKreisZone::istGedaemmteZuleitung() const
{
    const CBauteilElementFHK* bauteil = istZuleitung() ? getBauteilElement() : nullptr;
    return bauteil && (bauteil->systemFlags & SystemFlag::GedaemmteZuleitung);
}

// The stored factor applies to feed lines only. Other zones count in full, and a feed line that
// the system insulates gives nothing to the room.
double CKreisZone::getLaengenFaktor() const
{
    if (!istZuleitung())
        return 1;
    return istGedaemmteZuleitung() ? 0 : laengenFaktor;
}

// Weighted by effective area: 30 °C on 6 m² and 26 °C on 2 m² give (180 + 52) / 8 = 29 °C.
double CKreisZone::mittel(double sKreisFallDaten::*wert, bool kuehlfall) const
{
    const double eigener = getFallDaten(kuehlfall).*wert;
    const CKreisZone* andere = gegenstueck();
    if (!andere)
        return eigener;

    const double anderer = andere->getFallDaten(kuehlfall).*wert;
    const double summe = wirksameFlaeche + andere->wirksameFlaeche;
    // Without any area the weights would divide by zero, so both parts count the same.
    if (summe <= 0)
        return (eigener + anderer) / 2;
    return (eigener * wirksameFlaeche + anderer * andere->wirksameFlaeche) / summe;
}

int CKreisZone::gerundeteSumme(double sKreisFallDaten::*wert, bool kuehlfall) const
{
    const CKreisZone* andere = gegenstueck();
    // Added first and rounded once: 10.4 W and 10.4 W give 21 W, where rounding each part would
    // give 20 W.
    const double summe = getFallDaten(kuehlfall).*wert + (andere ? andere->getFallDaten(kuehlfall).*wert : 0);
    return truncateToInt(roundToDecimals(summe, 0));
}

double CKreisZone::getMittlereOberflaechentemperatur(bool kuehlfall) const
{
    return mittel(&sKreisFallDaten::oberflaechenTemperatur, kuehlfall);
}

double CKreisZone::getMittlereWaermestromdichte(bool kuehlfall) const
{
    return mittel(&sKreisFallDaten::waermestromdichte, kuehlfall);
}

double CKreisZone::getGrenzUeberschreitung(bool kuehlfall) const
{
    return uebertemperatur(getMittlereOberflaechentemperatur(kuehlfall), getFallDaten(kuehlfall).grenzTemperatur,
                           kuehlfall);
}

double CKreisZone::getMassgebendenFallWert(bool kuehlfall) const
{
    const double eigener = getFallDaten(kuehlfall).massenstrom;
    const CKreisZone* andere = gegenstueck();
    return andere ? std::max(eigener, andere->getFallDaten(kuehlfall).massenstrom) : eigener;
}

int CKreisZone::getGerundeteLeistung(bool kuehlfall) const
{
    return gerundeteSumme(&sKreisFallDaten::leistungInnen, kuehlfall);
}

int CKreisZone::getGerundeteLeistung2(bool kuehlfall) const
{
    return gerundeteSumme(&sKreisFallDaten::leistungAussen, kuehlfall);
}

// Climbs from the reference to the first manifold, mixer or strand and collects the spreads on the
// way. In heating, 40 °C at the manifold and zones in front with 3 K and 2 K give 35 °C. Only the
// linked zones count, not their partners. An element of another type, or the end of the tree,
// gives the fixed 45 °C.
double CKreisZone::getVorlaufTemperatur(bool kuehlfall) const
{
    constexpr double kOhneVersorgung = 45;

    const CRefKreisZone* referenz = getReferenz();
    double spreizungen = 0;
    for (CProElement* oben = referenz ? referenz->getParent() : nullptr; oben; oben = oben->getParent()) {
        switch (oben->getTyp()) {
        case ElementTyp::RefKreisZone:
            if (const auto* davor = oben->getVerknuepftesElement<CKreisZone>())
                spreizungen += davor->getFallDaten(kuehlfall).spreizung;
            // Leaves the switch only; the climb goes on with the next parent.
            break;
        case ElementTyp::KreisEingang:
        case ElementTyp::Tichelmann:
            break;
        case ElementTyp::Verteiler:
        case ElementTyp::Mischer:
        case ElementTyp::Strang:
            return ruecklaufTemperatur(oben->getWert(WertId::vorlauf(kuehlfall)), spreizungen, kuehlfall);
        default:
            return kOhneVersorgung;
        }
    }
    return kOhneVersorgung;
}

void CKreisZone::aktualisiereTemperaturen(bool kuehlfall)
{
    sKreisFallDaten& fall = getFallDaten(kuehlfall);
    fall.vorlaufTemperatur = getVorlaufTemperatur(kuehlfall);
    // Without a room component the two surrounding temperatures keep their former values, while
    // the inlet is renewed in any case.
    if (const CElexFKHRaumbauteil* daten = getRaumbauteilDaten()) {
        fall.raumTemperatur = imBaum().getParent()->getWert(WertId::raumtemperatur(kuehlfall));
        fall.gegenTemperatur = daten->getTemperaturGegenseite(kuehlfall);
    }
}

void CKreisZone::loescheErgebnisse(bool kuehlfall)
{
    sKreisFallDaten& fall = getFallDaten(kuehlfall);
    // An inlet temperature of 0 also marks the case as not designed; getWert then asks the parent.
    // The demand and the surroundings of the case are kept.
    fall.oberflaechenTemperatur = fall.vorlaufTemperatur = fall.druckverlust = 0;
    fall.setzeOhneAbgabe(0);
    if (partner)
        partner->loescheErgebnisse(kuehlfall);
}

CKreisZone& CKreisZone::erzeugePartner()
{
    // Kind and raster entry are copied only when the partner is made. Parent and link are set at
    // each call, so the partner of a moved zone follows then.
    if (!partner) {
        partner = std::make_unique<CKreisZone>();
        partner->owner = this;
        partner->kreisTyp = kreisTyp;
        partner->systemIndex = systemIndex;
    }
    partner->setParent(getParent());
    partner->verknuepfungsId = verknuepfungsId;
    return *partner;
}

double CKreisZone::getWert(int wertId, double fallback) const
{
    if (wertId != WertId::VorlaufHeizen && wertId != WertId::VorlaufKuehlen)
        return CProElement::getWert(wertId, fallback);

    const bool kuehlfall = wertId == WertId::VorlaufKuehlen;
    const sKreisFallDaten& fall = getFallDaten(kuehlfall);
    // Without a design the zone passes on its parent's temperature unchanged, or 0 when it has no
    // parent; `fallback` is not used for the flow temperatures.
    if (isNearlyZero(fall.vorlaufTemperatur))
        return getParent() ? getParent()->getWert(wertId) : 0;
    return ruecklaufTemperatur(fall.vorlaufTemperatur, fall.spreizung, kuehlfall);
}

void CKreisZone::setModified(int hint, bool notify)
{
    CProElement::setModified(hint, notify);
    // The reference is marked without a notification, whatever `notify` says, and is left alone
    // while its `pruefungOffen` is set.
    if (CRefKreisZone* referenz = getReferenz(); referenz && !referenz->pruefungOffen)
        referenz->setModified(hint, false);
}
