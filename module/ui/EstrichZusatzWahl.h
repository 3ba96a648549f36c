#pragma once

#include "pendrix/Text.h"

class CBauteilElementFHK;

/// Lets the user choose the build-up's screed additives from the sets of a table of its data set; `ohneZusatz` names
/// the choice of none. False when there is no such table.
bool waehleEstrichZusatzmittel(CBauteilElementFHK& bauteil, const CString& tabelle, const CString& ohneZusatz = {});
