#pragma once

#include "framework/DataExchange.h"

#include <QFont>

class CHtWert;
class CHtZahlText;

/// Like the routines of framework/DataExchange.h, they answer true when saving changed the value.
bool DDX_HtWert(CDataExchange& dx, int control, CHtWert& value);
bool DDX_Text(CDataExchange& dx, int control, CHtZahlText& value);

/// The fonts of value fields: for what is computed, and for what the user has fixed.
QFont getStandardFont();
QFont getHervorhebungsFont();
