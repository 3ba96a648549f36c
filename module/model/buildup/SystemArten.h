#pragma once

// How a surface-heating system is classified. The numbers are stored in projects and in the catalogue.

/// The surface that a build-up is made for.
namespace BauteilArt {
inline constexpr int Boden = 0;
inline constexpr int Decke = 1;
inline constexpr int Wand = 2;
} // namespace BauteilArt

/// The system types of EN 1264 and EN 15377.
namespace SystemTyp {
inline constexpr int Keiner = 0;
inline constexpr int A = 1; ///< Pipes in the screed.
inline constexpr int B = 2; ///< Pipes below the screed, with lamellae.
inline constexpr int C = 3; ///< Pipes in a levelling screed.
inline constexpr int D = 4; ///< Plane sections; catalogue curves only.
inline constexpr int E = 5; ///< Pipes in a massive layer: concrete core activation.
inline constexpr int F = 6; ///< Capillary mats; catalogue curves only.

/// The catalogue gives the type as the code of its letter.
constexpr int ausBuchstabe(int code)
{
    return code - 'A' + A;
}
} // namespace SystemTyp

namespace VerlegeArt {
inline constexpr int Frei = 0;
inline constexpr int PlattenJeKreis = 1;
inline constexpr int PlattenJeRaum = 2;
inline constexpr int Module = 3;
} // namespace VerlegeArt

/// Bits of `CBauteilElementFHK::systemFlags` that system plates and system sets share.
namespace SystemFlag {
inline constexpr int Intern = 0x100;
inline constexpr int Heizen = 0x2000;
inline constexpr int Kuehlen = 0x4000;
inline constexpr int Schnecke = 0x8000;
inline constexpr int Maeander = 0x10000;
inline constexpr int Doppelmaeander = 0x20000;
inline constexpr int GedaemmteZuleitung = 0x80000;
} // namespace SystemFlag

/// Further bits of a system plate.
namespace PlattenFlag {
inline constexpr int Estrichzusatz = 0x1 | 0x2; ///< Either bit: screed additives apply.
inline constexpr int Wand = 0x4;
inline constexpr int Fertigmodul = 0x40;
inline constexpr int Boden = 0x200;
inline constexpr int Decke = 0x400;
} // namespace PlattenFlag

/// Further bits of a system set.
namespace SystemSetFlag {
inline constexpr int Boden = 0x1;
inline constexpr int Wand = 0x2;
inline constexpr int Decke = 0x4;
} // namespace SystemSetFlag
