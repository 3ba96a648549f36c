#pragma once

#include "pendrix/Text.h"

class CProElement;

/// One line of the project's check list.
struct CPruefMeldung
{
    enum class Art { Fehler, Warnung };

    Art art = Art::Fehler;
    int elementId = 0;
    int modul = 0;
    CString text;

    bool operator==(const CPruefMeldung&) const = default;
};

/// Add to the check list of the open project, which every calculation run starts afresh. The element may be null.
void addPruefFehler(const CProElement* element, int modul, const CString& text);
void addPruefWarnung(const CProElement* element, int modul, const CString& text);
