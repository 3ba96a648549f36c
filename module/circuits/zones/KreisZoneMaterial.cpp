/*
 * Supplies what material lists need from a zone: the key of its laying system, the material of its
 * build-up and the articles for its share of the area. The articles are kept in the zone, filled
 * on first access and emptied by resetMaterial, after which the next access calculates them again.
 */
#include "circuits/zones/KreisZone.h"

#include "circuits/connections/KreisEingang.h"
#include "halvesta/SystemKey.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/Flaechenanteile.h"
#include "model/catalogue/SystemErzeugung.h"
#include "pendrix/UnitFactors.h"

namespace {

/// An insulated feed line has no system of its own: it is made of the pipe of the circuit that it leads to.
const CKreisZone* materialgebendeZone(const CKreisZone& zone)
{
    if (!zone.istGedaemmteZuleitung())
        return &zone;
    const CKreisEingang* anschluss = zone.getKreisEingang();
    return anschluss ? anschluss->getHauptZone() : nullptr;
}

} // namespace

CString CKreisZone::getSystemKey() const
{
    const CBauteilElementFHK* bauteil = getBauteilElement();
    if (!bauteil)
        return {};
    return tavFhkQdsSysUtil::getFhkSystemKeyForRohrverlegung(
        getFhkSystem(*bauteil), {verlegemuster, getSystemDaten().verlegeabstand, modulTabelle, modulDatensatz});
}

bool CKreisZone::addToMaterialList()
{
    const CKreisZone* zone = materialgebendeZone(*this);
    CBauteilElementFHK* bauteil = zone ? zone->getBauteilElement() : nullptr;
    if (!bauteil)
        return false;

    const CElexFKHRaumbauteil* daten = zone->getRaumbauteilDaten();
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    // Build-up and insulation come from the zone that gives the material, while the zone handed
    // over for listing is this one.
    bauteil->addSystemMaterial(*this, daten->daemmFall, daten->daemmOption, projekt && projekt->materialDetailliert);
    return true;
}

CMatArtikelListe& CKreisZone::getFlaechenanteilMaterial()
{
    // An empty list counts as not yet calculated, so a zone whose build-up yields no articles is
    // calculated again at every call.
    if (artikel.empty() && getBauteilElement())
        berechneFlaechenanteile();
    return artikel;
}

void CKreisZone::berechneFlaechenanteile()
{
    const CBauteilElementFHK* bauteil = getBauteilElement();
    // Other ways of laying have no articles per circuit; emptying the list drops those of an
    // earlier build-up.
    if (!bauteil || bauteil->getVerlegeArt() != VerlegeArt::PlattenJeKreis) {
        resetMaterial();
        return;
    }
    loadFlaechenanteile(bauteil, artikel, false, getSystemDaten().verlegeabstand, getAnteilFlaeche());
}

AnteilFlaeche CKreisZone::getAnteilFlaeche() const
{
    // Length and width go from millimetres to metres, 2500 becoming 2.5, while the area is passed
    // on unchanged.
    return {.flaeche = flaeche, .laenge = laenge / kMmProM, .breite = breite / kMmProM, .kreise = 1};
}

void CKreisZone::resetMaterial()
{
    artikel.removeAll();
}
