#pragma once

/// The commands that the host sends to the page it shows. Those with a text in the string table are the module's own,
/// and their toolbar picture is the resource with the same number; the others belong to the host.
namespace Befehl {
inline constexpr int NeueKreise = 1237;
inline constexpr int GeheZuSystem = 1431;
inline constexpr int AlleNeuAuslegen = 1434;
inline constexpr int Optimieren = 1435;
inline constexpr int LaengeAusCad = 12110;
inline constexpr int Auswahl = 12130;
inline constexpr int InCadLoeschen = 12142;
inline constexpr int Zeichnen = 30201;
inline constexpr int Beschriften = 30203;
inline constexpr int KreiseZeichnen = 30204;
inline constexpr int KreiseEditieren = 30205;
inline constexpr int VerlegungZeichnen = 30206;
inline constexpr int KreisAnbinden = 30207;
inline constexpr int DehnungsfugeZeichnen = 30208;
inline constexpr int CadAbgleich = 30209;
inline constexpr int FlaecheAusCad = 30210;
inline constexpr int ZusaetzlichesMaterial = 30215;
inline constexpr int GeheZuAnschluss = 30216;
inline constexpr int ZeigeElement = 30217;
inline constexpr int Etiketten = 30219;
inline constexpr int Flaechenanteile = 30220;
inline constexpr int Uebergangsmaterial = 30231;
inline constexpr int VerteilerZeichnen = 30233;
inline constexpr int RaumHinzufuegen = 30234;
inline constexpr int KreiseHolen = 30235;
inline constexpr int WebImport = 30253;
inline constexpr int SynchronisiereZuCad = 30254;
inline constexpr int SynchronisiereVonCad = 30255;
} // namespace Befehl
