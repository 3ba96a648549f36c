#pragma once

/// The numbers of the module's pictures, as forms and menu strings name them.
namespace Bitmap {
// Buttons
inline constexpr int Weiter = 143;
inline constexpr int Zurueck = 343;
inline constexpr int MassAusCad = 149;
inline constexpr int NachOben = 179;
inline constexpr int GanzNachOben = 180;
inline constexpr int NachUnten = 181;
inline constexpr int GanzNachUnten = 182;
inline constexpr int Taschenrechner = 329;

// Menu items
inline constexpr int AbstandErlaubt = 173;
inline constexpr int ZuUndVonCad = 177;
inline constexpr int ZuCad = 9636;
inline constexpr int VonCad = 9637;
inline constexpr int Aufenthaltszone = 9614;
inline constexpr int Zuleitung = 9619;
inline constexpr int Blindflaeche = 9620;
inline constexpr int MitRandzone = 9621;
inline constexpr int Randzone = 9622;
inline constexpr int RingZuleitung = 9638;
inline constexpr int Schnecke = 9632;
inline constexpr int Maeander = 9633;
inline constexpr int Doppelmaeander = 9634;

// Surfaces, heated and cooled
inline constexpr int Raumbauteil = 9628;
inline constexpr int Boden = 9623;
inline constexpr int Wand = 9624;
inline constexpr int Decke = 9625;
inline constexpr int BodenKuehlen = 9629;
inline constexpr int DeckeKuehlen = 9630;
inline constexpr int WandKuehlen = 9631;

inline constexpr int Rohr = 9612;
inline constexpr int Modul = 9616;

/// The first of the tree images, which are numbered on from here.
inline constexpr int BaumBilder = 5500;
inline constexpr int AnzahlBaumBilder = 26;
} // namespace Bitmap
