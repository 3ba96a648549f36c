/*
 * Sums the areas of zones under texts that serve both as map key and as printed label. The callers
 * pass in one zone after another, and zones with an equal text run together: 12 m² and 8 m² of one
 * build-up become one entry of 20 m².
 */
#include "printing/FlaechenGruppen.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Translation.h"

namespace {

constexpr std::pair<enVerlegemuster, const char*> kMusterNamen[] = {
    {Verlegemuster::Maeander, "Mäanderförmig"},
    {Verlegemuster::Doppelmaeander, "Doppelmäanderförmig"},
    {Verlegemuster::Schnecke, "Schneckenförmig"},
};

} // namespace

CString gruppenSchluessel(const CString& kuerzel, const CString& bedeutung)
{
    // The code comes first, so the map sorts by it.
    return kuerzel + QLatin1String("   ") + bedeutung;
}

void addNachSystem(FlaechenGruppe& gruppe, const CKreisZone& zone)
{
    if (const CBauteilElementFHK* bauteil = zone.getBauteilElement())
        gruppe[gruppenSchluessel(bauteil->getBezeichnung(), bauteil->getTypName())] += zone.flaeche;
}

void addNachVerlegemuster(FlaechenGruppe& gruppe, const CKreisZone& zone)
{
    // A pattern outside the table matches no row, so its area is left out here.
    for (const auto& [muster, name] : kMusterNamen) {
        if (muster == zone.verlegemuster)
            gruppe[gruppenSchluessel(zone.getVerlegemusterText(false), TranslateText(name))] += zone.flaeche;
    }
}

CString nachbarTextVon(const CKreisZone& zone)
{
    // Only the untranslated mark begins with one of the letters that getNachbarText knows.
    const CElexFKHRaumbauteil* daten = zone.getRaumbauteilDaten();
    return daten ? getNachbarText(daten->getDaemmungText(false)) : CString();
}
