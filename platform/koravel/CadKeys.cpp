/*
 * Stores the drawing keys in the elements and keeps, for each project, a reverse index from
 * current key to elements. A change of a current key goes through setCurrent, which takes the
 * element out of the index, stores the key and enters it again. The last saved keys are only
 * stored and cannot be searched for. The free functions at the end add the handling of null
 * elements and of a missing project.
 */
#include "koravel/CadKeys.h"

#include "koravel/HtProjekt.h"

namespace {

// CadSlot::Raum has the same value as Etikett and therefore shares its storage and index. Listing
// it here as well would enter each element twice under its second key.
constexpr CadSlot kSlots[] = {CadSlot::Objekt, CadSlot::Etikett};

std::size_t indexOf(CadSlot slot)
{
    return static_cast<std::size_t>(slot);
}

} // namespace

const CString& CCadKeyIndex::current(const CProElement& element, CadSlot slot)
{
    return element.m_cadKeys[indexOf(slot)].current;
}

const CString& CCadKeyIndex::lastSaved(const CProElement& element, CadSlot slot)
{
    return element.m_cadKeys[indexOf(slot)].lastSaved;
}

// The order matters: remove() looks the element up under its current key, so it must run before
// the new key is stored, or the old entry would keep pointing to the element. An element without a
// project just stores the key; add() can index it later.
void CCadKeyIndex::setCurrent(CProElement& element, CadSlot slot, const CString& key)
{
    if (key == current(element, slot))
        return;
    if (element.m_projekt)
        element.m_projekt->cadKeys().remove(element, slot);
    element.m_cadKeys[indexOf(slot)].current = key;
    if (element.m_projekt)
        element.m_projekt->cadKeys().add(element, slot);
}

void CCadKeyIndex::setLastSaved(CProElement& element, CadSlot slot, const CString& key)
{
    element.m_cadKeys[indexOf(slot)].lastSaved = key;
}

// With A and then B entered under the same key, this returns A. Once A loses the key, it returns
// B.
CProElement* CCadKeyIndex::find(const CString& key, CadSlot slot) const
{
    const auto& elements = m_elements[indexOf(slot)];
    const auto found = elements.constFind(key);
    return found == elements.cend() ? nullptr : found->front();
}

void CCadKeyIndex::add(CProElement& element)
{
    for (CadSlot slot : kSlots)
        add(element, slot);
}

void CCadKeyIndex::remove(CProElement& element)
{
    for (CadSlot slot : kSlots)
        remove(element, slot);
}

// Empty keys are not entered, so a search for an empty key finds nothing.
void CCadKeyIndex::add(CProElement& element, CadSlot slot)
{
    if (const CString& key = current(element, slot); !key.isEmpty())
        m_elements[indexOf(slot)][key].push_back(&element);
}

void CCadKeyIndex::remove(CProElement& element, CadSlot slot)
{
    auto& elements = m_elements[indexOf(slot)];
    const auto found = elements.find(current(element, slot));
    if (found == elements.end())
        return;
    std::erase(*found, &element);
    // find() calls front() on whatever list it meets, so an empty list must not stay in the hash.
    if (found->empty())
        elements.erase(found);
}

CString getElementCADKey(const CProElement* element, CadSlot slot)
{
    return element ? CCadKeyIndex::current(*element, slot) : CString();
}

void saveElementCADKey(CProElement* element, const CString& key, CadSlot slot)
{
    if (element)
        CCadKeyIndex::setCurrent(*element, slot, key);
}

// Storing the empty key also takes the element out of the project's index.
void resetElementCADKey(CProElement* element, CadSlot slot)
{
    saveElementCADKey(element, {}, slot);
}

bool hatCADElement(const CProElement* element, CadSlot slot)
{
    return !getElementCADKey(element, slot).isEmpty();
}

CProElement* findElementByCADKey(const CString& key, CadSlot slot)
{
    return getAktProjekt() ? getAktProjekt()->cadKeys().find(key, slot) : nullptr;
}

CString getElementLastSavedCADKey(const CProElement* element, CadSlot slot)
{
    return element ? CCadKeyIndex::lastSaved(*element, slot) : CString();
}

void saveElementLastSavedCADKey(CProElement* element, const CString& key, CadSlot slot)
{
    if (element)
        CCadKeyIndex::setLastSaved(*element, slot, key);
}

void resetElementLastSavedCADKey(CProElement* element, CadSlot slot)
{
    saveElementLastSavedCADKey(element, {}, slot);
}

bool hatGespeichertesCADElement(const CProElement* element, CadSlot slot)
{
    return !getElementLastSavedCADKey(element, slot).isEmpty();
}
