#pragma once

#include "koravel/Host.h"

/// The host switches that the module asks for.
namespace Schalter {
inline constexpr auto TurbulenteStroemung = "TURBULENTESTROEMUNG";
inline constexpr auto Ringleitung = "RINGLEITUNG";
inline constexpr auto AlteBaustellenliste = "ALTE_BAUSTELLENLISTE";
inline constexpr auto Pumpensysteme = "PUMPENSYSTEME";
inline constexpr auto AltesCadUpdate = "FHK_OLD_UPDATE";

inline bool istGesetzt(const char* name)
{
    return getHtGlobalData()->CheckBetaCode(name);
}
} // namespace Schalter
