/*
 * Clears away manifolds without circuits or radiators and closes the gaps in the numbering that is
 * left. Deletion has to come first, or the numbers would have holes. Only a real change marks the
 * project as modified and refreshes its tree.
 */
#include "circuits/connections/VerteilerNummerierung.h"

#include "frame/ElementTyp.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"

namespace {

bool versorgtEtwas(const CProElement& verteiler)
{
    return verteiler.findNextElement(ElementTyp::RefKreisZone) || verteiler.findNextElement(ElementTyp::Heizkoerper);
}

/// Answers whether one was deleted.
bool loescheLeere(const std::vector<CProElement*>& alle)
{
    size_t uebrig = alle.size();
    for (CProElement* verteiler : alle) {
        // Of three manifolds that all serve nothing, the first two go and the third stays, because
        // uebrig is then 1.
        if (uebrig > 1 && !versorgtEtwas(*verteiler)) {
            destroyElement(verteiler);
            --uebrig;
        }
    }
    return uebrig < alle.size();
}

/// Answers whether a number changed.
bool nummeriere(const std::vector<CProElement*>& elemente)
{
    bool geaendert = false;
    int nummer = 0;
    for (CProElement* element : elemente) {
        if (element->nummer != ++nummer)
            geaendert |= element->setNummer(nummer);
    }
    return geaendert;
}

} // namespace

void nummeriereVerteilerNeu()
{
    resetNummerierung(ElementTyp::Verteiler);
    CHtProjekt* projekt = getAktProjekt();
    const CProElement* anlage = projekt ? projekt->getAnlagenWurzel() : nullptr;
    if (!anlage)
        return;

    bool geaendert = loescheLeere(anlage->descendants(ElementTyp::Verteiler));
    // The list is read again, since the first one may point to deleted elements.
    const std::vector<CProElement*> uebrige = anlage->descendants(ElementTyp::Verteiler);
    // The operator |= calls nummeriere even when a change is already known, whereas || would skip
    // the numbering.
    geaendert |= nummeriere(uebrige);
    for (const CProElement* verteiler : uebrige)
        geaendert |= nummeriere(verteiler->descendants(ElementTyp::KreisEingang));

    if (geaendert) {
        projekt->setModified();
        updateProjektBaum();
    }
}
