/*
 * Finds the control system of a single-room control and keeps the article list and default
 * articles that belong to it. getMaterial walks the connections assigned to this control, asks the
 * served room's zone for its component and lets uebernimmRegelsystem take a system from there. The
 * source row in material is the state that the others share: getTabelle, getArtikelFlag and saving
 * all start from it. ladeArtikelGruppen has to follow a change of the articles or their source,
 * because both defaults are looked up through them.
 */
#include "model/ElexRegelung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ombrell/Katalog.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kMaterial[] = "MatFHK";
constexpr char kKennung[] = "FKH";
constexpr char kRegelsysteme[] = "Einzelraumregelung";

/// The column of a control system's own row that holds its flags.
constexpr int kSpalteFlags = 2;
constexpr int kGleichtSelbstAb = 0x2;

// The first zone that counts as a heating zone decides, even if a later one has another component.
CBauteilElementFHK* getSystemDesRaums(const CProElement* raum)
{
    if (raum)
        for (const CKreisZone* zone : raum->descendants<CKreisZone>(ElementTyp::KreisZone))
            if (zone->istHeizzone())
                return zone->getBauteilElement();
    return nullptr;
}

/// Spares the walk over all circuits, which would otherwise be repeated for each room and never find anything.
bool bietetProjektRegelsysteme()
{
    return std::ranges::any_of(CElexFKHProjekt::sammleBauteile(), [](const CBauteilElementFHK* bauteil) {
        return matDefaultTable(bauteil->getTabelle(kRegelsysteme)) != nullptr;
    });
}

} // namespace

CElexRegelung::CElexRegelung() : CProElex(kStorageKey, Modul::Heizen) {}

CElexRegelung* CElexRegelung::von(const CProElement* regelung)
{
    return regelung ? regelung->getElex<CElexRegelung>(kStorageKey) : nullptr;
}

std::vector<CKreisEingang*> CElexRegelung::getVersorgteAnschluesse() const
{
    // A control that hangs below nothing has no neighbours to search and so serves nothing.
    if (!owner->getParent())
        return {};
    std::vector<CKreisEingang*> anschluesse = owner->getParent()->descendants<CKreisEingang>();
    std::erase_if(anschluesse, [this](CKreisEingang* anschluss) { return !versorgt(*anschluss); });
    return anschluesse;
}

bool CElexRegelung::versorgt(CKreisEingang& anschluss) const
{
    return anschluss.getEinzelraumRegelungId() == owner->getId();
}

CMatArtikelListe& CElexRegelung::getMaterial(bool neuBestimmen)
{
    if (material.m_quellSatz && !neuBestimmen)
        return material;

    // The old source is set aside so that the same system can be chosen again. Clearing it lets a
    // non-null source in the loop mean that a room has delivered one.
    CMatTable* bisher = std::exchange(material.m_quellSatz, nullptr);
    if (bietetProjektRegelsysteme()) {
        for (const CKreisEingang* anschluss : getVersorgteAnschluesse()) {
            if (CBauteilElementFHK* bauteil = getSystemDesRaums(anschluss->getVersorgterRaum()))
                uebernimmRegelsystem(*bauteil, bisher);
            if (material.m_quellSatz)
                return material;
        }
    }
    // No served room delivered a system, so the source stays null. The articles remain in the
    // list.
    ladeArtikelGruppen();
    return material;
}

void CElexRegelung::uebernimmRegelsystem(CBauteilElementFHK& bauteil, CMatTable* bisher)
{
    const CMatTable* regelsysteme = bauteil.getTabelle(kRegelsysteme);
    if (!regelsysteme)
        return;
    // The old system is a row of this very table. Its article list stays as it is, so the defaults
    // need no reload either.
    if (matGetParent(bisher) == regelsysteme) {
        material.m_quellSatz = bisher;
        return;
    }

    // A system with the same key in the other table replaces just the source and keeps the chosen
    // articles. Otherwise the component's own list replaces both.
    if (CMatTable* gleichnamig = bisher ? matTable(regelsysteme, matGetLinkKey(bisher)) : nullptr)
        material.m_quellSatz = gleichnamig;
    else
        material = bauteil.getEinzelraumregelung();
    if (material.m_quellSatz) {
        matListExpand(material);
        ladeArtikelGruppen();
    }
}

void CElexRegelung::setArtikel(const CMatArtikelListe& liste)
{
    material = liste;
    ladeArtikelGruppen();
}

const CMatTable* CElexRegelung::getTabelle(const CString& name) const
{
    // The source is a row of the table of control systems, so the first step up gives that table
    // and the second the data set around it.
    return matTable(matGetParent(matGetParent(material.m_quellSatz)), name);
}

void CElexRegelung::ladeArtikelGruppen()
{
    const auto erstesAus = [this](const CMatTable* tabelle) {
        const auto eintrag = std::ranges::find_if(
            material, [tabelle](const MatEintrag& kandidat) { return matHasRecord(tabelle, kandidat.record); });
        // The order of the list decides between several matches; 0 means that the list has none.
        return eintrag == material.end() ? 0 : eintrag->record;
    };
    standardRaumthermostat = erstesAus(getTabelle(kRaumthermostate));
    standardStellantrieb = erstesAus(getTabelle(kStellantriebe));
}

bool CElexRegelung::getArtikelFlag() const
{
    return (matOwnerRow(material.m_quellSatz).ganzzahl(kSpalteFlags).value_or(0) & kGleichtSelbstAb) != 0;
}

void CElexRegelung::pruefeRaumthermostate()
{
    for (const CKreisEingang* anschluss : getVersorgteAnschluesse()) {
        CElexFKHRaum* raum = CElexFKHRaum::von(anschluss->getVersorgterRaum());
        if (raum && !material.find(raum->getRaumthermostat(true)))
            raum->setRaumthermostat(0);
    }
}

void CElexRegelung::fuelleRaumthermostate(std::vector<MatRecord>& thermostate)
{
    thermostate.clear();
    if (getMaterial(false).m_quellSatz)
        matOmbrell191(thermostate, material, standardRaumthermostat);
}

bool CElexRegelung::readAttribute(const CProAttribut& record)
{
    // The marker has no content to read, but true is returned for it so that it counts as known.
    if (record.name != kMaterial)
        return record.name == kKennung;
    record.read()(material);
    return true;
}

ProNodePtr CElexRegelung::saveToNode()
{
    ProNodePtr node = makeNode();
    // Articles without a control system are not saved; the marker below is written in either case.
    if (material.m_quellSatz)
        node->write(kMaterial)(material);
    node->write(kKennung);
    return node;
}
