/*
 * Adds room components and their zones, from a single blind area to edge and occupied zones split
 * into several circuits. Most of the zone functions first make the component ready: it is
 * activated, must have an area and gets a build-up, by dialog if need be. Then a zone is created
 * in the tree, tied to a manifold, and given its area and output by distribution or by direct
 * calculation. Module build-ups leave this path for a dialog that returns the complete list of
 * zones. The order matters, because choosing a manifold needs the zone's parent, and checking the
 * limits needs its connection.
 */
#include "circuits/editing/ZonenHinzufuegen.h"

#include "circuits/editing/KreisGrenzen.h"
#include "circuits/editing/RaumDialoge.h"
#include "circuits/editing/VerteilerWahl.h"
#include "circuits/editing/ZonenVerketten.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/GemerkteAuswahl.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "pendrix/User.h"

#include <algorithm>

namespace {

constexpr double kMarkierungsFlaeche = 0.001;  ///< m²; tells the host that the surface is heated or cooled
constexpr double kMinAufenthaltsFlaeche = 1.0; ///< m², below which a pair of zones is not split further
constexpr double kMinRandFlaeche = 0.5;        ///< m²

/// A room component that zones are added to.
struct Verlegeflaeche
{
    CProElement* element = nullptr;
    CElexFKHRaumbauteil* daten = nullptr;
    CElexFKHRaum* raum = nullptr;
    CBauteilElementFHK* bauteil = nullptr;
    bool kuehlfall = false;

    // The methods below use these pointers without testing them, so a surface must pass this test
    // first.
    explicit operator bool() const { return daten && raum && bauteil; }
    bool istModulsystem() const { return bauteil->getVerlegeArt() == VerlegeArt::Module; }
    void verteile() const { daten->verteileAufKreiszonen(kuehlfall, Verteilung::GeaenderteBerechnen); }

    CKreisZone* neueZone(enKreisTyp typ) const
    {
        auto* zone = createElement<CKreisZone>();
        zone->kreisTyp = typ;
        // The count is read before the zone is inserted, so it does not include the new one: after
        // 3 zones in the room this one gets number 4.
        zone->nummer = raum->getAnzahlKreiszonen() + 1;
        element->insertChild(zone);
        getAktProjekt()->setModified(true);
        return zone;
    }

    /// A zone whose pattern the system allows, if it allows any. Later zones start with that pattern.
    CKreisZone* neueHeizzone(enKreisTyp typ) const
    {
        // A remembered pattern that the build-up allows is kept. Otherwise the first allowed one
        // of the three, in this order, replaces it before the zone is created; if none is allowed,
        // it stays unchanged.
        if (!bauteil->isVerlegemusterErlaubt(getGemerktesVerlegemuster())) {
            for (const auto muster :
                 {Verlegemuster::Maeander, Verlegemuster::Doppelmaeander, Verlegemuster::Schnecke}) {
                if (bauteil->isVerlegemusterErlaubt(muster)) {
                    setGemerktesVerlegemuster(muster);
                    break;
                }
            }
        }
        return neueZone(typ);
    }
};

Verlegeflaeche flaecheVon(CProElement* raumbauteil, bool kuehlfall)
{
    return {raumbauteil, CElexFKHRaumbauteil::von(raumbauteil),
            CElexFKHRaum::von(raumbauteil ? raumbauteil->getParent() : nullptr),
            CElexFKHRaumbauteil::bauteilElementVon(raumbauteil), kuehlfall};
}

/// The component made ready for zones; false when it cannot take any.
Verlegeflaeche bereiteVor(CProElement* raumbauteil, bool kuehlfall)
{
    // The surface is read twice because the check may let the user choose a build-up, which the
    // first reading does not contain yet. The empty surface returned on failure tests as false.
    const Verlegeflaeche flaeche = flaecheVon(raumbauteil, kuehlfall);
    return pruefeRaumbauteilFuerKreiszonen(flaeche.daten, flaeche.raum, kuehlfall) ? flaecheVon(raumbauteil, kuehlfall)
                                                                                   : Verlegeflaeche{};
}

bool waehleSystem(CElexFKHRaumbauteil& daten, bool kuehlfall)
{
    const auto& dialog = raumDialoge().system;
    // A dialog that is not plugged in counts as cancelled, and the component then keeps its
    // present state.
    const CProElement* system = dialog ? dialog(daten.getArt(), kuehlfall) : nullptr;
    if (!system)
        return false;
    daten.setBauteilElementId(system->getId());
    getAktProjekt()->setModified(true);
    return true;
}

RaumBauteil* neuesRaumbauteil(const CString& schluessel, CElexFKHRaum& raum)
{
    if (schluessel == u"RB-FB")
        return raum.neuesRaumbauteil(RaumbauteilArt::Fussboden);
    if (schluessel == u"RB-DE")
        return raum.neuesRaumbauteil(RaumbauteilArt::Decke);
    if (schluessel == u"RB-DA")
        return raum.neuesRaumbauteil(RaumbauteilArt::Dach);
    // Both wall keys share one call, whose flag is true only for RB-IW.
    if (schluessel == u"RB-AW" || schluessel == u"RB-IW")
        return raum.neueWand(schluessel == u"RB-IW");
    return nullptr;
}

enKreisTyp kreisTypZuSchluessel(const CString& schluessel)
{
    // The order of the endings does not matter, since H-ZUR does not end in ZU. Keys that match
    // none, such as H-AZ, give an occupied zone.
    constexpr std::pair<QStringView, enKreisTyp> kEndungen[] = {{u"RZ", KreisTyp::Randzone},
                                                                {u"ZU", KreisTyp::Zuleitung},
                                                                {u"ZUR", KreisTyp::RingZuleitung},
                                                                {u"BF", KreisTyp::Blindflaeche}};
    for (const auto& [endung, typ] : kEndungen)
        if (schluessel.endsWith(endung))
            return typ;
    return KreisTyp::Aufenthaltszone;
}

bool bindeAn(CKreisZone* zone, CProElement* bevorzugt)
{
    // No component is passed, so the manifold is chosen through the zone's parent. The zone must
    // already be in the tree.
    CProElement* verteiler = findeOderErzeugeVerteiler(zone, nullptr, bevorzugt);
    return verteiler && zone->anbinden(verteiler);
}

bool istFlaechenangabe(double flaeche)
{
    // Rejects NaN, infinity and negative values, but accepts 0.
    return std::isfinite(flaeche) && flaeche >= 0;
}

CKreisZone* fuegeBlindflaecheHinzu(const Verlegeflaeche& flaeche)
{
    // A blind area gets no manifold. Its area is marked as fixed, and the output is then
    // distributed again over the whole room, not just over this component.
    CKreisZone* zone = flaeche.neueZone(KreisTyp::Blindflaeche);
    zone->verlegemuster = Verlegemuster::Blind;
    zone->flaecheFest = true;
    zone->berechneRohrlaenge();
    flaeche.element->setModified(0, true);
    flaeche.raum->verteileLeistung(flaeche.kuehlfall, Verteilung::GeaenderteBerechnen);
    return zone;
}

CKreisZone* fuegeZuleitungHinzu(const Verlegeflaeche& flaeche, enKreisTyp typ)
{
    const auto& dialog = raumDialoge().zuleitung;
    // The dialog comes before the zone is created, so cancelling leaves nothing behind in the
    // tree.
    const std::optional<NeueZuleitung> wahl = dialog ? dialog(flaeche.element->getParent()) : std::nullopt;
    if (!wahl)
        return nullptr;

    CKreisZone* zone = flaeche.neueZone(typ);
    zone->verlegemuster = Verlegemuster::Keines;
    zone->flaecheFest = true;
    // The dialog gives metres one way, and a ring feed line counts twice: 12 m become 12000 mm for
    // a plain feed line and 24000 mm for a ring.
    zone->laenge = wahl->laenge * kMmProM * (typ == KreisTyp::RingZuleitung ? 2 : 1);
    zone->feedAlongLength = true;
    zone->systemIndex = 0;
    zone->erzeugePartner();
    // Without a circuit to serve, or if that circuit has no reference, the feed line stays
    // unconnected.
    if (const CRefKreisZone* referenz = wahl->kreis ? wahl->kreis->getReferenz() : nullptr) {
        // The index selects a grid within a build-up, so it is taken over only if both zones have
        // the same one. Otherwise it stays 0 and the spacing is not fixed.
        if (wahl->kreis->getBauteilElement() == flaeche.bauteil) {
            zone->systemIndex = wahl->kreis->systemIndex;
            zone->abstandFest = true;
        }
        // Connects the feed line to the element that also holds the reference of the circuit it
        // serves.
        zone->anbinden(referenz->getParent());
    }
    zone->berechneRohrlaenge();
    flaeche.verteile();
    return zone;
}

/// An occupied zone and its integrated edge zone.
struct Zonenpaar
{
    CKreisZone* rand;
    CKreisZone* aufenthalt;

    /// Designs both for the component's mean heat flux, and answers whether the circuit should and can be split.
    bool istZuGross(const Verlegeflaeche& flaeche) const
    {
        const bool kuehlfall = flaeche.kuehlfall;
        // An output of 1000 over 20 m² gives 50 per m², so a zone of 4 m² gets a target of 200. If
        // no area is left without blind areas, the density is 0.
        const double dichte =
            divideOrZero(flaeche.daten->getFallDaten(kuehlfall).leistung, flaeche.daten->getFlaecheOhneBlindflaechen());
        // Each trial picks the grids anew, the last one for the occupied zone and the first one
        // for the edge zone, so that no trial depends on the one before.
        flaeche.bauteil->findLetztesRaster(aufenthalt->systemIndex, true);
        flaeche.bauteil->findErstesRaster(rand->systemIndex, true);
        // Both zones get their target and pipe length before either is calculated, because in
        // series they lie on the same circuit.
        for (CKreisZone* zone : {aufenthalt, rand}) {
            zone->getFallDaten(kuehlfall).sollLeistung = truncateToInt(truncateComputed(zone->flaeche * dichte));
            zone->berechneRohrlaenge();
        }
        for (CKreisZone* zone : {aufenthalt, rand})
            zone->berechnen(flaeche.bauteil, kuehlfall);

        // The limits are read from the occupied zone's connection, so it must be tied to a
        // manifold before this is called.
        const KreisGrenzen grenzen(*aufenthalt->getKreisEingang(), *flaeche.bauteil, kuehlfall);
        // A pair over the limits still counts as acceptable once either zone is below its minimum:
        // with 3 m² occupied and 0.4 m² edge the answer is false, however long the circuit is.
        return (grenzen.druckZuHoch() || grenzen.zuLang()) && aufenthalt->flaeche >= kMinAufenthaltsFlaeche &&
               rand->flaeche >= kMinRandFlaeche;
    }

    /// Reduces the pair to an n-th of its areas, with the smallest n that keeps the limits, and answers n.
    int teile(const Verlegeflaeche& flaeche) const
    {
        // Each trial divides the original areas, not those of the trial before. 30 m² and 6 m²
        // become 15 and 3 for n = 2, then 10 and 2 for n = 3. The areas of the last trial stay in
        // the zones, so the pair already has its final size on return.
        const double randFlaeche = rand->flaeche;
        const double aufenthaltsFlaeche = aufenthalt->flaeche;
        const auto passt = [&](int n) {
            rand->flaeche = randFlaeche / n;
            aufenthalt->flaeche = aufenthaltsFlaeche / n;
            return !istZuGross(flaeche);
        };
        for (int n = 1; n <= kMaxKreiseJeFlaeche; ++n) {
            if (passt(n)) {
                // Only a real split fixes the area; an area that was fixed before stays fixed.
                aufenthalt->flaecheFest |= n > 1;
                return n;
            }
        }
        // If no division keeps the limits, the pair goes back to its full areas, is designed for
        // them again and stays a single pair.
        passt(1);
        return 1;
    }
};

Verkettung verkettungDer(const ModulflaechenWahl& wahl)
{
    if (wahl.tichelmann)
        return wahl.inReihe ? Verkettung::TichelmannInReihe : Verkettung::TichelmannEinzeln;
    return wahl.inReihe ? Verkettung::InReihe : Verkettung::Einzeln;
}

} // namespace

CProElement* fuegeRaumbauteilHinzu(const CString& schluessel, CProElement* raum, bool kuehlfall)
{
    CElexFKHRaum* raumDaten = CElexFKHRaum::von(raum);
    RaumBauteil* raumbauteil = raumDaten ? neuesRaumbauteil(schluessel, *raumDaten) : nullptr;
    CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
    if (!daten)
        return nullptr;
    // Index 0 stands for heating and 1 for cooling, so only the present case is marked.
    raumbauteil->temperierteFlaeche[kuehlfall] = kMarkierungsFlaeche;
    raumbauteil->flags |= ElementFlag::FlaecheEingegeben;

    int daemmFall = 0;
    int daemmOption = 0;
    // The component stays even if the user picks no build-up. The insulation is set only if one
    // was chosen and a remembered selection exists for it, which fills both variables.
    if (waehleSystem(*daten, kuehlfall) && getGemerkteAuswahl(daten->getBauteilElement(), daemmFall, daemmOption))
        daten->setDaemmung(daemmFall, daemmOption);

    getAktProjekt()->setModified(true);
    raumDaten->verteileLeistung(kuehlfall, Verteilung::GeaenderteBerechnen);
    setzeGroessenName(raumbauteil);
    return raumbauteil;
}

bool pruefeRaumbauteilFuerKreiszonen(CElexFKHRaumbauteil* daten, CElexFKHRaum* raumDaten, bool kuehlfall)
{
    if (!daten || !raumDaten)
        return false;
    // Adding zones switches an inactive component on. This stays so even if the area or the
    // build-up turns out to be missing below.
    if (!daten->aktiv) {
        daten->aktiv = true;
        daten->setModified();
        daten->getRaumbauteil()->setModified(0, true);
        getAktProjekt()->setModified(true);
        raumDaten->verteileLeistung(kuehlfall, Verteilung::GeaenderteBerechnen);
    }
    // Written as a negation so that NaN is turned away as well as zero and negative areas.
    if (!(daten->getFlaeche() > 0)) {
        showMessage("Das gewählte Bauteil hat noch keine Flächenangabe."_tr, MessageKind::Warning);
        return false;
    }
    // The dialog opens only if there is no build-up yet; cancelling it makes the component unfit
    // for zones.
    return daten->getBauteilElement() || waehleSystem(*daten, kuehlfall);
}

CKreisZone* fuegeKreiszoneHinzu(const CString& schluessel, CProElement* raumbauteil, bool kuehlfall)
{
    const Verlegeflaeche flaeche = bereiteVor(raumbauteil, kuehlfall);
    if (!flaeche)
        return nullptr;
    // Blind areas and feed lines are handled before the module check, so they can be added singly
    // to module build-ups too.
    const enKreisTyp typ = kreisTypZuSchluessel(schluessel);
    if (typ == KreisTyp::Blindflaeche)
        return fuegeBlindflaecheHinzu(flaeche);
    if (typ == KreisTyp::Zuleitung || typ == KreisTyp::RingZuleitung)
        return fuegeZuleitungHinzu(flaeche, typ);
    if (flaeche.istModulsystem())
        return fuegeModulzonenHinzu(raumbauteil, kuehlfall);

    CKreisZone* zone = flaeche.neueHeizzone(typ);
    // Starts with the first grid of the build-up; the distribution below then works out the zone
    // together with the others.
    zone->systemIndex = 0;
    if (!bindeAn(zone, nullptr))
        return nullptr;
    zone->berechneRohrlaenge();
    flaeche.verteile();
    return zone;
}

CKreisZone* fuegeKreisAufFreierFlaecheHinzu(CProElement* raumbauteil, bool kuehlfall, CProElement* verteiler)
{
    const Verlegeflaeche flaeche = bereiteVor(raumbauteil, kuehlfall);
    if (!flaeche)
        return nullptr;
    if (flaeche.istModulsystem())
        return fuegeModulzonenHinzu(raumbauteil, kuehlfall);

    CKreisZone* zone = flaeche.neueHeizzone(KreisTyp::Aufenthaltszone);
    if (!bindeAn(zone, verteiler))
        return nullptr;
    zone->systemIndex = 0;
    // Fixed zones can take up more than the component has, so the free area is kept from going
    // below 0.
    zone->flaeche = std::max(0.0, flaeche.daten->getFlaecheOhneFesteZonen());
    // The new circuit is to cover what the other zones leave over: of 1500, zones with 600 and 400
    // leave 500.
    double restLeistung = truncateComputed(flaeche.daten->getFallDaten(kuehlfall).leistung);
    for (const CKreisZone* vorhanden : flaeche.daten->getZonen())
        restLeistung -= vorhanden->getGerundeteLeistung(kuehlfall);
    zone->getFallDaten(kuehlfall).sollLeistung = truncateToInt(restLeistung);
    // Splitting comes last, as it starts from the area and the target output set above.
    zone->teileInKreiseAuf(flaeche.bauteil, kuehlfall);
    return zone;
}

double randzoneAufFreierFlaeche(const CElexFKHRaumbauteil& daten, double gewuenscht)
{
    // Wanting 8 m² with 5 m² free gives 5. If fixed zones cover more than the whole component, the
    // result is 0, which fuegeZonenMitRandzoneHinzu takes as nothing to add.
    return std::min(gewuenscht, std::max(0.0, daten.getFlaecheOhneFesteZonen()));
}

CKreisZone* fuegeZonenMitRandzoneHinzu(CProElement* raumbauteil, bool kuehlfall)
{
    const Verlegeflaeche flaeche = bereiteVor(raumbauteil, kuehlfall);
    if (!flaeche)
        return nullptr;
    if (flaeche.istModulsystem())
        return fuegeModulzonenHinzu(raumbauteil, kuehlfall);

    const auto& dialog = raumDialoge().randzone;
    const std::optional<RandzonenWahl> wahl = dialog ? dialog() : std::nullopt;
    if (!wahl || wahl->flaeche == 0)
        return nullptr;
    const double randFlaeche = randzoneAufFreierFlaeche(*flaeche.daten, wahl->flaeche);
    if (!(randFlaeche > 0))
        return nullptr;
    // The simple form makes two separate zones, each split into circuits on its own. The other
    // forms make pairs that are split together, and the 0 stands for all the area that is still
    // free.
    if (wahl->ausfuehrung == RandzonenWahl::Einfach)
        return fuegeAufenthaltszoneHinzu(raumbauteil, randFlaeche, kuehlfall);
    return fuegeRandzoneHinzu(raumbauteil, wahl->ausfuehrung == RandzonenWahl::InReihe, randFlaeche, 0, kuehlfall);
}

CKreisZone* fuegeAufenthaltszoneHinzu(CProElement* raumbauteil, double randFlaeche, bool kuehlfall,
                                      CProElement* verteiler)
{
    // An unusable area is turned away before bereiteVor runs, so it neither activates the
    // component nor opens a dialog.
    const Verlegeflaeche flaeche =
        istFlaechenangabe(randFlaeche) ? bereiteVor(raumbauteil, kuehlfall) : Verlegeflaeche{};
    if (!flaeche)
        return nullptr;

    // The edge zone is finished first, with a fixed area and output, so that the occupied zone
    // created afterwards is left with the rest.
    CKreisZone* rand = flaeche.neueHeizzone(KreisTyp::Randzone);
    rand->flaeche = randFlaeche;
    rand->flaecheFest = true;
    rand->getFallDaten(kuehlfall).leistungFest = true;
    rand->getFallDaten(kuehlfall).maxLeistung = true;
    if (!bindeAn(rand, verteiler))
        return nullptr;
    rand->teileInKreiseAuf(flaeche.bauteil, kuehlfall);

    CKreisZone* aufenthalt = flaeche.neueZone(KreisTyp::Aufenthaltszone);
    bindeAn(aufenthalt, verteiler);
    // The occupied zone has been given no area or output so far. The distribution has to supply
    // them before the zone can be split into circuits.
    flaeche.verteile();
    aufenthalt->teileInKreiseAuf(flaeche.bauteil, kuehlfall);
    return rand;
}

CKreisZone* fuegeRandzoneHinzu(CProElement* raumbauteil, bool inReihe, double randFlaeche, double aufenthaltsFlaeche,
                               bool kuehlfall, CProElement* verteiler)
{
    const Verlegeflaeche flaeche =
        istFlaechenangabe(randFlaeche) ? bereiteVor(raumbauteil, kuehlfall) : Verlegeflaeche{};
    if (!flaeche)
        return nullptr;

    // Braces evaluate from left to right, so the edge zone is created and numbered before the
    // occupied zone.
    const Zonenpaar paar{flaeche.neueHeizzone(KreisTyp::Randzone), flaeche.neueZone(KreisTyp::Aufenthaltszone)};
    paar.rand->flaeche = randFlaeche;
    paar.rand->flaecheFest = true;
    // An area other than 0 is set by the caller, as in the calls for further pairs below, and is
    // kept. With 0 the zone takes the free area and stays adjustable unless it is split.
    paar.aufenthalt->flaecheFest = aufenthaltsFlaeche != 0;
    // A split fixes this area, so it must not cover blind areas or feed lines.
    paar.aufenthalt->flaeche =
        std::max(0.0, aufenthaltsFlaeche != 0 ? aufenthaltsFlaeche : flaeche.daten->getFlaecheOhneFesteZonen());
    if (!bindeAn(paar.aufenthalt, verteiler))
        return nullptr;
    // The occupied zone must be connected first, because the edge zone needs its reference: in
    // series it hangs below that reference, in parallel beside it on the same parent.
    CRefKreisZone* referenz = paar.aufenthalt->getReferenz();
    paar.rand->anbinden(inReihe ? referenz : referenz->getParent());

    // The first pair already has its reduced size, so n - 1 more follow: 30 m² and 6 m² with n = 3
    // leave 10 and 2 here and add two pairs of the same size. The occupied area passed on cannot
    // be 0, since only pairs with at least 1 m² are split, so it is never mistaken for a request
    // for the free area.
    for (int weitere = paar.teile(flaeche) - 1; weitere > 0; --weitere)
        fuegeRandzoneHinzu(raumbauteil, inReihe, paar.rand->flaeche, paar.aufenthalt->flaeche, kuehlfall, verteiler);
    return paar.rand;
}

CKreisZone* fuegeModulzonenHinzu(CProElement* raumbauteil, bool kuehlfall)
{
    // Only reads the surface and does not prepare it; the functions above that lead here have
    // already run bereiteVor.
    const Verlegeflaeche flaeche = flaecheVon(raumbauteil, kuehlfall);
    const auto& dialog = raumDialoge().modulflaechen;
    std::optional<ModulflaechenWahl> wahl = flaeche && dialog ? dialog(raumbauteil) : std::nullopt;
    if (!wahl)
        return nullptr;

    for (CKreisZone* zone : wahl->entfernteZonen)
        destroyElement(zone);
    // Ownership passes on here, while `zonen` still points to the same objects. This has to happen
    // before the new zones are inserted into the tree.
    for (std::unique_ptr<CKreisZone>& zone : wahl->neueZonen)
        registerElement(std::move(zone));
    // The position also counts zones that are already in the tree, so in a list of old, new, old
    // the new zone is inserted at index 1.
    int platz = 0;
    for (CKreisZone* zone : wahl->zonen) {
        if (!zone->getParent())
            raumbauteil->insertChild(zone, platz);
        zone->berechneRohrlaenge();
        ++platz;
    }
    // Changed zones affect heating and cooling alike, so both cases are marked, whichever one is
    // being edited.
    for (const bool fall : {false, true})
        flaeche.raum->verteileLeistung(fall, Verteilung::NurMarkieren);
    teileFlaecheInZonen(wahl->zonen, verkettungDer(*wahl));
    getAktProjekt()->setModified(true);
    // The list may be empty if the user removed all zones, and null then does not mean that the
    // dialog was cancelled.
    return wahl->zonen.empty() ? nullptr : wahl->zonen.front();
}
