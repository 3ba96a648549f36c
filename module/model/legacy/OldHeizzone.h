#pragma once

#include "koravel/ProElement.h"
#include "model/ElexFKHRaum.h"
#include "model/buildup/FBHRasterdaten.h"

#include <vector>

class CBauteilElementFHK;
class CKreisZone;

/// The kinds of an older heating zone. Any other number is a connecting area.
namespace AlteZonenArt {
inline constexpr int Beheizt = 0;
inline constexpr int Blindflaeche = 1;
} // namespace AlteZonenArt

/// A heating zone as the older floor-heating format stored it. It exists only during the conversion, outside the tree,
/// and can be found by its stored id meanwhile. The nodes of its circuits are its unclaimed ones.
class CElexFKHRaum::COldHeizzone : public CProElement
{
public:
    /// The name of its node in a room.
    static constexpr char kName[] = "FBHHEIZZONE";
    /// The record with the main values, of the zone as of each of its circuits.
    static constexpr char kGrunddaten[] = "GD";

    COldHeizzone(CProElement* raum, RaumBauteil* boden);

    int vorlaufElementId = 0; ///< What feeds the zone: a heating manifold or another older zone.
    int zonenArt = AlteZonenArt::Beheizt;
    int verteilerRefId = 0;
    double leistungAufenthaltszone = 0; ///< W
    double leistungRandzone = 0;        ///< W
    CString belagWiderstand;
    double wertFussboden = 0;
    double flaecheAufenthaltszone = 0; ///< m²
    double flaecheRandzone = 0;        ///< m²
    double abstandAufenthaltszone = 0; ///< cm
    double abstandRandzone = 0;        ///< cm
    double wert14 = 0;
    CString daemmungText; ///< The letter of the insulation case, and the option's digit.
    CFBHRasterdaten rasterAufenthaltszone;
    CFBHRasterdaten rasterRandzone;

    CBauteilElementFHK* system = nullptr; ///< Null when its data set is not installed.
    RaumBauteil* fussboden;
    CMatTable* thermostatTabelle = nullptr;
    CMatTable* estrichTabelle = nullptr;
    std::vector<CKreisZone*> neueZonen; ///< One for each circuit; the zones that are fed through this one join them.

    double getFlaeche() const { return flaecheAufenthaltszone + flaecheRandzone; }
    CProElement* vorlaufElement() const { return findElementById(vorlaufElementId); }
    bool ueberAndereZone() const { return elementCast<COldHeizzone>(vorlaufElement()) != nullptr; }

    /// Reads the zone's records, gives its CAD keys to the floor, and takes the nodes of its circuits.
    void loadFromNode(CProNodeBase& node, LadeArt art) override;
    /// Reading the main values also imports the system, and adds the zone's output to the floor's.
    bool readAttributes(const CProAttribut& record, LadeArt art) override;

    /// Lays the floor as the zone was laid, and builds and designs the circuit zones that take its place. A zone fed
    /// through another that is fed so as well converts that one first, wherever its room lies. Each converts once.
    void konvertiere();

private:
    bool m_konvertiert = false;

    void leseGrunddaten(CProAttBase io);
    void leseVerweise(CProAttBase io);
};

/// Hands the CAD keys among the node's records to the element.
void uebernehmeCadKeys(const CProNodeBase& node, CProElement& element);
