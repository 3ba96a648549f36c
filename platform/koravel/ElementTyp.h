#pragma once

/// The host's element types. A module reopens the namespace for its own.
namespace ElementTyp {
inline constexpr int Alle = 0; ///< as a search filter
inline constexpr int Projekt = 0;
inline constexpr int Gebaeude = 1;
inline constexpr int Gebaeudeteil = 2;
inline constexpr int Geschoss = 3;
inline constexpr int Wohnung = 4;
inline constexpr int Raum = 5;
inline constexpr int Raumbauteil = 6;
inline constexpr int Kessel = 7;
inline constexpr int Strang = 8;
inline constexpr int Verteiler = 9;
inline constexpr int Kuehlverteiler = 10;
inline constexpr int BauteilGruppe = 11;
inline constexpr int BaustoffGruppe = 19;
inline constexpr int Baustoff = 20;
inline constexpr int BaustoffTabelle = 4500;
inline constexpr int Variablen = 4501;
inline constexpr int BauteilTabelle = 4502;
inline constexpr int BauteilKatalog = 4503;
inline constexpr int VarTabelle = 4504;
inline constexpr int Regelung = 4513;
inline constexpr int Mischer = 4514;
inline constexpr int Fremdmodul = 5000; ///< an element of another calculation module
inline constexpr int Heizkoerper = 5002;
} // namespace ElementTyp

/// Bits of CProElement::flags. The host stores them all, and acts only on `Verborgen` and `FlaecheEingegeben`.
namespace ElementFlag {
inline constexpr unsigned Verwaltet = 0x1; ///< made and kept by a module
inline constexpr unsigned Zusammengesetzt = 0x4;
inline constexpr unsigned FlaecheEingegeben = 0x8; ///< a room or a room component whose area counts before its measures
inline constexpr unsigned Verborgen = 0x10;        ///< the project tree shows its children in its place
inline constexpr unsigned Verknuepft = 0x20;
inline constexpr unsigned Hydraulisch = 0x40;
inline constexpr unsigned Nummeriert = 0x800;
} // namespace ElementFlag

/// The codes of the design cases.
namespace Modul {
inline constexpr int Heizen = 128;
inline constexpr int Kuehlen = 129;
inline constexpr int Bauteile = 0x100A0; ///< the component table, whose pages belong to no case
} // namespace Modul

constexpr int modulCode(bool kuehlung)
{
    return kuehlung ? Modul::Kuehlen : Modul::Heizen;
}

/// The phases of a calculation run. Each is finished for the whole project before the next begins.
namespace Phase {
inline constexpr int Zuruecksetzen = 0;
inline constexpr int Auslegen = 1;
inline constexpr int Summieren = 2;
inline constexpr int Pruefen = 3;
} // namespace Phase
