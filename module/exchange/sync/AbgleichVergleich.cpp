/*
 * Matches the objects of the drawing's answer with the project by CAD key, one kind of element at
 * a time, and takes out what has a key but was not answered. All four comparisons are finished
 * before the first removal, so the question to the user shows the full counts and a refusal leaves
 * the project untouched. Removal runs from circuit zones over laying areas to rooms, with
 * manifolds last, because these parents go only when they have no children left. New objects are
 * merely counted here; nothing is created.
 */
#include "exchange/sync/AbgleichVergleich.h"

#include "frame/ElementTyp.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/Format.h"
#include "pendrix/Node.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QSet>

namespace {

/// How drawing and project differ in one kind of element.
struct Unterschied
{
    // Objects of the answer whose key finds no element in the project.
    int neu = 0;
    std::vector<CProElement*> entfernt;

    bool any() const { return neu > 0 || !entfernt.empty(); }
};

// An element without a key in the slot is not listed as removed, so what was never drawn is left
// alone. If the answer has rooms A and B, and the project has A and C with keys, B makes neu 1 and
// C goes into entfernt.
Unterschied vergleiche(const CNode& antwort, const CString& art, const CProElement& wurzel, int typ,
                       CadSlot slot = CadSlot::Objekt)
{
    Unterschied unterschied;
    QSet<const CProElement*> gezeichnet;
    for (const auto& objekt : antwort.GetChildren()) {
        if (objekt->GetName() != art)
            continue;
        if (const CProElement* element = findElementByCADKey(getStrLeaf(*objekt, "elementId"), slot))
            gezeichnet.insert(element);
        else
            ++unterschied.neu;
    }
    for (CProElement* element : wurzel.descendants(typ)) {
        if (hatCADElement(element, slot) && !gezeichnet.contains(element))
            unterschied.entfernt.push_back(element);
    }
    return unterschied;
}

bool bestaetige(const Unterschied& raeume, const Unterschied& flaechen, const Unterschied& zonen,
                const Unterschied& verteiler)
{
    const CString text = FormatText(
        "Es kommen neu hinzu:\r\n- 1!%i Räume\r\n- 2!%i Verlegeflächen\r\n- 3!%i Kreiszonen\r\n- 4!%i Verteiler\r\n\r\nEs werden entfernt:\r\n- 5!%i Räume\r\n- 6!%i Verlegeflächen\r\n- 7!%i Kreiszonen\r\n- 8!%i Verteiler\r\n"_tr,
        raeume.neu, flaechen.neu, zonen.neu, verteiler.neu, raeume.entfernt.size(), flaechen.entfernt.size(),
        zonen.entfernt.size(), verteiler.entfernt.size());
    // Consent is the result 0; every other result counts as a refusal.
    return advMessageBox(text, "OK;Abbrechen"_tr, {}, MessageKind::Information) == 0;
}

void entferneZone(CProElement* zone)
{
    // Once the zone is destroyed it can no longer be asked for its parent, so the area's article
    // set is reset first.
    if (CElexFKHRaumbauteil* flaeche = CElexFKHRaumbauteil::von(zone->getParent()))
        flaeche->resetArtikelSet();
    destroyElement(zone);
}

/// A component that takes part in the calculation of the room's load stays.
void entferneVerlegeflaeche(CProElement* raumbauteil)
{
    // The key goes even if the component stays, so that it no longer passes for a drawn one.
    resetElementCADKey(raumbauteil);
    const CElexFKHRaum* raum = CElexFKHRaum::von(raumbauteil->getParentOfType(ElementTyp::Raum));
    // Both calls of isLastUnbekannt must hold, and a component that still has children or lies in
    // no room stays as well.
    if (!raumbauteil->hasChildren() && raum && raum->isLastUnbekannt(false) && raum->isLastUnbekannt(true))
        destroyElement(raumbauteil);
}

void entferneRaum(CProElement* raum, const CProElement* selektiert)
{
    // This also keeps a room whose laying area has just been kept.
    if (raum->hasChildren())
        return;
    if (raum == selektiert)
        showMessage("Der aktuell selektierte Raum kann nicht gelöscht werden."_tr, MessageKind::Warning);
    else
        destroyElement(raum);
}

} // namespace

bool cadAbgleichVergleichen(const CNode& antwort)
{
    const CProElement& gebaeude = *getAktProjekt()->getGebaeude();
    // Rooms are compared by the key in a slot of their own, the other three kinds by the one in
    // the slot Objekt.
    const Unterschied raeume = vergleiche(antwort, "room", gebaeude, ElementTyp::Raum, CadSlot::Raum);
    const Unterschied flaechen = vergleiche(antwort, "isoArea", gebaeude, ElementTyp::Raumbauteil);
    const Unterschied zonen = vergleiche(antwort, "pipeArea", gebaeude, ElementTyp::KreisZone);
    const Unterschied verteiler =
        vergleiche(antwort, "manifold", *getAktProjekt()->getAnlagenWurzel(), ElementTyp::Verteiler);
    if ((zonen.any() || verteiler.any()) && !bestaetige(raeume, flaechen, zonen, verteiler))
        return false;

    // Asked first, because the selection moves upwards from an element that is removed.
    const CProElement* selektiert = getAktElement();
    // From the leaves upwards, so that what has just been emptied can go too.
    for (CProElement* zone : zonen.entfernt)
        entferneZone(zone);
    for (CProElement* raumbauteil : flaechen.entfernt)
        entferneVerlegeflaeche(raumbauteil);
    for (CProElement* raum : raeume.entfernt)
        entferneRaum(raum, selektiert);
    // A manifold that still has children stays, even though the drawing no longer names it.
    for (CProElement* element : verteiler.entfernt) {
        if (!element->hasChildren())
            destroyElement(element);
    }
    return true;
}
