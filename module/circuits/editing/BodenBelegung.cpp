/*
 * Fills a floor with heating zones, removes them and sets the length of their connection lines. To
 * lay a floor anew, a caller can hand the manifold answered by entferneHeizzonen to belegeBoden,
 * so that the new circuits prefer the one that served the old.
 */
#include "circuits/editing/BodenBelegung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"

void belegeBoden(CProElement& boden, double randzonenFlaeche, bool kuehlfall, CProElement* verteiler)
{
    const CBauteilElementFHK* bauteil = CElexFKHRaumbauteil::bauteilElementVon(&boden);
    // A floor laid with modules gets no edge zone, even when an area for it is given.
    if (isNearlyZero(randzonenFlaeche) || (bauteil && bauteil->getVerlegeArt() == VerlegeArt::Module))
        fuegeKreisAufFreierFlaecheHinzu(&boden, kuehlfall, verteiler);
    else if (CElexFKHProjekt::aktuell()->randzonenEigeneKreise)
        fuegeAufenthaltszoneHinzu(&boden, randzonenFlaeche, kuehlfall, verteiler);
    else
        fuegeRandzoneHinzu(&boden, true, randzonenFlaeche, 0, kuehlfall, verteiler);
}

CProElement* entferneHeizzonen(CProElement& boden)
{
    CProElement* verteiler = nullptr;
    for (CKreisZone* zone : boden.children<CKreisZone>(ElementTyp::KreisZone)) {
        if (!zone->istHeizzone())
            continue;
        // The manifold is found through the zone's reference and so must be read before the zone
        // is removed. Later zones do not replace the first find.
        if (const CRefKreisZone* referenz = zone->getReferenz(); referenz && !verteiler)
            verteiler = referenz->getParentOfType(ElementTyp::Verteiler);
        boden.removeChild(zone, true);
    }
    return verteiler;
}

void setzeAnbindelaenge(const CProElement& boden, double laenge)
{
    if (laenge <= 0)
        return;
    for (const CKreisZone* zone : boden.children<CKreisZone>(ElementTyp::KreisZone)) {
        if (CKreisEingang* anschluss = zone->getKreisEingang()) {
            anschluss->anbindelaenge = laenge;
            anschluss->setModified(Modul::Heizen, true);
        }
    }
}
