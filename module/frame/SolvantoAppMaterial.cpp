// The module's share of the project's material list.

#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "koravel/StListeManager.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexRegelung.h"
#include "model/ElexVerteiler.h"
#include "model/MaterialGruppe.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "ombrell/Katalog.h"
#include "pendrix/Translation.h"

#include <set>

namespace {

constexpr MaterialGruppe kRollen{"Rohrmaterial in Rollen", 0};
constexpr MaterialGruppe kProjektZubehoer{"Werkzeuge und Projektzubehör", 10};

/// Elements without the module's data take no part.
void addMaterialOf(CProElex* daten)
{
    if (daten)
        daten->addToMaterialList(daten->owner);
}

void addRollen()
{
    // The zones list their pipe by the metre as soon as planning is off, even before the plan is dropped.
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    if (!projekt || !projekt->rollenPlanung)
        return;
    for (const CRolle& rolle : projekt->rollen) {
        // Add names no group, so the group has to be opened before the roll is added.
        oeffneMaterialGruppe(matGetRecordDataSetTitle(rolle.artikel), kRollen);
        CStListeManager::Add(rolle.menge, rolle.artikel);
    }
}

/// What no zone covers still needs plates and insulation, as a blind area does.
void addRestflaeche(CProElement& bauteil, double flaeche)
{
    constexpr int kRestNummer = 9999;

    // Outside the tree and without an id, so that making the list changes nothing in the project.
    CKreisZone rest;
    // The zone knows its parent, but it lives only until this function ends.
    rest.setParent(&bauteil);
    rest.nummer = kRestNummer;
    rest.kreisTyp = KreisTyp::Blindflaeche;
    rest.verlegemuster = Verlegemuster::Blind;
    rest.flaeche = flaeche;
    rest.flaecheFest = true;
    rest.addToMaterialList();
}

void addRaumbauteil(CProElement& bauteil)
{
    constexpr double kKleinsteRestflaeche = 0.5; // m²

    CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(&bauteil);
    // A component without a build-up is passed over together with its zones.
    if (!daten || !daten->getBauteilElement())
        return;
    // The rest is the component's area less that of all its zones. With 20 m² and zones of 12 and
    // 7.8 m², the remaining 0.2 m² stays below the limit of 0.5 and is ignored; with the 12 m²
    // zone alone, 8 m² are listed as blind area. Overlapping zones can make it negative, which
    // adds nothing.
    double rest = daten->getFlaeche();
    addMaterialOf(daten);
    for (CKreisZone* zone : bauteil.children<CKreisZone>()) {
        zone->addToMaterialList();
        rest -= zone->flaeche;
    }
    if (rest > kKleinsteRestflaeche)
        addRestflaeche(bauteil, rest);
}

void addRaeume(const CProElement& gebaeude)
{
    for (const CProElement* raum : gebaeude.descendants(ElementTyp::Raum)) {
        // While this scope lives, the room is the place of all that is added, including the zones
        // and the remaining areas of its components.
        const CStListeLocationScope ort(raum->getId());
        addMaterialOf(CElexFKHRaum::von(raum));
        for (CProElement* bauteil : raum->children(ElementTyp::Raumbauteil))
            addRaumbauteil(*bauteil);
    }
}

/// The elements' direct children of a class and type, one element after the other.
template <typename T = CProElement, typename Parent>
std::vector<T*> childrenOfAll(const std::vector<Parent*>& parents, int typ = ElementTyp::Alle)
{
    // The result follows the order of the parents and, within each, that of the children. With the
    // default type the class alone selects, as for the manifolds in addAnlage; with the default
    // class it is the type number.
    std::vector<T*> all;
    for (const CProElement* parent : parents)
        for (T* child : parent->children<T>(typ))
            all.push_back(child);
    return all;
}

void addAnlage(const CProElement& kessel)
{
    const std::vector<CProElement*> straenge = kessel.children(ElementTyp::Strang);
    const std::vector<CVerteilerElement*> alleVerteiler = childrenOfAll<CVerteilerElement>(straenge);
    for (const CVerteilerElement* verteiler : alleVerteiler) {
        // A manifold is listed at the level assigned to it, not where it hangs in the plant. The
        // scope ends with each pass, so the connections and controls below are added without a
        // place.
        const CStListeLocationScope ort(verteiler->zugeordneteEbeneId);
        addMaterialOf(CElexVerteiler::von(verteiler));
    }

    // These connections are looked for in three places: directly in a strand, in a manifold, and
    // in a mixer of a strand. An element has one parent, so the three lists do not overlap and
    // nothing is added twice.
    for (const auto& anschluesse :
         {childrenOfAll(straenge, ElementTyp::Tichelmann), childrenOfAll(alleVerteiler, ElementTyp::Tichelmann),
          childrenOfAll(childrenOfAll(straenge, ElementTyp::Mischer), ElementTyp::Tichelmann)})
        for (CProElement* tichelmann : anschluesse)
            tichelmann->addToMaterialList();

    for (const CProElement* regelung : kessel.children(ElementTyp::Regelung))
        addMaterialOf(CElexRegelung::von(regelung));
}

void addProjektZubehoer(const CMatArtikelListe& zubehoer)
{
    oeffneMaterialGruppe(matGetDataSetTitle(zubehoer.m_quellSatz), kProjektZubehoer);
    CStListeManager::Add(zubehoer);
}

/// What a system needs once in a project, however many build-ups name it.
void addProjektMaterial(const CProElement& systemGruppe)
{
    // Shared by all build-ups of the group. The insertion fails for a record that is already in
    // the set, and its row is skipped: if three build-ups name the same tool with a quantity of 1,
    // the list shows 1 and not 3. The quantity of the first row met is the one that counts.
    std::set<MatRecord> gelistet;
    for (const CBauteilElementFHK* aufbau : systemGruppe.descendants<CBauteilElementFHK>()) {
        const CMatTable* tabelle = aufbau->getTabelle("Material_pPrj");
        if (!tabelle)
            continue;
        // The call serves here for the records it returns, each of which selects rows of the
        // table.
        for (const MatRecord record : getSystemAnzeigeName(nullptr, nullptr, aufbau)) {
            for (const MatEintrag& zeile : matArtikelZeilen(tabelle, record)) {
                if (!gelistet.insert(zeile.record).second)
                    continue;
                oeffneMaterialGruppe(matGetRecordDataSetTitle(zeile.record), TranslateText(kProjektZubehoer.untertitel),
                                     kProjektZubehoer.rang);
                CStListeManager::Add(zeile.menge, zeile.record, zeile.flags);
            }
        }
    }
}

} // namespace

bool CSolvantoApp::CollectMaterials(bool vorbereitung)
{
    // The preparing call adds nothing; it only answers whether the project has any circuit zones.
    // The other call fills the list and returns false, which is no sign of failure.
    if (vorbereitung)
        return hasElementsOfType(ElementTyp::KreisZone);

    const CHtProjekt* projekt = getAktProjekt();
    addRollen();
    addRaeume(*projekt->getGebaeude());
    addAnlage(*projekt->getAnlagenWurzel());
    if (projektZubehoer)
        addProjektZubehoer(*projektZubehoer);
    // OnProjectLoaded creates this group under the component table; without it there are no
    // build-ups to go through.
    if (const CProElement* systeme = projekt->getBauteilTabelle()->findNextChild(ElementTyp::FkhBauteilGruppe))
        addProjektMaterial(*systeme);
    return false;
}
