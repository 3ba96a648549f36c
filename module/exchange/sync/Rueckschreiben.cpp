/*
 * Sends calculated results back to the drawing in two ways. The first gathers the metadata of
 * zones, room components and manifolds in one tree, hands it over in a single call and then
 * refreshes the labels of zones and manifolds. The second makes one call for each manifold that
 * has a CAD element. Both hold a CAD scope around their calls.
 */
#include "exchange/sync/Rueckschreiben.h"

#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/metadata/Etiketten.h"
#include "exchange/metadata/Metadaten.h"
#include "frame/ElementTyp.h"
#include "frame/Scopes.h"
#include "framework/WaitCursor.h"
#include "koravel/CadKeys.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"

void cadErgebnisseSchreiben()
{
    constexpr unsigned kTeile = MetadatenTeil::Attribute | MetadatenTeil::ErweiterteDaten;
    // Stays in force to the end of the function, so the metadata trees and the refreshed labels
    // are produced under the same language setting.
    const CPrintLanguageScope sprache;
    const CProElement& gebaeude = *getAktProjekt()->getGebaeude();
    const std::vector<CKreisZone*> zonen = gebaeude.descendants<CKreisZone>(ElementTyp::KreisZone);

    CNode ergebnisse;
    for (const CKreisZone* zone : zonen)
        ergebnisse.AddChild(zone->metadatenBaumErstellen(kTeile));
    for (const CProElement* raumbauteil : gebaeude.descendants(ElementTyp::Raumbauteil))
        ergebnisse.AddChild(CElexFKHRaumbauteil::von(raumbauteil)->metadatenBaumErstellen(kTeile));
    for (const CProElement* verteiler : alleVerteiler())
        ergebnisse.AddChild(CElexVerteiler::von(verteiler)->metadatenBaumErstellen());

    // Opened only when the tree is complete, so collecting the data happens outside the CAD scope.
    // The labels follow the write inside the same scope.
    const CCadScope cad;
    cadAufrufen("writeFhkResults", ergebnisse);
    for (CKreisZone* zone : zonen)
        aktualisiereEtikett(*zone, EtikettFormat::Behalten);
    for (const CProElement* verteiler : alleVerteiler())
        aktualisiereEtiketten(*CElexVerteiler::von(verteiler), EtikettFormat::Behalten);
}

void cadMetadatenSchreiben()
{
    const CWaitCursor warten;
    const CCadScope cad;
    for (const CProElement* verteiler : alleVerteiler()) {
        if (hatCADElement(verteiler))
            cadAufrufen("WriteMetaDataToElem", *CElexVerteiler::von(verteiler)->metadatenBaumErstellen());
    }
}
