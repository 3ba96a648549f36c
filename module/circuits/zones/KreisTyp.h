#pragma once

#include "pendrix/Text.h"

/// What a circuit zone is laid for. The numbers are stored in projects.
namespace KreisTyp {
enum enKreisTyp : int {
    Aufenthaltszone = 1,
    Randzone = 2,
    IntegrierteRandzone = 3, ///< How an edge zone inside a chain is shown; never stored.
    Zuleitung = 4,
    ZuleitungGedaemmt = 5,
    Blindflaeche = 6,
    Anbindeflaeche = 7,
    RingZuleitung = 8,
};
} // namespace KreisTyp
using KreisTyp::enKreisTyp;

/// Short code of a kind ("A", "R", "IR", ...); one blank for an unknown kind.
CString getKreisTypKuerzelText(int typ, bool uebersetzt);

/// Translated name of a kind; one blank for an unknown kind.
CString getKreisTypText(int typ);
