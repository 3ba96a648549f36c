/*
 * Hides a new flat when no project is open or the project has no flats.
 */
#include "koravel/elements/Wohnung.h"

#include "koravel/HtProjekt.h"

Wohnung::Wohnung() : CProElement(ElementTyp::Wohnung)
{
    if (const CHtProjekt* projekt = getAktProjekt(); !projekt || !projekt->hatWohnungen())
        flags |= ElementFlag::Verborgen;
}
