#pragma once

#include "pendrix/Text.h"

#include <limits>
#include <optional>
#include <vector>

class CBauteilElementFHK;
class CElexFKHRaumbauteil;
class CKreisZone;
class CProElement;
class Raum;

/// The least and the greatest of some values.
struct Wertebereich
{
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    void nimmAuf(double wert);
};

/// One row of the optimisation page: the connected edge zones of a room component, or its other laid zones.
struct COptimierungRowElem
{
    Raum* raum = nullptr;
    CElexFKHRaumbauteil* raumbauteil = nullptr;
    CBauteilElementFHK* system = nullptr;
    std::vector<CKreisZone*> zonen; ///< each has a connection
    CString name;
    bool markiert = false;

    double deckung = 0;         ///< What all surfaces and radiators give, over the room's load; 0 without a load.
    Wertebereich abstand;       ///< cm
    Wertebereich spreizung;     ///< K
    Wertebereich leistung;      ///< W/m²
    Wertebereich oberflaeche;   ///< °C
    Wertebereich kreislaenge;   ///< m, with the connection line
    double druckverlust = 0;    ///< mbar, the largest
    bool abstandFest = false;   ///< of any zone
    bool spreizungFest = false; ///< of any circuit
    bool oberflaecheUnzulaessig = false;

    // How the values stand to their limits, as a GridColor
    int farbeDeckung() const;
    int farbeOberflaeche() const;
    int farbeKreislaenge() const;
    int farbeDruckverlust() const;
};

/// The rows of all rooms below the element, in tree order.
std::vector<COptimierungRowElem> baueOptimierungsZeilen(const CProElement& element, bool kuehlfall);

/// The flow temperature of the manifolds that serve those rooms, or the project's when there are none; nothing when
/// they differ.
std::optional<double> gemeinsameVorlaufTemperatur(const CProElement& element, bool kuehlfall);
