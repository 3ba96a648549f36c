// A room's share of the conversion from the older floor-heating format.

#include "model/ElexFKHRaum.h"

#include "circuits/zones/RaumbauteilTexte.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/legacy/OldHeizzone.h"
#include "ombrell/Katalog.h"

namespace {

constexpr auto kThermostatListe = "FbhStclkThrm";
constexpr auto kEstrichListe = "FbhStclkEstr";
constexpr auto kAlteRaumwerte = "fbhdat";

void entferneRecords(CProNodeBase& node, const char* name)
{
    node.attribute.remove_if([name](const CProAttribut& record) { return record.name == name; });
}

/// The catalogue table that a parts-list record names, or null. The record is taken out of the node.
CMatTable* entnimmStueckliste(CProNodeBase& node, const char* name)
{
    CString tabelle;
    for (const CProAttribut& record : node.attribute)
        if (record.name == name)
            record.read()(Platzhalter{2}, tabelle);
    // Done after the loop, since removing a record while iterating would invalidate the iteration.
    // The record goes even if it names no table.
    entferneRecords(node, name);
    return tabelle.isEmpty() ? nullptr : matRootTable(tabelle);
}

RaumBauteil* findFussboden(const CProElement& raum)
{
    for (RaumBauteil* bauteil : raum.children<RaumBauteil>())
        if (bauteil->art == RaumbauteilArt::Fussboden)
            return bauteil;
    return nullptr;
}

} // namespace

void CElexFKHRaum::konvertiereAlteAttribute()
{
    CProNodeBase& alteDaten = owner->unclaimed;
    // These records are taken out before the early return, so they also disappear from a room that
    // has no old zone.
    CMatTable* thermostatTabelle = entnimmStueckliste(alteDaten, kThermostatListe);
    CMatTable* estrichTabelle = entnimmStueckliste(alteDaten, kEstrichListe);
    entferneRecords(alteDaten, kAlteRaumwerte);
    // A record of this name only marks the room, and would bring the question up again.
    entferneRecords(alteDaten, COldHeizzone::kName);
    if (!alteDaten.findKind(COldHeizzone::kName))
        return;

    RaumBauteil* boden = findFussboden(*owner);
    if (!boden)
        boden = haengeRaumbauteilAn(RaumbauteilArt::Fussboden);
    // Reading each zone adds its output to this sum, so it has to start from 0 before the loop.
    CElexFKHRaumbauteil::von(boden)->fallDatenHeizen.leistung = 0;

    double flaeche = 0;
    while (std::optional<CProNodeBase> node = alteDaten.takeKind(COldHeizzone::kName)) {
        COldHeizzone& zone = *alteHeizzonen.emplace_back(std::make_unique<COldHeizzone>(owner, boden));
        // Both tables must be set before loadFromNode(), which already hands the screed table to
        // the imported system.
        zone.thermostatTabelle = thermostatTabelle;
        zone.estrichTabelle = estrichTabelle;
        zone.loadFromNode(*node, LadeArt::Projekt);
        flaeche += zone.getFlaeche();
    }

    // A floor without dimensions becomes a strip of width 1 whose length is the total area: zones
    // of 12 and 3 m² give 1 by 15. A floor that has an area keeps it.
    if (boden->getFlaeche() == 0) {
        boden->breite.setValue(1);
        boden->laenge.setValue(flaeche);
        setzeGroessenName(boden);
    }
}

// A zone fed through another one builds on the neueZonen of the zone in front. The pass with false
// must therefore have covered every room before the pass with true starts, because konvertiere()
// fetches a zone in front only if that one is itself fed through another.
void CElexFKHRaum::konvertiereAlteHeizzonen(bool ueberAndereZonen)
{
    for (const auto& zone : alteHeizzonen)
        if (zone->ueberAndereZone() == ueberAndereZonen)
            zone->konvertiere();
    getAktProjekt()->setModified();
}
