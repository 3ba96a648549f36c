/*
 * Keeps the module's data on one room surface: its links to room, build-up and zones, its stored
 * record, and its part in the calculation. The build-up is held as an id and looked up on each
 * access, with 0 for none, and the lookups answer null or an empty value when a link is missing.
 * Loading limits the insulation values because the system key packs them into one number. During a
 * calculation the surface first reports its tempered area and later compares its zones with the
 * laying area.
 */
#include "model/ElexFKHRaumbauteil.h"

#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "halvesta/SystemKey.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaum.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

constexpr char kPlatten[] = "psMat";
constexpr double kFlaechenToleranz = 0.1; // m²
/// Hosts up to this version stored the key of the laying area as the last-saved one.
constexpr int kLetzteVersionMitAltenCadKeys = 6865;

} // namespace

CElexFKHRaumbauteil::CElexFKHRaumbauteil() : CProElex(kStorageKey, Modul::Heizen) {}

CElexFKHRaumbauteil* CElexFKHRaumbauteil::von(const CProElement* raumbauteil)
{
    return raumbauteil ? raumbauteil->getElex<CElexFKHRaumbauteil>(kStorageKey) : nullptr;
}

RaumBauteil* CElexFKHRaumbauteil::getRaumbauteil() const
{
    return dynamic_cast<RaumBauteil*>(owner);
}

Raum* CElexFKHRaumbauteil::getRaum() const
{
    return owner ? owner->getParentOfType<Raum>(ElementTyp::Raum) : nullptr;
}

CBauteilElementFHK* CElexFKHRaumbauteil::getBauteilElement() const
{
    return bauteilElementId ? findElementById<CBauteilElementFHK>(bauteilElementId) : nullptr;
}

CBauteilElementFHK* CElexFKHRaumbauteil::bauteilElementVon(const CProElement* raumbauteil)
{
    const CElexFKHRaumbauteil* daten = von(raumbauteil);
    return daten ? daten->getBauteilElement() : nullptr;
}

CMatTable* CElexFKHRaumbauteil::getSystemTabelle() const
{
    const CBauteilElementFHK* bauteil = getBauteilElement();
    return bauteil ? bauteil->datensatz : nullptr;
}

int CElexFKHRaumbauteil::getArt() const
{
    const RaumBauteil* raumbauteil = getRaumbauteil();
    return raumbauteil ? raumbauteil->art : 0;
}

std::vector<CKreisZone*> CElexFKHRaumbauteil::getZonen() const
{
    return owner ? owner->children<CKreisZone>(ElementTyp::KreisZone) : std::vector<CKreisZone*>{};
}

// The covering enters with two decimals, so 0.101 and 0.104 m²K/W give the same key. With 0.10 the
// text is "1!0.10", or "1!x= 2!0.10" when a project variable x supplies the value.
CString CElexFKHRaumbauteil::getSystemKey() const
{
    const CBauteilElementFHK* bauteil = getBauteilElement();
    if (!bauteil)
        return {};
    const CString variable = getBelagWiderstandVariable();
    const CString belag = variable.isEmpty() ? FormatText("1!%.2f", getBelagWiderstand())
                                             : FormatText("1!%s= 2!%.2f", variable, getBelagWiderstand());
    return tavFhkQdsSysUtil::getFhkSystemKeyForVerlegeflaeche(
        getFhkSystem(*bauteil), {daemmFall * kDaemmCodeJeFall + daemmOption, belag, getTemperaturGegenseite(false),
                                 getTemperaturGegenseite(true)});
}

void CElexFKHRaumbauteil::felder(CProAttBase io)
{
    // An empty covering is written as "0.0", so that it does not come back from the file as an
    // empty text.
    CString belag = belagWiderstand.isEmpty() ? kOhneBelag : belagWiderstand.getText();
    io(aktiv, bauteilElementId, daemmungVorgegeben, daemmFall, daemmOption, belag);
    for (FallDatenRaumbauteil* fall : {&fallDatenHeizen, &fallDatenKuehlen})
        io(fall->leistungVorgegeben, fall->anteil, fall->leistung, fall->temperaturGegenseite,
           fall->temperaturVorgegeben);
    io(flaeche, laenge, breite, letzterFallKuehlung);
    io(anzahlDehnfugenDurchfuehrungen, anzahlTuerDurchfuehrungen, dehnfugenAusCad);
    io(umfangCad, dehnfugenLaenge, dehnfugenLaengeCad, systemKeyCad);
    // What follows repairs values just read; when writing, the fields are already out.
    if (!io.isReading())
        return;
    belagWiderstand.assign(belag);
    // Both go into the insulation code of the system key.
    daemmFall = std::clamp(daemmFall, -kDaemmCodeJeFall, kDaemmCodeJeFall);
    // An option as large as the factor would run into the next case: with a factor of 10, case 1
    // with option 10 would give 20, the same code as case 2 with option 0.
    daemmOption = std::clamp(daemmOption, 0, kDaemmCodeJeFall - 1);
}

// The main record must match its name exactly, while the plates are accepted in any letter case.
bool CElexFKHRaumbauteil::readAttribute(const CProAttribut& record)
{
    if (record.name == storageKey)
        felder(record.read());
    else if (record.isNamedNoCase(kPlatten))
        record.read()(artikelListe);
    else
        return false;
    return true;
}

ProNodePtr CElexFKHRaumbauteil::saveToNode()
{
    ProNodePtr node = makeNode();
    felder(node->write(storageKey));
    // An empty list leaves no record behind.
    if (!artikelListe.empty())
        node->write(kPlatten)(artikelListe);
    return node;
}

void CElexFKHRaumbauteil::afterLoad()
{
    const int version = getAktProjekt()->getDateiVersion();
    // Version 6865 is still converted, 6866 no longer; a version of 0 is left alone as well.
    if (version == 0 || version > kLetzteVersionMitAltenCadKeys)
        return;
    // The key must be read before the resets, which clear the place it is stored in. It then
    // returns as the current key; if it was empty, the element is left without either.
    const CString key = getElementLastSavedCADKey(owner);
    resetElementLastSavedCADKey(owner);
    resetElementCADKey(owner);
    if (!key.isEmpty())
        saveElementCADKey(owner, key);
}

// An id whose build-up no longer exists becomes 0, so that it reads as "none" from then on.
void CElexFKHRaumbauteil::checkReferences()
{
    if (!getBauteilElement())
        bauteilElementId = 0;
}

// Acts in two phases only and ignores the others; without a room there is nothing to do, which
// still counts as success. A case that is off in the room keeps its former tempered area.
bool CElexFKHRaumbauteil::calculate(int phase)
{
    const Raum* raum = getRaum();
    if (!raum)
        return true;

    if (phase == Phase::Zuruecksetzen) {
        folgeNachbar();
        if (const CElexFKHRaum* raumDaten = CElexFKHRaum::von(raum))
            for (const bool kuehlung : {false, true})
                if (raumDaten->isFallAktiv(kuehlung))
                    getRaumbauteil()->temperierteFlaeche[kuehlung] = getFlaecheOhneBlindflaechen();
    } else if (phase == Phase::Pruefen) {
        pruefeVerlegeflaeche();
    }
    return true;
}

// Insulated supply lines take no part in the comparison. The tolerance absorbs rounding: for 20 m²
// of laying area, zones of 20.05 m² pass and 20.2 m² give the warning, which changes no values.
void CElexFKHRaumbauteil::pruefeVerlegeflaeche() const
{
    double zonenflaeche = 0;
    for (const CKreisZone* zone : getZonen())
        if (!zone->istGedaemmteZuleitung())
            zonenflaeche += zone->flaeche;
    const double verlegeflaeche = getFlaeche();
    if (dblGreater(zonenflaeche, verlegeflaeche, kFlaechenToleranz))
        addPruefWarnung(owner, Modul::Heizen,
                        Format("Verlegefläche (%.1f m²) ist kleiner als die Summe der Kreiszonen-Flächen (%.1fm²)."_tr,
                               verlegeflaeche, zonenflaeche));
}

// The zones are calculated from the data of their surface, so a change here has to reach them too.
void CElexFKHRaumbauteil::setModified()
{
    CProElex::setModified();
    for (CKreisZone* zone : getZonen())
        zone->setModified(0, false);
}
