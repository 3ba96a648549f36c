/*
 * Ties the module's data to a room: it creates the room's surfaces, finds its control and
 * thermostat, reads and writes its record and lists material per room. The data object hangs on
 * the room element, its owner, and is fetched through the static lookup. The thermostat falls back
 * from the room's own to the default of the control, which is reached through the circuits that
 * feed the room. One field list serves loading and saving, so both keep the same layout.
 */
#include "model/ElexFKHRaum.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexRegelung.h"
#include "model/MaterialGruppe.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "model/legacy/OldHeizzone.h"
#include "ombrell/Katalog.h"

#include <algorithm>
#include <set>

namespace {

constexpr char kRaumdaten[] = "FKH_rd";
constexpr char kAlteRaumdaten[] = "rmd";

} // namespace

CElexFKHRaum::CElexFKHRaum() : CProElex(kStorageKey, Modul::Heizen) {}

CElexFKHRaum::~CElexFKHRaum() = default;

CElexFKHRaum* CElexFKHRaum::von(const CProElement* raum)
{
    return raum ? raum->getElex<CElexFKHRaum>(kStorageKey) : nullptr;
}

Raum* CElexFKHRaum::getRaum() const
{
    return dynamic_cast<Raum*>(owner);
}

// A zone may lie in this room while its circuit supplies another, hence the comparison with the
// owner. The first match decides: if its connection has no control, the answer is null and later
// zones are not tried.
CProElement* CElexFKHRaum::getRegelungElement() const
{
    for (const CKreisZone* zone : owner->descendants<CKreisZone>(ElementTyp::KreisZone)) {
        CKreisEingang* anschluss = zone->istHeizzone() ? zone->getKreisEingang() : nullptr;
        if (anschluss && anschluss->getVersorgterRaum() == owner)
            return anschluss->getEinzelraumRegelung();
    }
    return nullptr;
}

CElexRegelung* CElexFKHRaum::getRegelung() const
{
    return CElexRegelung::von(getRegelungElement());
}

MatRecord CElexFKHRaum::getRaumthermostat(bool nurEigener) const
{
    if (raumthermostat || nurEigener)
        return raumthermostat;
    CElexRegelung* regelung = getRegelung();
    if (!regelung)
        return 0;
    // The default is loaded on first demand, while it is still 0. It can be 0 afterwards too, so
    // callers must expect that.
    if (!regelung->standardRaumthermostat) {
        regelung->getMaterial(false);
        regelung->ladeArtikelGruppen();
    }
    return regelung->standardRaumthermostat;
}

RaumBauteil* CElexFKHRaum::haengeRaumbauteilAn(int art)
{
    auto* bauteil = createElement<RaumBauteil>();
    bauteil->setArt(art);
    owner->insertChild(bauteil);
    if (CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(bauteil)) {
        daten->aktiv = true;
        daten->setBelagWiderstandText(CElexFKHRaumbauteil::getBelagVorgabe(art));
    }
    return bauteil;
}

RaumBauteil* CElexFKHRaum::neuesRaumbauteil(int art)
{
    if (!RaumbauteilArt::istWaagerecht(art))
        return nullptr;

    // Has to be determined before the new component is inserted, which would otherwise find itself
    // and never count as the first of its kind.
    const bool istErstes = std::ranges::none_of(owner->children<RaumBauteil>(),
                                                [art](const RaumBauteil* vorhanden) { return vorhanden->art == art; });
    RaumBauteil* bauteil = haengeRaumbauteilAn(art);
    // Only the first floor, say, takes the room's measures; a second one would cover the same area
    // again, so it gets none here.
    if (istErstes) {
        const Raum* raum = getRaum();
        bauteil->breite.setValue(raum->bodenBreite);
        bauteil->laenge.setValue(raum->bodenLaenge);
        bauteil->flaeche = raum->getGrundflaeche();
        bauteil->setFlaecheEingegeben(raum->isFlaecheEingegeben());
    }
    return bauteil;
}

RaumBauteil* CElexFKHRaum::neueWand(bool innen)
{
    RaumBauteil* wand = haengeRaumbauteilAn(innen ? RaumbauteilArt::Innenwand : RaumbauteilArt::Aussenwand);
    wand->breite = getRaum()->breite;
    wand->laenge = getRaum()->hoehe;
    return wand;
}

// The order of the arguments is the layout of the record, with two positions held by the
// placeholder. The two case flags are not plain fields, so they pass through locals and are
// applied only on reading.
void CElexFKHRaum::felder(CProAttBase io)
{
    bool heizung = isHeizungAktiv();
    bool kuehlung = isKuehlungAktiv();
    io(vorgabeSollLeistung, Platzhalter{2}, heizung, kuehlung, AlsArtikel{raumthermostat});
    if (io.isReading()) {
        setActive(Modul::Heizen, heizung);
        setActive(Modul::Kuehlen, kuehlung);
    }
}

// A record of the older name is claimed without reading its content; any other unknown name
// answers false.
bool CElexFKHRaum::readAttribute(const CProAttribut& record)
{
    if (record.name != kRaumdaten)
        return record.name == kAlteRaumdaten;
    felder(record.read());
    return true;
}

ProNodePtr CElexFKHRaum::saveToNode()
{
    ProNodePtr node = makeNode();
    felder(node->write(kRaumdaten));
    return node;
}

// Converts nothing: it only raises the application's flag when old heating zones were left
// unclaimed, as a node or as an attribute.
void CElexFKHRaum::afterLoad()
{
    if (owner->unclaimed.findKind(COldHeizzone::kName) || owner->unclaimed.findAttribut(COldHeizzone::kName))
        theApp.alteDatenGefunden = true;
}

// For any other id the answer is false and `wert` stays untouched.
bool CElexFKHRaum::queryWert(int wertId, double& wert) const
{
    if (wertId != WertId::LeistungFlaechenheizung && wertId != WertId::LeistungFlaechenkuehlung)
        return false;
    wert = getIstLeistungFlaechenheizung(wertId == WertId::LeistungFlaechenkuehlung);
    return true;
}

bool CElexFKHRaum::addToMaterialList(CProElement* raum)
{
    std::set<const CBauteilElementFHK*> erfasst;
    for (const CProElement* raumbauteil : raum->descendants(ElementTyp::Raumbauteil)) {
        const CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
        const CBauteilElementFHK* bauteil = daten && daten->aktiv ? daten->getBauteilElement() : nullptr;
        // Each build-up is listed once per room: three active surfaces sharing one give a single
        // set of lines, with the system names taken from the first of them.
        if (!bauteil || !erfasst.insert(bauteil).second)
            continue;

        oeffneMaterialGruppe(matGetDataSetTitle(bauteil->datensatz), MaterialGruppen::Raumzubehoer);
        if (const CMatTable* tabelle = bauteil->getTabelle("Material_pRaum"))
            for (const MatRecord satz : getSystemAnzeigeName(nullptr, daten, bauteil))
                for (const MatEintrag& zeile : matArtikelZeilen(tabelle, satz))
                    CStListeManager::Add(zeile.menge, zeile.record, zeile.flags);
    }
    return true;
}
