#pragma once

#include "circuits/rolls/Rolle.h"
#include "pendrix/Text.h"

#include <vector>

class CBauteilElementFHK;
class CKreisEingang;

/// "Mindestens eine Rolle pro ...": the unit whose circuits may share a roll.
namespace RollenModus {
inline constexpr int Projekt = 0;
inline constexpr int Geschoss = 1;
inline constexpr int Wohnung = 2;
} // namespace RollenModus

/// Names system group and circuit pipe. Build-ups with the same key share their roll types. Empty for null.
CString getSystemGruppenSchluessel(const CBauteilElementFHK* bauteil);
CString getSystemGruppenSchluesselVonAnschluss(const CKreisEingang* anschluss);

/// The build-up's roll types in catalogue order, longest first. `gesperrteAuslassen` leaves out those that the user
/// switched off and those without a length; otherwise the index of a type is its catalogue row.
bool ladeRohrRollen(std::vector<CRolle>& typen, const CBauteilElementFHK* bauteil, bool gesperrteAuslassen);

/// Plans the rolls of the open project and gives each circuit connection the index of its (last) roll.
/// True when the plan holds a roll.
bool planeRohrRollen(std::vector<CRolle>& plan, int modus, bool reihenfolgeBeachten, bool stueckelungZulassen);

/// Appends the rolls for circuits that may share them.
void planeRollenFuerKreise(std::vector<CRolle>& ergebnis, const std::vector<CRolle>& typen,
                           const std::vector<CKreisEingang*>& anschluesse, bool reihenfolgeBeachten,
                           bool stueckelungZulassen);
