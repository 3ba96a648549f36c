// Taking manifolds, laying areas and circuits that were drawn first into a room.

#include "exchange/commands/FhkAcadUtil.h"

#include "circuits/editing/ZonenVerketten.h"
#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/commands/CadAntwort.h"
#include "exchange/commands/GeholteKreise.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "exchange/sync/SystemKeyWert.h"
#include "exchange/sync/VerlegeflaechenUebernahme.h"
#include "exchange/sync/ZonenWerte.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/GemerkteAuswahl.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace {

// The pointers refer to children that the answer owns, so the answer has to outlive the list.
std::vector<const CNode*> kinderMitNamen(const CNode& antwort, const CString& name)
{
    std::vector<const CNode*> kinder;
    for (const auto& kind : antwort.GetChildren()) {
        if (kind->GetName() == name)
            kinder.push_back(kind.get());
    }
    return kinder;
}

// A text that is not in the table, an empty one included, gives Einzeln.
Verkettung verkettungAus(const CString& text)
{
    static const QHash<CString, Verkettung> verkettungen = {
        {"VmR", Verkettung::InReihe},
        {"ToR", Verkettung::TichelmannEinzeln},
        {"TmR", Verkettung::TichelmannInReihe},
    };
    return verkettungen.value(text, Verkettung::Einzeln);
}

/// The project's last manifold takes the key unless it is drawn already; then a new one is made beside it.
void uebernehmeVerteiler(const CString& key, const Raum& raum)
{
    const std::vector<CVerteilerElement*> alle = alleVerteiler();
    if (key.isEmpty() || findElementByCADKey(key) || alle.empty())
        return;
    // With two new keys in one answer, the first goes to a last manifold that is not drawn yet.
    // The second then finds that manifold drawn and gets a new one in the same riser.
    if (!hatCADElement(alle.back())) {
        saveElementCADKey(alle.back(), key);
        return;
    }

    CProElement* strang = alle.back()->getParentOfType(ElementTyp::Strang);
    // The level is the apartment in a project with apartments, otherwise the storey. It is stored
    // in the new manifold and gives it its name.
    const CProElement* ebene =
        raum.getParentOfType(getAktProjekt()->hatWohnungen() ? ElementTyp::Wohnung : ElementTyp::Geschoss);
    if (!strang || !ebene)
        return;
    auto* verteiler = static_cast<CVerteilerElement*>(strang->createChild(ElementTyp::Verteiler));
    verteiler->zugeordneteEbeneId = ebene->getId();
    verteiler->setBezeichnung(Format("Verteiler (%s)"_tr, ebene->getName()));
    saveElementCADKey(verteiler, key);
}

void setzeVerlegeflaeche(RaumBauteil& raumbauteil, const CBauteilElementFHK& bauteil, const CNode& node)
{
    // A component whose kind no longer fits the drawn area gives its key up.
    resetElementCADKey(elementZu(node));
    // The key was released just before, so that two elements do not hold it at once. If the node
    // already names this component, the key is simply set again.
    saveElementCADKey(&raumbauteil, getStrLeaf(node, "elementId"));

    CElexFKHRaumbauteil& flaeche = *CElexFKHRaumbauteil::von(&raumbauteil);
    // With the same key, drawing and project already agree on the insulation.
    if (flaeche.getSystemKey() != node.GetStrLeafValue("SysKey")) {
        flaeche.setBauteilElementId(bauteil.getId());
        // The insulation is replaced only when a choice is remembered for this build-up; otherwise
        // setDaemmung is not called.
        if (int fall = 0, option = 0; getGemerkteAuswahl(&bauteil, fall, option))
            flaeche.setDaemmung(fall, option);
    }
    const double groesse = std::max(node.GetDblLeafValue("Area"), 0.0);
    flaeche.setFlaeche(groesse);
    // The room takes its area from a floor, and only while it has none, so an area that is already
    // there is kept.
    if (Raum* raum = flaeche.getRaum(); raumbauteil.art == RaumbauteilArt::Fussboden && raum->getFlaeche() == 0)
        raum->flaeche = groesse;
}

/// A circuit that is to have a connection of its own keeps the one it has, with its feed length, control and name.
ZonenListe neuAnzubinden(ZonenListe zonen, Verkettung verkettung)
{
    // A single ring feed among the zones switches this filter off, and then the whole list is
    // connected anew, including zones with a connection of their own.
    if (verkettung == Verkettung::Einzeln &&
        std::ranges::count(zonen, KreisTyp::RingZuleitung, &CKreisZone::kreisTyp) == 0) {
        std::erase_if(zonen, [](const CKreisZone* zone) {
            return zone->getVerteiler() && hatEigenenAnschluss(*zone, *zone->getVerteiler());
        });
    }
    return zonen;
}

/// The laying areas of one answer, on their way into a room.
class FlaechenUebernahme
{
public:
    FlaechenUebernahme(Raum& raum, RaumBauteil* vorgabe) : m_raum(raum), m_vorgabe(vorgabe) {}

    // The elements that the answer names are reserved before the first area is taken over.
    // Otherwise an area without a component could take one that a later area names. An unknown key
    // puts null into the set, which matters only without m_vorgabe, and then the lookup gives null
    // either way.
    void uebernehme(const std::vector<const CNode*>& flaechen)
    {
        for (const CNode* node : flaechen)
            m_vergeben.insert(elementZu(*node));
        for (const CNode* node : flaechen)
            uebernehmeFlaeche(*node);
    }

    /// Each component is updated once; those that the circuits only pass through come first.
    void aktualisiereZeichnung()
    {
        // Runs after uebernehme, which fills the circuits and the list of components. The handles
        // at both ends of the flow pipe lead to neighbouring elements, and their components are
        // added at the front unless they are listed already.
        for (const sKreisZoneMitAnschlussHandles& kreis : m_kreise) {
            for (const CString& key : {kreis.vorlaufEintritt, kreis.vorlaufAustritt}) {
                const CProElement* nachbar = findElementByCADKey(key);
                CProElement* raumbauteil = nachbar ? nachbar->getParentOfType(ElementTyp::Raumbauteil) : nullptr;
                if (raumbauteil && !wirdAktualisiert(raumbauteil))
                    m_zuAktualisieren.push_front(raumbauteil);
            }
        }
        // A 0 here makes the mask keep all bits of Alle; otherwise just the Anbindung bit drops
        // out.
        const unsigned flags = CadUpdateFlags::Alle & ~(m_anbindungAusCad ? 0 : CadUpdateFlags::Anbindung);
        const CCadScope cad;
        for (CProElement* raumbauteil : m_zuAktualisieren)
            CElexFKHRaumbauteil::von(raumbauteil)->cadAktualisieren(raumbauteil->children(), false, flags);
    }

private:
    void uebernehmeFlaeche(const CNode& node)
    {
        CProElement* bekannt = elementZu(node);
        // An area without a system key is skipped, and so is one whose key belongs to something
        // other than a room component.
        if (!node.FindLeaf("SysKey") || (bekannt && !elementCast<RaumBauteil>(bekannt)))
            return;
        const CString systemKey = getStrLeaf(node, "SysKey");
        const int bauteilArt = node.GetIntLeafValue("SysKey", SystemKeyWert::BauteilArt);

        RaumBauteil* raumbauteil = findeRaumbauteil(elementCast<RaumBauteil>(bekannt), bauteilArt);
        const CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
        // With an equal system key the component keeps its own build-up. In the other cases the
        // build-up is obtained from the key.
        const CBauteilElementFHK* bauteil =
            daten && daten->getSystemKey() == systemKey ? daten->getBauteilElement() : nullptr;
        if (!bauteil)
            bauteil = setSystemFromSystemKey(systemKey, true);
        // A component is created only once there is a build-up, so a system key that yields none
        // leaves no empty component in the room.
        if (bauteil && !raumbauteil)
            raumbauteil = neuesRaumbauteilFuer(m_raum, bauteilArt);
        // Stands before the exit below on purpose of order: a component that was found is brought
        // up to date in the drawing even when its area cannot be taken over.
        if (raumbauteil && !wirdAktualisiert(raumbauteil))
            m_zuAktualisieren.push_back(raumbauteil);
        if (!bauteil || !raumbauteil)
            return;

        // Components that were found by kind or newly made are not in the set from the first pass,
        // so they are reserved here before the next area is handled.
        m_vergeben.insert(raumbauteil);
        setzeVerlegeflaeche(*raumbauteil, *bauteil, node);
        uebernehmeKreise(*raumbauteil, *bauteil, node);
    }

    /// The one with the area's key, else the given one, else the first without zones; each only if its kind fits.
    RaumBauteil* findeRaumbauteil(RaumBauteil* bekannt, int bauteilArt) const
    {
        // The condition reads as (bekannt or already reserved) ? bekannt : m_vorgabe. A known
        // component whose kind does not fit is thus not replaced by the given one, but by the
        // search below.
        RaumBauteil* erstes = bekannt || m_vergeben.contains(m_vorgabe) ? bekannt : m_vorgabe;
        if (erstes && passtZuBauteilArt(*erstes, bauteilArt))
            return erstes;
        for (RaumBauteil* kandidat : m_raum.descendants<RaumBauteil>()) {
            if (passtZuBauteilArt(*kandidat, bauteilArt) && !m_vergeben.contains(kandidat) &&
                !kandidat->findNextElement(ElementTyp::KreisZone))
                return kandidat;
        }
        return nullptr;
    }

    void uebernehmeKreise(RaumBauteil& raumbauteil, const CBauteilElementFHK& bauteil, const CNode& node)
    {
        CGeholteKreise kreise(raumbauteil, bauteil);
        for (const auto& kreis : node.GetChildren())
            kreise.uebernehme(*kreis);
        // Needs the complete set of spacings, so it comes after the loop over the circuits.
        kreise.erkenneRandzonen();
        // The collector is local to this method; the circuits are copied because
        // aktualisiereZeichnung needs their handles later.
        m_kreise.insert(m_kreise.end(), kreise.getKreise().begin(), kreise.getKreise().end());

        CElexFKHRaum& raum = *CElexFKHRaum::von(raumbauteil.getParentOfType(ElementTyp::Raum));
        for (const bool kuehlfall : {false, true})
            raum.verteileLeistung(kuehlfall, Verteilung::NurMarkieren);
        const ZonenListe zonen = kreise.getZonen();
        for (CKreisZone* zone : zonen)
            zone->berechneRohrlaenge();

        const Verkettung verkettung = verkettungAus(getStrLeaf(node, "Anbindung"));
        teileFlaecheInZonen(neuAnzubinden(zonen, verkettung), verkettung);
        // Circuits that the design has filled up to their limits are not to be taken apart again.
        m_anbindungAusCad = verkettung == Verkettung::Einzeln || verkettung == Verkettung::TichelmannEinzeln;
    }

    bool wirdAktualisiert(const CProElement* raumbauteil) const
    {
        return std::ranges::count(m_zuAktualisieren, raumbauteil) > 0;
    }

    Raum& m_raum;
    // Null when the user started from the room itself instead of one of its components.
    RaumBauteil* m_vorgabe;
    /// The components that stand for an area of the answer, and so cannot serve another.
    std::unordered_set<const CProElement*> m_vergeben;
    // Holds each component once, because additions are guarded by wirdAktualisiert. The order is
    // the order of the updates.
    std::deque<CProElement*> m_zuAktualisieren;
    std::vector<sKreisZoneMitAnschlussHandles> m_kreise;
    // Decides whether the update includes the Anbindung flag; it stays false when no area was
    // taken over.
    bool m_anbindungAusCad = false;
};

} // namespace

bool CFhkAcadUtil::kreiseHolen(CProElement* ziel)
{
    Raum* raum = elementCast<Raum>(ziel);
    // From an element below a room, the room above it is used. Without a room the CAD is not asked
    // at all.
    if (ziel && !raum)
        raum = ziel->getParentOfType<Raum>(ElementTyp::Raum);
    const auto antwort = raum ? cadAufrufen("QadraSelectFhkElemente") : nullptr;
    if (!antwort)
        return false;

    for (const CNode* verteiler : kinderMitNamen(*antwort, "VerteilerReturnNode"))
        uebernehmeVerteiler(getStrLeaf(*verteiler, "elementId"), *raum);
    // For a target that is no room component the cast gives null, and no component is preferred.
    FlaechenUebernahme uebernahme(*raum, elementCast<RaumBauteil>(ziel));
    uebernahme.uebernehme(kinderMitNamen(*antwort, "IsoAreaReturnNode"));
    getAktProjekt()->setModified();
    // Comes after all areas, so that a component is updated with its final zones and connections.
    uebernahme.aktualisiereZeichnung();
    updateAllViews();
    return true;
}
