#pragma once

// Builds small designs from the sample catalogue. The free functions work on the open project, in benchmarks too.

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "module/support/ProjectTest.h"

inline constexpr bool kHeating = false;
inline constexpr bool kCooling = true;

/// The project's build-up of a system set of the data set MUSTER; the first request creates it.
CBauteilElementFHK* sampleSystem(const CString& group, const CString& set, const CString& pipe,
                                 int art = BauteilArt::Boden);
/// A wet floor system for heating and cooling: pipe 17 x 2 below 45 mm of screed, spacings of 50 to 300 mm,
/// circuits of at most 120 m and 250 mbar.
CBauteilElementFHK* referenceSystem();
/// Prefabricated ceiling modules with insulated feed lines.
CBauteilElementFHK* moduleCeilingSystem();

/// A manifold in the first strand that belongs to no storey yet. Flow temperatures in °C.
CVerteilerElement* addManifold(double heatingFlow = 35, double coolingFlow = 16);
/// Gives the manifold one of the reference system's cabinet sets: "UNTERPUTZ" (the default, with presetting valves),
/// "DURCHFLUSS" (l/min), "AUTOMATIK" (l/h) or "PUMPE".
void chooseCabinetSet(CProElement* manifold, const CString& set);

/// An active surface of the room, a RaumbauteilArt, laid with the system; by default with the reference system.
RaumBauteil* addSurface(Raum* room, int art = RaumbauteilArt::Fussboden, CBauteilElementFHK* system = nullptr);

struct ZoneOptions
{
    enKreisTyp kind = KreisTyp::Aufenthaltszone;
    double area = 0; ///< m², fixed; 0 lets the surface share its area out
    int spacing = 0; ///< mm, fixed; 0 lets the design choose
    int output = 0;  ///< W, required and fixed in both cases; 0 lets the surface share its output out
};

/// A zone of the surface, connected to a manifold, a connection or behind a zone; null leaves it unconnected.
CKreisZone* addZone(CProElement* surface, CProElement* target, const ZoneOptions& options = {});

/// Switches cooling on for the project and the room, and gives the room a cooling load in W.
void switchOnCooling(Raum* room, double load);
/// Shares the room's load of the case out and designs all its zones, as the room page does.
void designRoom(Raum* room, bool cooling = kHeating);

/// A room whose floor is one zone on a circuit of its own.
struct HeatedRoom
{
    Raum* room;
    RaumBauteil* floor;
    CKreisZone* zone;
    CKreisEingang* connection;
    CProElement* manifold;
};

/// Adds such a room on the reference system and designs it for heating; without a manifold it gets a new one.
/// The manifold's sums and valve settings follow with berechneProjekt.
HeatedRoom addHeatedRoom(const CString& name = "Wohnen", double width = 4, double length = 3, double load = 480,
                         CProElement* manifold = nullptr);

inline CElexFKHProjekt& projectData()
{
    return *CElexFKHProjekt::aktuell();
}

inline CElexFKHRaum& roomData(const CProElement* room)
{
    return *CElexFKHRaum::von(room);
}

inline CElexFKHRaumbauteil& surfaceData(const CProElement* surface)
{
    return *CElexFKHRaumbauteil::von(surface);
}

inline CElexVerteiler& manifoldData(const CProElement* manifold)
{
    return *CElexVerteiler::von(manifold);
}

/// Sets the choices that the module remembers between projects to what they are after loading it.
void resetRememberedChoices();

/// A new project, with those choices reset.
class DesignTest : public ProjectTest
{
protected:
    DesignTest();

    /// Runs the host's calculation and answers the texts of the check list.
    static QStringList calculate();
};
