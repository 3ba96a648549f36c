/*
 * Deletes zones, if wanted together with the feed lines in front of them and their drawn objects,
 * and changes the kind of a zone in place. A deletion first settles the question about the feed
 * lines, then the one about the drawing, and only afterwards lets entferne destroy anything, so a
 * cancel at either question leaves the plant untouched. The list operation turns both answers into
 * a fixed Ja or Nein before it hands its zones to the single one. The answer about feed lines is
 * kept in two variables that outlive the call.
 */
#include "circuits/editing/ZonenLoeschen.h"

#include "circuits/editing/RaumDialoge.h"
#include "circuits/editing/VerteilerWahl.h"
#include "circuits/editing/ZeichnungsBefehle.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "circuits/zones/ZonenFragen.h"
#include "drumvik/Cad.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "pendrix/User.h"

#include <algorithm>

namespace {

// Set by the message box through the pointer it is given. Once true, the answer kept below takes
// the place of the question.
bool zuleitungenNichtMehrFragen = false;
bool zuleitungenZuletztGeloescht = true;

CRefKreisZone* referenzDavor(const CProElement* referenz)
{
    return referenz ? elementCast<CRefKreisZone>(referenz->getParent()) : nullptr;
}

/// The feed lines in front of the zone that serve nothing else, in the direction of flow.
ZonenListe zuleitungskette(const CKreisZone& zone)
{
    // Walks against the flow, from the zone's reference to its parents, and inserts at the front
    // to end up in flow order. A feed line with a second child also carries another circuit, so
    // the walk stops there: with A before B before the zone, and another branch on A, the result
    // is B alone.
    ZonenListe kette;
    for (auto* davor = referenzDavor(zone.getReferenz()); davor; davor = referenzDavor(davor)) {
        CKreisZone* zuleitung = davor->getZone();
        if (davor->getChildCount() > 1 || !zuleitung || !zuleitung->istVorgeschaltet())
            break;
        kette.insert(kette.begin(), zuleitung);
    }
    return kette;
}

// Something lies in front of the zone and nothing behind it. A zone without a reference fails the
// first test, so the second never reads a null pointer.
bool istEndeEinerKette(const CKreisZone* zone)
{
    const CRefKreisZone* referenz = zone->getReferenz();
    return referenzDavor(referenz) && !referenz->hasChildren();
}

/// Whether the feed lines go with the zones; nothing when the user cancelled.
std::optional<bool> sollenZuleitungenMit(Mitloeschen modus, const ZonenListe& zonen, const CString& frage)
{
    if (modus != Mitloeschen::Fragen)
        return modus == Mitloeschen::Ja;
    if (zuleitungenNichtMehrFragen)
        return zuleitungenZuletztGeloescht;
    // The first chain end in the list decides whether there is anything to ask. If the zone in
    // front of it is in the list too, it is deleted anyway and the question is skipped.
    const auto ende = std::ranges::find_if(zonen, istEndeEinerKette);
    if (ende == zonen.end() || std::ranges::count(zonen, referenzDavor((*ende)->getReferenz())->getZone()) > 0)
        return false;

    const int antwort =
        advMessageBox(frage, "Ja;Nein;Abbrechen"_tr, "Kreiszone löschen"_tr, MessageKind::Question, Antwort::Nein,
                      "In dieser Sitzung nicht mehr fragen"_tr, &zuleitungenNichtMehrFragen);
    if (antwort == Antwort::Abbrechen)
        return std::nullopt;
    zuleitungenZuletztGeloescht = antwort == Antwort::Ja;
    return zuleitungenZuletztGeloescht;
}

void entferne(const ZonenListe& zonen, bool auchInCad, ZonenListe* entfernt)
{
    // Optional, so that the scope is opened only when drawn objects go too. It then spans the
    // whole loop.
    std::optional<CCadScope> scope;
    if (auchInCad)
        scope.emplace();
    for (CKreisZone* zone : zonen) {
        if (auchInCad && zeichnungsBefehle().zoneLoeschen)
            zeichnungsBefehle().zoneLoeschen(zone);
        // The drawn object and the component's article set are reached through the zone, so both
        // steps come before the zone is destroyed.
        if (CElexFKHRaumbauteil* daten = zone->getRaumbauteilDaten())
            daten->resetArtikelSet();
        destroyElement(zone);
        getAktProjekt()->setModified(true);
        if (entfernt)
            entfernt->push_back(zone);
    }
}

bool macheZurZuleitung(CKreisZone& zone)
{
    // Without a registered dialog, or when it gives no choice, the answer is false and the zone
    // keeps its kind.
    const auto& dialog = raumDialoge().zuleitung;
    const std::optional<NeueZuleitung> wahl = dialog ? dialog(zone.getRaum()) : std::nullopt;
    if (!wahl)
        return false;
    zone.kreisTyp = KreisTyp::Zuleitung;
    zone.feedAlongLength = true;
    // The dialog gives metres and the zone stores millimetres: 12 m becomes 12000.
    zone.laenge = wahl->laenge * kMmProM;
    // The feed line is hung on what the chosen circuit's zone hangs on, not behind that zone.
    // Without a choice the present connection stays.
    if (const CRefKreisZone* referenz = wahl->kreis ? wahl->kreis->getReferenz() : nullptr)
        zone.anbinden(referenz->getParent());
    return true;
}

void macheZurBlindflaeche(CKreisZone& zone)
{
    zone.kreisTyp = KreisTyp::Blindflaeche;
    // With a raster entry, the next distribution would lay pipe in it again.
    zone.systemIndex = -1;
    zone.abstandFest = false;
    // The area of a former feed line would follow from a spacing that it no longer has.
    zone.feedAlongLength = false;
    zone.feedAlongWidth = false;
    for (CKreisZone* teil : {&zone, zone.partner.get()}) {
        if (!teil)
            continue;
        teil->rohrlaenge = 0;
        teil->rohrlaengeAnteil = 0;
        teil->rohrlaengeFest = false;
    }
    // The followers move up while the zone still has its place in the circuit; only then is the
    // zone itself disconnected.
    if (CRefKreisZone* referenz = zone.getReferenz())
        referenz->lasseNachfolgerAufruecken();
    zone.anbinden(nullptr);
}

bool macheZurVerlegtenZone(CKreisZone& zone, enKreisTyp typ)
{
    // A zone that is not a blind area keeps its connection and only changes its kind. A blind area
    // was disconnected when it became one, so it needs a manifold first.
    if (zone.kreisTyp != KreisTyp::Blindflaeche) {
        zone.kreisTyp = typ;
        // A feed line's area follows from its length and spacing. Laid as a zone, it keeps the area it has: else the
        // area would change with each spacing that the design tries.
        if (!zone.istVorgeschaltet())
            zone.feedAlongLength = zone.feedAlongWidth = false;
        return true;
    }
    // Fetched before the kind changes: without a manifold the zone remains an unchanged blind
    // area.
    CProElement* verteiler = findeOderErzeugeVerteiler(&zone);
    if (!verteiler)
        return false;
    zone.kreisTyp = typ;
    zone.anbinden(verteiler);
    return true;
}

} // namespace

int frageCadElementeLoeschen(Mitloeschen cad, const ZonenListe& zonen)
{
    const auto istGezeichnet = [](const CKreisZone* zone) {
        return hatCADElement(zone, CadSlot::Objekt) || hatCADElement(zone, CadSlot::Etikett);
    };
    // A remembered no also overrules a caller that passes Ja.
    const bool abgewaehlt = gemerkteLoeschAntwort().nichtMehrFragen && !gemerkteLoeschAntwort().warJa;
    if (cad == Mitloeschen::Nein || abgewaehlt || std::ranges::none_of(zonen, istGezeichnet) || !isCadAktiv())
        return CadLoeschen::Nein;
    return cad == Mitloeschen::Ja ? CadLoeschen::Ja : frageKreiszoneLoeschen();
}

bool loescheKreiszone(CKreisZone* zone, Mitloeschen zuleitungen, Mitloeschen cad, ZonenListe* geloescht)
{
    const std::optional<bool> mitZuleitungen =
        sollenZuleitungenMit(zuleitungen, {zone}, "Sollen die Zuleitungen des Kreises mitgelöscht werden?"_tr);
    if (!mitZuleitungen)
        return false;
    // The chain is read from the zone's reference, so it must be collected before the zone is
    // destroyed. The zone itself goes first, then its feed lines in flow order.
    ZonenListe zonen = *mitZuleitungen ? zuleitungskette(*zone) : ZonenListe{};
    zonen.insert(zonen.begin(), zone);

    const int inCad = frageCadElementeLoeschen(cad, zonen);
    if (inCad == CadLoeschen::Abbrechen)
        return false;
    entferne(zonen, inCad == CadLoeschen::Ja, geloescht);
    return true;
}

bool loescheKreiszonen(const ZonenListe& zonen, Mitloeschen zuleitungen, Mitloeschen cad)
{
    const std::optional<bool> mitZuleitungen =
        sollenZuleitungenMit(zuleitungen, zonen, "Sollen die Zuleitungen der Kreise mitgelöscht werden?"_tr);
    if (!mitZuleitungen)
        return false;
    const int inCad = frageCadElementeLoeschen(cad, zonen);
    if (inCad == CadLoeschen::Abbrechen)
        return false;

    // With the feed lines included, deleting one zone can take a later entry of the list with it,
    // for example the feed line in front of it. Such entries are skipped.
    for (CKreisZone* zone : zonen) {
        if (!zone->isRemoved())
            loescheKreiszone(zone, *mitZuleitungen ? Mitloeschen::Ja : Mitloeschen::Nein,
                             inCad == CadLoeschen::Ja ? Mitloeschen::Ja : Mitloeschen::Nein);
    }
    return true;
}

bool loescheKreiszonenListe(CProElement* raumbauteil, Mitloeschen zuleitungen, Mitloeschen cad)
{
    return loescheKreiszonen(raumbauteil->children<CKreisZone>(ElementTyp::KreisZone), zuleitungen, cad);
}

bool loescheZuleitungskette(CKreisZone* zone, ZonenListe* entfernt)
{
    const ZonenListe kette = zuleitungskette(*zone);
    // No question is asked here: one drawn feed line and an active CAD are enough for the drawn
    // objects to go as well. An empty chain also answers true.
    const bool gezeichnet = std::ranges::any_of(kette, [](const CKreisZone* zuleitung) {
        return hatCADElement(zuleitung, CadSlot::Objekt) || hatGespeichertesCADElement(zuleitung, CadSlot::Etikett);
    });
    entferne(kette, gezeichnet && isCadAktiv(), entfernt);
    return true;
}

bool aendereKreisTyp(CKreisZone* zone, enKreisTyp typ)
{
    if (typ == zone->kreisTyp)
        return false;
    // Turning a zone into a blind area cannot fail; the other two changes can, and then the
    // project is not marked as modified.
    if (typ == KreisTyp::Blindflaeche)
        macheZurBlindflaeche(*zone);
    else if (!(typ == KreisTyp::Zuleitung ? macheZurZuleitung(*zone) : macheZurVerlegtenZone(*zone, typ)))
        return false;
    getAktProjekt()->setModified(true);
    return true;
}
