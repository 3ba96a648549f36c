// Reading the records of the older format.

#include "model/legacy/OldHeizzone.h"

#include "frame/ElementTyp.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "pendrix/UnitFactors.h"

#include <utility>

namespace {

constexpr auto kVerweise = "REFELS";
constexpr auto kVerteilerVerweis = "FBVZ";
constexpr auto kRasterAufenthaltszone = "azRas";
constexpr auto kRasterRandzone = "rzRas";

bool istCadKey(const CProAttribut& record)
{
    return record.name == "Cad2D" || record.name == "Cad3D";
}

void leseRaster(CProAttBase io, CFBHRasterdaten& raster)
{
    // The per-mode arrays are indexed by this flag; only their entry for false is filled from the
    // old record.
    constexpr bool kHeizen = false;
    double abstandInCm = 0;
    io(abstandInCm, raster.key, raster.rohrProQm, raster.grenzkurve9K[kHeizen], raster.grenzkurve15K[kHeizen],
       raster.kennlinie[kHeizen]);
    // Stored in centimetres but kept as whole millimetres: 15 becomes 150.
    raster.verlegeabstand = truncateToInt(abstandInCm * kMmProCm);
}

} // namespace

void uebernehmeCadKeys(const CProNodeBase& node, CProElement& element)
{
    for (const CProAttribut& record : node.attribute)
        if (istCadKey(record))
            element.readAttributes(record, LadeArt::Projekt);
}

CElexFKHRaum::COldHeizzone::COldHeizzone(CProElement* raum, RaumBauteil* boden)
    : CProElement(ElementTyp::AlteHeizzone), fussboden(boden)
{
    // The parent is needed later, when the new circuit zones are numbered within their room.
    setParent(raum);
}

void CElexFKHRaum::COldHeizzone::loadFromNode(CProNodeBase& node, LadeArt art)
{
    // The keys go to the floor because the zone itself does not outlive the conversion;
    // readAttributes() below does not accept them.
    uebernehmeCadKeys(node, *fussboden);
    for (const CProAttribut& record : node.attribute)
        readAttributes(record, art);
    // Each child node is one circuit, which baueKreise() reads later. Moving them leaves the
    // caller's node without its children.
    unclaimed.kinder = std::move(node.kinder);
}

// Of the inherited records only the identity is passed on, which lets other zones find this one by
// its stored id. For other unknown names the result is false, which loadFromNode() ignores.
bool CElexFKHRaum::COldHeizzone::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name == kGrunddaten)
        leseGrunddaten(record.read());
    else if (record.name == kVerweise)
        leseVerweise(record.read());
    else if (record.name == kRasterAufenthaltszone)
        leseRaster(record.read(), rasterAufenthaltszone);
    else if (record.name == kRasterRandzone)
        leseRaster(record.read(), rasterRandzone);
    else
        return record.name == kIdentityRecord && CProElement::readAttributes(record, art);
    return true;
}

void CElexFKHRaum::COldHeizzone::leseGrunddaten(CProAttBase io)
{
    CString systemKuerzel;
    // Fields are read by position, so the order of the arguments is the storage format and must
    // not change.
    io(vorlaufElementId, systemKuerzel, leistungAufenthaltszone, leistungRandzone, wertFussboden,
       flaecheAufenthaltszone, flaecheRandzone, abstandAufenthaltszone, abstandRandzone, daemmungText, belagWiderstand,
       Platzhalter{2}, wert14, Platzhalter{4}, zonenArt);

    // An area without circuits need not name a system.
    if (zonenArt == AlteZonenArt::Beheizt || !systemKuerzel.isEmpty())
        system = importSystemByKuerzel(systemKuerzel);
    // Fills in the screed table only where the system has none, so a system that already got one,
    // perhaps through an earlier zone, is left alone.
    if (system && !system->estrichZusatz.m_quellSatz && estrichTabelle) {
        system->estrichZusatz.m_quellSatz = estrichTabelle;
        matListExpandZero(system->estrichZusatz);
    }
    // Adds to what the floor's other zones contributed. The sum is reset once per room before the
    // zones are loaded, and reading this record twice would count the output twice.
    CElexFKHRaumbauteil::von(fussboden)->fallDatenHeizen.leistung += leistungAufenthaltszone + leistungRandzone;
}

void CElexFKHRaum::COldHeizzone::leseVerweise(CProAttBase io)
{
    std::vector<std::pair<CString, int>> verweise;
    io.list(verweise, [&io](auto& verweis) { io(verweis.first, verweis.second); });
    // If several entries carry this key the last one wins; without one verteilerRefId stays 0.
    for (const auto& [schluessel, id] : verweise)
        if (schluessel == kVerteilerVerweis)
            verteilerRefId = id;
}
