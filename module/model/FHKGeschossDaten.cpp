/*
 * Keeps the quick design switch of a storey or flat, loads and saves it, and uses it to decide how
 * a new child element is made. The last setting is also remembered for the whole program, so that
 * new objects start with it.
 */
#include "model/FHKGeschossDaten.h"

#include "circuits/editing/ZonenHinzufuegen.h"
#include "koravel/ElementBefehle.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "pendrix/Translation.h"

namespace {

// Shared by all storeys and flats and not saved; it starts as off with each program run.
bool zuletztSchnellauslegung = false;

/// Whether "new" on this element means a new room, and not a flat or a room component.
bool nimmtRaeumeAuf(const CProElement* element)
{
    if (!element || element->getParentOfType(ElementTyp::Wohnung))
        return false;
    // In a project with flats, "new" on a storey is not taken as a room. Without flats it is.
    return !(getAktProjekt()->hatWohnungen() && element->getTyp() == ElementTyp::Geschoss);
}

} // namespace

CFHKGeschossDaten::CFHKGeschossDaten()
    : CProElex(kStorageKey, Modul::Heizen), m_schnellauslegung(zuletztSchnellauslegung)
{}

CFHKGeschossDaten* CFHKGeschossDaten::von(const CProElement* geschossOderWohnung)
{
    return geschossOderWohnung ? geschossOderWohnung->getElex<CFHKGeschossDaten>(kStorageKey) : nullptr;
}

void CFHKGeschossDaten::setSchnellauslegung(bool an)
{
    m_schnellauslegung = an;
    zuletztSchnellauslegung = an;
}

bool CFHKGeschossDaten::readAttribute(const CProAttribut& record)
{
    if (record.name != storageKey)
        return false;
    record.read()(m_schnellauslegung);
    return true;
}

ProNodePtr CFHKGeschossDaten::saveToNode()
{
    ProNodePtr node = makeNode();
    node->write(storageKey)(m_schnellauslegung);
    return node;
}

CString CFHKGeschossDaten::getActivationQuestion() const
{
    return "Möchten Sie die Flächenheizungsauslegung dieses Geschosses aktivieren oder deaktivieren?"_tr;
}

KindAnlage CFHKGeschossDaten::createChildElement(CProElement*& created)
{
    // Nothing has been created at this point, so the caller can still go its own way.
    if (!m_schnellauslegung || !nimmtRaeumeAuf(getAktElement()))
        return KindAnlage::NichtBehandelt;
    Raum* raum = erzeugeRaum(owner);
    if (!raum)
        return KindAnlage::Fehlgeschlagen;
    // The room is handed out before the floor component is added to it.
    created = raum;
    fuegeRaumbauteilHinzu("RB-FB", raum, isKuehlfallAktuell());
    return KindAnlage::Angelegt;
}
