#pragma once

#include "ui/Spalten.h"

#include <span>

struct RaumZeile;

/// The columns of the room page, in the order of the table.
namespace RaumSpalte {
enum : int {
    Benutzt,
    Nummer,
    Typ,
    System,
    Muster,
    Belag,
    Daemmung,
    Gegentemperatur,
    ErsteSeite,
    ZweiteSeite,
    Flaeche,
    Leistung,
    Abstand,
    Spreizung,
    Druckverlust,
    Rohrlaenge,
    Massenstrom,
    Oberflaechentemperatur,
    LeistungAussen,
    LeistungInnen,
    Anzahl
};
inline constexpr int ErstesErgebnis = Druckverlust;
inline constexpr int AnzahlErgebnisse = Anzahl - ErstesErgebnis;
} // namespace RaumSpalte

std::span<const Spalte<RaumZeile>> raumSpalten();
