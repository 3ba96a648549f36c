/*
 * Puts together the request that tells the CAD which elements the project already knows. Rooms,
 * pipe areas, laying areas and manifolds are added in turn, each with its tree under
 * "ExistingElements". Their keys are gathered on the way and written at the end as one list. A
 * current project must exist before the call.
 */
#include "exchange/sync/AbgleichAnfrage.h"

#include "circuits/zones/KreisZone.h"
#include "exchange/metadata/Metadaten.h"
#include "exchange/metadata/Verlegedaten.h"
#include "frame/ElementTyp.h"
#include "koravel/CadKeys.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Format.h"

#include <QSet>

namespace {

// Number, name and temperatures are sent only if the room's key differs from the one last saved;
// otherwise "CadData" leaves them out. The apartment's name does not depend on that.
std::unique_ptr<CNode> raumBaum(const Raum& raum)
{
    auto baum = std::make_unique<CNode>();
    baum->AddLeaf("elementId", getElementCADKey(&raum, CadSlot::Raum));
    CNode& daten = baum->AddChild("CadData");
    if (raum.getCurrentCADKey() != raum.getLastSavedCADKey()) {
        daten.AddLeaf("roomNumber", raum.getBezeichnung());
        daten.AddLeaf("roomName", raum.getName());
        daten.AddLeaf("roomHeatingTemperature", Format("%.1f", raum.getHeizTemperatur().getValue()));
        daten.AddLeaf("roomCoolingTemperature", Format("%.1f", raum.getKuehlTemperatur().getValue()));
    }
    const CProElement* wohnung = raum.getParentOfType(ElementTyp::Wohnung);
    if (wohnung && getAktProjekt()->hatWohnungen())
        daten.AddLeaf("apartmentName", wohnung->getName());
    return baum;
}

} // namespace

std::unique_ptr<CNode> cadAbgleichAnfrageErstellen()
{
    auto anfrage = std::make_unique<CNode>();
    if (CElexFKHProjekt::aktuell()->cadNeueBauteileSuchen)
        anfrage->AddLeaf("importNewElements", "1");

    CNode& elemente = anfrage->AddChild("ExistingElements");
    CString bekannteKeys;
    // Names the tree by its kind and notes its key in the same step, so tree and list cannot drift
    // apart. Keys A and B give "A:B:", with a colon behind the last one too.
    const auto add = [&](const CString& art, const CString& key, std::unique_ptr<CNode> baum) {
        elemente.AddChild(std::move(baum)).SetName(art);
        bekannteKeys += key + u':';
    };

    const CProElement& gebaeude = *getAktProjekt()->getGebaeude();
    for (const Raum* raum : gebaeude.descendants<Raum>(ElementTyp::Raum)) {
        if (hatCADElement(raum, CadSlot::Raum))
            add("room", getElementCADKey(raum, CadSlot::Raum), raumBaum(*raum));
    }
    // Zones that share a pipe area have the same key; the first one describes it and the others
    // are passed over.
    QSet<CString> gesendet;
    for (const CKreisZone* zone : gebaeude.descendants<CKreisZone>(ElementTyp::KreisZone)) {
        if (const CString key = getPipeAreaKey(*zone); !key.isEmpty() && !gesendet.contains(key)) {
            gesendet.insert(key);
            add("pipeArea", key, zone->metadatenBaumErstellen(MetadatenTeil::Zeichnungsdaten));
        }
    }
    for (const CProElement* raumbauteil : gebaeude.descendants(ElementTyp::Raumbauteil)) {
        if (hatCADElement(raumbauteil)) {
            add("isoArea", getElementCADKey(raumbauteil),
                CElexFKHRaumbauteil::von(raumbauteil)->metadatenBaumErstellen(MetadatenTeil::Zeichnungsdaten));
        }
    }
    for (const CProElement* verteiler : alleVerteiler()) {
        if (hatCADElement(verteiler))
            add("manifold", getElementCADKey(verteiler), CElexVerteiler::von(verteiler)->metadatenBaumErstellen());
    }
    // Must come after the last add, when the list is complete.
    anfrage->AddLeaf("knownElements", bekannteKeys);
    return anfrage;
}
