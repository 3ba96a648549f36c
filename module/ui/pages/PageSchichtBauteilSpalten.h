/*
 * Sets what a column of the layer grid works on, the numbers the columns go by, and the access to
 * their table.
 */
#pragma once

#include "ui/Spalten.h"

#include <span>

class CBauteilElementFHK;
class CBauteilView;
class CHtSchicht;

/// A row of the layer grid.
struct SchichtZeile
{
    CBauteilView& seite;
    CBauteilElementFHK& bauteil;
    CHtSchicht& schicht;
};

namespace SchichtSpalte {
enum { Typ, BaustoffNr, Bezeichnung, Dicke, Breite, Lambda, LambdaFeucht, Dichte, Kapazitaet, Hoehenlage, Leitzahl };
}

std::span<const Spalte<SchichtZeile>> getSchichtSpalten();
