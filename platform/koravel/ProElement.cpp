/*
 * Gives tree elements their common behaviour: numbering, mutual links, data objects supplied by
 * modules, and creation and removal. Links are stored as ids and looked up in the open project, so
 * a removed partner yields null instead of a dangling pointer. An element becomes reachable by id
 * once registerElement has handed it to the project, which also makes its data objects.
 */
#include "koravel/ProElement.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "pendrix/Format.h"
#include "pendrix/User.h"

#include <algorithm>

CProElement::CProElement(int typ) : m_typ(typ) {}

CProElement::~CProElement()
{
    // Keeps the project's index from pointing at a freed element.
    if (m_projekt)
        m_projekt->forget(*this);
}

CString CProElement::getBezeichnung() const
{
    if (m_kurzbezeichnung.isEmpty())
        return getNummer();
    // "Raum $NR2" with number 7 reads "Raum 07". The replacement works on a copy, so the
    // placeholder survives a later renumbering.
    return CString(m_kurzbezeichnung).replace("$NR2", Format("%02d", nummer));
}

CString CProElement::getNummer() const
{
    return CString::number(nummer);
}

bool CProElement::setNummer(int neueNummer, const CString& meldungWennVergeben)
{
    const auto haeltNummer = [&](const CProElement* other) { return other != this && other->nummer == neueNummer; };
    // Duplicates are refused only if the caller gives a message, and only among siblings of the
    // same type.
    if (!meldungWennVergeben.isEmpty() && m_parent && std::ranges::any_of(m_parent->children(m_typ), haeltNummer)) {
        showMessage(meldungWennVergeben, MessageKind::Warning);
        return false;
    }
    if (nummer != neueNummer) {
        nummer = neueNummer;
        notifyChanged();
    }
    return true;
}

void CProElement::verknuepfeMit(CProElement* other)
{
    // Both sides are freed from their former partners first, so that links stay mutual. If A is
    // paired with B and C with D, linking A to C leaves B and D without a link. A null argument
    // only separates.
    for (CProElement* element : {this, other}) {
        if (!element)
            continue;
        CProElement* former = findElementById(element->verknuepfungsId);
        if (former && former->verknuepfungsId == element->m_id)
            former->verknuepfungsId = 0;
        element->verknuepfungsId = 0;
    }
    if (other) {
        verknuepfungsId = other->m_id;
        other->verknuepfungsId = m_id;
    }
}

CProElement* CProElement::linkedOfType(int typ) const
{
    CProElement* linked = findElementById(verknuepfungsId);
    return linked && linked->isOfType(typ) ? linked : nullptr;
}

int CProElement::getVerknuepftesElementId(int typ) const
{
    return linkedOfType(typ) ? verknuepfungsId : 0;
}

void CProElement::createDataObjects()
{
    // Lets this be called again without doubling the data objects.
    if (!m_elex.empty())
        return;
    // Several classes may be registered for one element type; each contributes one object, in
    // registry order.
    const auto [first, last] = getRegistry().elexKlassen.equal_range(m_typ);
    for (auto entry = first; entry != last; ++entry) {
        m_elex.push_back(entry->second->create<CProElex>());
        m_elex.back()->owner = this;
    }
}

CProElex* CProElement::elexByKey(QAnyStringView storageKey) const
{
    for (const auto& elex : m_elex)
        if (QAnyStringView(elex->storageKey) == storageKey)
            return elex.get();
    return nullptr;
}

CProElex* CProElement::getElexByModul(int modul) const
{
    for (const auto& elex : m_elex)
        if (elex->modulCode == modul)
            return elex.get();
    return nullptr;
}

double CProElement::getWert(int wertId, double fallback) const
{
    // The first data object that knows the value wins, so the order of m_elex matters.
    for (const auto& elex : m_elex)
        if (double wert = 0; elex->queryWert(wertId, wert))
            return wert;
    return fallback;
}

int CProElement::getIntWert(int wertId, int fallback) const
{
    return truncateToInt(getWert(wertId, fallback));
}

void CProElement::setModified(int /*hint*/, bool notify)
{
    // The check becomes due even when the caller suppresses the view update.
    pruefungOffen = true;
    if (notify)
        updateAllViews();
}

void CProElement::notifyChanged()
{
    if (m_projekt)
        updateProjektBaum();
}

bool CProElement::check(int phase)
{
    // Only the reset phase does anything here; in other phases the message count stays.
    if (phase == Phase::Zuruecksetzen)
        anzahlMeldungen = 0;
    return true;
}

CProElement* findElementById(int id)
{
    const CHtProjekt* projekt = getAktProjekt();
    return projekt ? projekt->findElement(id) : nullptr;
}

CProElement* registerElement(std::unique_ptr<CProElement> element)
{
    // Needs an open project unless the element is null. The project owns the element from here on.
    return element ? getAktProjekt()->adopt(std::move(element)) : nullptr;
}

CProElement* createElement(int typ)
{
    const CRuntimeClass* klasse = getElementKlasse(typ);
    // The new element has no parent yet, so it has to be put into the tree before the next
    // freeDetachedElements.
    return klasse ? registerElement(klasse->create<CProElement>()) : nullptr;
}

void destroyElement(CProElement* element)
{
    if (!element)
        return;
    // An element in the tree is removed through its parent; one without a parent goes straight to
    // the project, where it stays allocated until freeDetachedElements.
    if (CProElement* parent = element->getParent())
        parent->removeChild(element, true);
    else
        getAktProjekt()->destroy(*element);
}
