#pragma once

#include "ui/Spalten.h"
#include "ui/pages/geschoss/RaumHlpStruct.h"

namespace GeschossSpalte {
enum Index {
    Aktiv,
    Name,
    Breite,
    Laenge,
    Flaeche,
    SollLeistung,
    System,
    Verteiler,
    Belag,
    Daemmung,
    Raumtemperatur,
    Gegentemperatur,
    Aufenthaltszone,
    Randzone,
    Anbindelaenge,
    IstLeistung,
    RestLeistung,
};
} // namespace GeschossSpalte

struct GeschossZeile
{
    /// A copy of the page's row, since the page may reload while an entry is taken over. The entry works on it.
    mutable RaumHlpStruct daten;
    bool kuehlfall;
};

/// The storey page's columns. Most entries end with the quick design of the room.
std::span<const Spalte<GeschossZeile>> geschossSpalten();
