/*
 * Spreads the heating or cooling output over rooms and, in the circuit count mode, also has the
 * circuits of each ready component checked against their limits. The walk over all rooms hands one
 * mode variable from room to room, so an answer from the menu serves the rooms after it. A false
 * result from a room means the user cancelled, and it ends the walk.
 */
#include "circuits/editing/Optimierung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/KreiszonenPruefung.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Translation.h"

#include <unordered_set>

namespace {

// Each check gets a pointer to this one variable, so an answer stored there also holds for the
// components and rooms that follow.
FesteZoneAntwort gemerkteAntwort = FesteZoneAntwort::Fragen;

OptimierungsModus frageModus()
{
    const CDynContextMenu menue(
        "|CMD|<SP|Spreizungsoptimierung (SP)><VA|Verlegeabstandsoptimierung (VA + SP)><KR|Kreisanzahloptimierung (KA + VA + SP)>"_tr);
    const CString wahl = menue.getCommandFromContextMenu();
    if (wahl == u"SP")
        return OptimierungsModus::Spreizung;
    if (wahl == u"VA")
        return OptimierungsModus::Verlegeabstand;
    // A menu closed without a choice ends up as Fragen, which optimiereRaum takes as cancelled.
    return wahl == u"KR" ? OptimierungsModus::Kreisanzahl : OptimierungsModus::Fragen;
}

} // namespace

bool optimiereRaum(CProElement* raum, OptimierungsModus& modus, bool kuehlfall)
{
    // A room without data counts as done, not as cancelled, so the walk goes on to the next room.
    CElexFKHRaum* daten = CElexFKHRaum::von(raum);
    if (!daten)
        return true;
    if (modus == OptimierungsModus::Fragen)
        modus = frageModus();
    if (modus == OptimierungsModus::Fragen)
        return false;

    // Only the spacing mode recalculates everything here. The circuit count mode just marks,
    // because the check of each component below distributes again.
    daten->verteileLeistung(kuehlfall, modus == OptimierungsModus::Verlegeabstand ? Verteilung::AlleBerechnen
                                                                                  : Verteilung::NurMarkieren);
    getAktProjekt()->setModified(true);
    if (modus != OptimierungsModus::Kreisanzahl)
        return true;

    for (CProElement* raumbauteil : raum->children(ElementTyp::Raumbauteil)) {
        // A surface that has no system yet must not end the run as if the user had cancelled it.
        const CElexFKHRaumbauteil* flaeche = CElexFKHRaumbauteil::von(raumbauteil);
        if (flaeche && flaeche->aktiv && flaeche->getBauteilElement() &&
            !pruefeKreiszonen(raumbauteil, PruefModus::VerteilenUndPruefen, kuehlfall, &gemerkteAntwort))
            return false;
    }
    return true;
}

void optimiereAlleRaeume(CProElement* element, OptimierungsModus modus, bool kuehlfall)
{
    if (!element)
        return;
    // `modus` is this function's own copy. optimiereRaum overwrites it with the menu's answer, and
    // the caller's value stays as it was.
    for (CProElement* raum : element->descendants(ElementTyp::Raum))
        if (!optimiereRaum(raum, modus, kuehlfall))
            return;
}

void erneuereKreisErgebnisse(const CProElement& element)
{
    // Zones can share a connection. The insertion succeeds only the first time, so three zones on
    // one connection lead to a single pruefeKreis call.
    std::unordered_set<const CKreisEingang*> erledigt;
    for (const CKreisZone* zone : element.descendants<CKreisZone>(ElementTyp::KreisZone))
        if (CKreisEingang* anschluss = zone->getKreisEingang(); anschluss && erledigt.insert(anschluss).second)
            anschluss->pruefeKreis(Phase::Auslegen);
}
