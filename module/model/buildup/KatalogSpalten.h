#pragma once

// The columns of the catalogue tables that describe a system; see docs/catalogue.md.

#include "ombrell/Katalog.h"

/// "Rohrdaten"; lengths in mm.
namespace RohrSpalte {
inline constexpr int Name = 0;
inline constexpr int Kurzname = 1;
inline constexpr int Innendurchmesser = 2;
inline constexpr int Rauigkeit = 3;
inline constexpr int Verschraubung = 4;
inline constexpr int Fuehrungsbogen = 5;
inline constexpr int Maske = 6;
inline constexpr int MaxKreislaenge = 7;
inline constexpr int MaxDruckverlust = 8;
inline constexpr int AbsMaxKreislaenge = 9;
inline constexpr int AbsMaxDruckverlust = 10;
inline constexpr int Wandstaerke = 13;
inline constexpr int MantelDurchmesser = 14;
inline constexpr int Lambda = 15;
inline constexpr int MantelLambda = 16;
inline constexpr int Referenz = 17;
} // namespace RohrSpalte

/// "Systemplatten"
namespace PlattenSpalte {
inline constexpr int Name = 0;
inline constexpr int Kurzname = 1;
inline constexpr int Maske = 2;
inline constexpr int Flags = 3;
inline constexpr int Listenplatz = 4;
inline constexpr int EstrichZusatz = 5;
inline constexpr int MaxVorlauf = 8;
} // namespace PlattenSpalte

/// A set's record in "Systemsets".
namespace SystemSetSpalte {
inline constexpr int Name = 0;
inline constexpr int Typ = 1;
inline constexpr int Exponent = 2;
inline constexpr int FaktorA = 3;
inline constexpr int FaktorB = 4;
inline constexpr int Flags = 5;
inline constexpr int PlattenMass1 = 6;
inline constexpr int PlattenMass2 = 7;
inline constexpr int Bemerkung = 8;
inline constexpr int Schalter = 9;
inline constexpr int Beschreibung = 10;
} // namespace SystemSetSpalte

/// "RohrRasterDaten" of a set, and "Rasterdaten" of the plate systems.
namespace RasterSpalte {
inline constexpr int AbstandCm = 0;
inline constexpr int Key = 1;
inline constexpr int RohrProQm = 2;
inline constexpr int Maske = 3;
inline constexpr int Name = 4;
inline constexpr int Faktor1 = 5;
inline constexpr int Faktor2 = 6;
/// Each followed by the four values of the characteristic curve and of the limit curves at 9 K and 15 K.
inline constexpr int KurvenHeizen = 7;
inline constexpr int KurvenKuehlen = 19;
} // namespace RasterSpalte

/// "DaemmungTabelle": a text, three insulation layers, the system plate with its quantity, the resistance. A layer is a
/// quantity and an article; some tables give the first two as articles alone.
namespace DaemmSpalte {
inline constexpr int Text = 0;
inline constexpr int ErsteLage = 1;

inline bool istMenge(const CMatTable* tabelle, int spalte)
{
    return matGetColumnKind(tabelle, spalte) == MatSpaltenArt::Zahl;
}
inline int plattenMenge(const CMatTable* tabelle)
{
    return istMenge(tabelle, ErsteLage) ? 7 : 5;
}
inline int widerstand(const CMatTable* tabelle)
{
    return plattenMenge(tabelle) + 2;
}
} // namespace DaemmSpalte

/// A sub-table of "Verlegeplatten".
namespace VerlegeplattenSpalte {
inline constexpr int Artikel = 4;
inline constexpr int NachFlaeche = 5;
} // namespace VerlegeplattenSpalte

/// A sub-table of "Modulabmessungen"; sizes in mm.
namespace ModulSpalte {
inline constexpr int Laenge = 0;
inline constexpr int Breite = 1;
inline constexpr int WirksameFlaeche = 3; ///< m²
inline constexpr int Artikel = 4;
inline constexpr int NachFlaeche = 5;
inline constexpr int DruckverlustModell = 6;
inline constexpr int ErsterModellWert = 7; ///< The first of four.
inline constexpr int ZeichnungsWert1 = 11;
inline constexpr int ZeichnungsWert2 = 12;
inline constexpr int ErsatzArtikel = 13;
inline constexpr int ZusatzArtikel = 14;
inline constexpr int Block = 15;
} // namespace ModulSpalte
