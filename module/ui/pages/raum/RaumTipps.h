#pragma once

#include "pendrix/Text.h"

struct RaumZeile;

/// The tooltip of a cell of the room page, whose column is a RaumSpalte; empty for none.
CString getZellenTipp(const RaumZeile& zeile, int spalte);
