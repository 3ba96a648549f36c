/*
 * Appends errors and warnings to the open project's check list through one shared helper; a
 * project must be open, and a null element is stored as id 0.
 */
#include "koravel/Pruefliste.h"

#include "koravel/HtProjekt.h"

namespace {

void add(CPruefMeldung::Art art, const CProElement* element, int modul, const CString& text)
{
    getAktProjekt()->pruefliste.push_back({art, element ? element->getId() : 0, modul, text});
}

} // namespace

void addPruefFehler(const CProElement* element, int modul, const CString& text)
{
    add(CPruefMeldung::Art::Fehler, element, modul, text);
}

void addPruefWarnung(const CProElement* element, int modul, const CString& text)
{
    add(CPruefMeldung::Art::Warnung, element, modul, text);
}
