/*
 * Carries out the tree commands: new room, move, copy and switching a design case. Moving and
 * copying first ask mayHangBelow, then change the tree, and only then relink the whole branch, so
 * that each element is relinked with its surroundings already in place. Refreshes are merely
 * requested through baumGeaendert, so commands that call each other can request them repeatedly.
 */
#include "koravel/ElementBefehle.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "koravel/elements/Raum.h"
#include "pendrix/Translation.h"

namespace {

// Besides null and the element itself, this refuses a target inside the element's own branch,
// which would close the tree into a loop. The element has the last word on the parent.
bool mayHangBelow(const CProElement* element, const CProElement* ziel)
{
    return element && ziel && ziel != element && !ziel->isBelow(element) && element->isValidParent(ziel);
}

// When insertCopy yields nothing, everything below that source element is left out too. A failure
// further down does not undo the copies already made.
CProElement* copyBranch(CProElement& source, CProElement& ziel)
{
    CProElement* copy = ziel.insertCopy(source);
    if (!copy)
        return nullptr;
    // A reference is copied, if at all, by the element it stands for, when that is relinked.
    for (CProElement* child : source.children())
        if (!getRegistry().refElementKlassen.contains(child->getTyp()))
            copyBranch(*child, *copy);
    return copy;
}

void relinkBranch(CProElement& root)
{
    // Relinking one element may remove another of the branch, hence the test just before each
    // call.
    for (CProElement* element : root.branch())
        if (!element->isRemoved())
            element->relink();
}

} // namespace

void baumGeaendert()
{
    getAktProjekt()->setModified();
    updateProjektBaum();
    updateAllViews();
}

Raum* erzeugeRaum(CProElement* geschossOderWohnung)
{
    CProElement* wohnung = geschossOderWohnung;
    if (wohnung && wohnung->getTyp() == ElementTyp::Geschoss) {
        wohnung = geschossOderWohnung->findNextChild(ElementTyp::Wohnung);
        // A storey without a flat gets one first, because the room is always created below a flat.
        if (!wohnung) {
            wohnung = geschossOderWohnung->createChild(ElementTyp::Wohnung);
            wohnung->setBezeichnung("Unbenannt"_tr);
        }
    }
    if (!wohnung || wohnung->getTyp() != ElementTyp::Wohnung)
        return nullptr;

    auto* raum = wohnung->createChild<Raum>();
    raum->setBezeichnung("Raum"_tr);
    if (getAktProjekt()->isModulAktiv(Modul::Kuehlen))
        setAuslegungAktiv(raum, Modul::Kuehlen, true);
    baumGeaendert();
    return raum;
}

// The parent's data objects are asked in list order, and the first that answers anything but
// NichtBehandelt decides. Its result is returned even when it is null, so null can also mean that
// a data object handled the command without naming a new element.
CProElement* befehlNeuerRaum(CProElement* geschossOderWohnung)
{
    if (!geschossOderWohnung)
        return nullptr;
    for (const auto& elex : geschossOderWohnung->getElexListe()) {
        CProElement* created = nullptr;
        if (elex->createChildElement(created) != KindAnlage::NichtBehandelt)
            return created;
    }
    return erzeugeRaum(geschossOderWohnung);
}

bool verschiebeElement(CProElement* element, CProElement* ziel, int index)
{
    if (!mayHangBelow(element, ziel))
        return false;

    if (CProElement* former = element->getParent(); former && former != ziel) {
        // An emptied parent may remove itself, and its own parent after it. A stand-in child keeps the target alive.
        CProElement* standIn = registerElement(std::make_unique<CProElement>(ElementTyp::Fremdmodul));
        ziel->CProElement::insertChild(standIn);
        former->removeChild(element, false);
        ziel->CProElement::removeChild(standIn, true);
        // The number is dropped only on a change of parent; a move within the same parent keeps
        // it.
        element->nummer = 0;
    }
    ziel->insertChild(element, index);
    relinkBranch(*element);
    baumGeaendert();
    return true;
}

CProElement* kopiereElement(CProElement* element, CProElement* ziel)
{
    if (!mayHangBelow(element, ziel) || getRegistry().refElementKlassen.contains(element->getTyp()))
        return nullptr;

    CProElement* copy = copyBranch(*element, *ziel);
    if (copy)
        relinkBranch(*copy);
    // The link ids are cleared only after relinkBranch, in the whole project and also when no copy
    // was made.
    for (CProElement* any : getAktProjekt()->descendants())
        any->kopieLinkId = 0;
    baumGeaendert();
    return copy;
}

void setAuslegungAktiv(CProElement* element, int modul, bool an)
{
    for (const CProElement* affected : element->branch()) {
        for (const auto& elex : affected->getElexListe()) {
            elex->setActive(modul, an);
            // onHostChange follows setActive, so the data object already has the case switched on
            // when it is called. Switching off does not call it.
            if (an)
                elex->onHostChange();
        }
    }
    baumGeaendert();
}
