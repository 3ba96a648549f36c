#pragma once

#include "koravel/ElementTyp.h"

/// The module's own element types.
namespace ElementTyp {
inline constexpr int KreisZone = 5504;
inline constexpr int RefKreisZone = 5505;
inline constexpr int BodenO = 5506;
inline constexpr int BodenN = 5507;
inline constexpr int WandO = 5508;
inline constexpr int WandN = 5509;
inline constexpr int DeckeO = 5510;
inline constexpr int DeckeN = 5511;
inline constexpr int FkhBaustoffGruppe = 5512;
inline constexpr int FkhBauteilGruppe = 5513;
inline constexpr int KreisEingang = 5514;
inline constexpr int Anschluss = 5515; ///< a kind of connection that has no class
inline constexpr int Tichelmann = 5516;
inline constexpr int AlteHeizzone = 5517;

/// A circuit connection of any kind.
constexpr bool istAnschluss(int typ)
{
    return typ >= KreisEingang && typ <= Tichelmann;
}
} // namespace ElementTyp
