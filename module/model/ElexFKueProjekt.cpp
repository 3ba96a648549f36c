/*
 * Loads and saves the cooling design values of a building as a single record.
 */
#include "model/ElexFKueProjekt.h"

#include "koravel/ProElement.h"
#include "pendrix/Translation.h"

namespace {

constexpr char kGrunddaten[] = "GDkue";

} // namespace

CElexFKueProjekt::CElexFKueProjekt() : CProElex(kStorageKey, Modul::Kuehlen) {}

CElexFKueProjekt* CElexFKueProjekt::von(const CProElement* gebaeude)
{
    return gebaeude ? gebaeude->getElex<CElexFKueProjekt>(kStorageKey) : nullptr;
}

void CElexFKueProjekt::felder(CProAttBase io)
{
    // Reading and writing both run through this list, so they cannot drift apart. The order is the
    // storage format: moving a field, even the third spread value ahead of the second, would
    // misread existing projects.
    io(auslegung.minSpreizung, auslegung.maxSpreizung, auslegung.spreizungWert3, auslegung.spreizungWert2);
    io(auslegung.grenzBoden, auslegung.grenzDecke, auslegung.grenzWand, auslegung.grenzBad, auslegung.grenzRandzone);
    io(m_reserve);
}

bool CElexFKueProjekt::readAttribute(const CProAttribut& record)
{
    // Records with another name are declined before any field is touched.
    if (record.name != kGrunddaten)
        return false;
    felder(record.read());
    return true;
}

ProNodePtr CElexFKueProjekt::saveToNode()
{
    ProNodePtr node = makeNode(storageKey);
    felder(node->write(kGrunddaten));
    return node;
}

CString CElexFKueProjekt::getActivationQuestion() const
{
    return "Möchten Sie die Flächenkühlungsauslegung dieses Projektes aktivieren oder deaktivieren?"_tr;
}
