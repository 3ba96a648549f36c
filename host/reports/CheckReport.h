#pragma once

// What the last calculation run found in the open project, as texts.

#include "pendrix/Text.h"

struct CPruefMeldung;

/// "Fehler" or "Warnung".
CString checkKindText(const CPruefMeldung& message);
/// "Heizen" or "Kühlen"; empty for a message of no design case.
CString checkCaseText(const CPruefMeldung& message);
/// The way to the message's element; empty when there is none.
CString checkPlaceText(const CPruefMeldung& message);

/// "2 Fehler, 1 Warnung", or that there are none.
CString checkCountText();
/// One line for each message, and the count.
CString checkReport();

/// The modules' summary lines of the design cases that are switched on.
QStringList summaryLines();
