// Searching and changing the tree.

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProElement.h"
#include "koravel/Registry.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Types 1 and 62 both give bit 1, so a set bit means "perhaps" and only a clear bit is a definite
// no.
std::uint64_t typeBit(int typ)
{
    // A prime, so that types in steps of a round number do not fall on one bit.
    constexpr unsigned kBits = 61;
    return std::uint64_t{1} << static_cast<unsigned>(typ) % kBits;
}

} // namespace

// detach does not clear bits, so a true answer may be out of date. Callers use it just to skip
// branches and still compare the type itself.
bool CProElement::mayContain(int typ) const
{
    return typ == ElementTyp::Alle || (m_typesBelow & typeBit(typ)) != 0;
}

CProElement* CProElement::parentOfType(int typ) const
{
    CProElement* above = m_parent;
    while (above && !above->isOfType(typ))
        above = above->m_parent;
    return above;
}

bool CProElement::isBelow(const CProElement* ancestor) const
{
    for (const CProElement* above = m_parent; above; above = above->m_parent)
        if (above == ancestor)
            return true;
    return false;
}

CProElement* CProElement::getChild(int index) const
{
    return index >= 0 && index < getChildCount() ? m_children[index].get() : nullptr;
}

int CProElement::getChildIndex(const CProElement* child) const
{
    // The child's index counts in its own parent, so the pointer comparison is what proves that it
    // is a child of this element. No search is needed.
    return child && getChild(child->m_index) == child ? child->m_index : -1;
}

CProElement* CProElement::nextChild(int typ, const CProElement* previous) const
{
    if (!mayContain(typ) || (previous && !hatKind(previous)))
        return nullptr;
    for (std::size_t index = previous ? previous->m_index + 1 : 0; index < m_children.size(); ++index)
        if (m_children[index]->isOfType(typ))
            return m_children[index].get();
    return nullptr;
}

// Walks the tree in preorder without a stack, by parent links and indexes. It goes down to the
// first child where the type may occur, otherwise on to the next sibling, climbing until there is
// one. With children A (holding A1) and B, the step after A1 finds no sibling, climbs to A and
// answers B.
CProElement* CProElement::nextElement(int typ, const CProElement* previous) const
{
    const CProElement* current = previous ? previous : this;
    for (;;) {
        CProElement* next = current->mayContain(typ) ? current->getChild(0) : nullptr;
        for (; !next; current = current->m_parent) {
            // Back at the start, the walk is finished. An index below 0 means that the element
            // hangs under no parent, so there is no sibling to go to.
            if (current == this || current->m_index < 0)
                return nullptr;
            next = current->m_parent->getChild(current->m_index + 1);
        }
        if (next->isOfType(typ))
            return next;
        current = next;
    }
}

std::vector<CProElement*> CProElement::collect(int typ, bool deep) const
{
    std::vector<CProElement*> found;
    collectInto(found, typ, deep);
    return found;
}

std::vector<CProElement*> CProElement::branch()
{
    std::vector<CProElement*> found{this};
    collectInto(found, ElementTyp::Alle, true);
    return found;
}

// An element goes in before its descendants, which gives the same tree order as nextElement.
void CProElement::collectInto(std::vector<CProElement*>& found, int typ, bool deep) const
{
    if (!mayContain(typ))
        return;
    for (const auto& child : m_children) {
        if (child->isOfType(typ))
            found.push_back(child.get());
        if (deep)
            child->collectInto(found, typ, true);
    }
}

CProElement* CProElement::findElementByName(int typ, const CString& name) const
{
    CProElement* element = nextElement(typ, nullptr);
    while (element && element->m_name != name)
        element = nextElement(typ, element);
    return element;
}

CProElement* CProElement::findElementByNummer(int gesuchteNummer, int typ) const
{
    CProElement* element = nextElement(typ, nullptr);
    while (element && element->nummer != gesuchteNummer)
        element = nextElement(typ, element);
    return element;
}

void CProElement::attach(std::unique_ptr<CProElement> child, int index)
{
    // The child brings the bits of its whole branch, and every ancestor gets them. If one were
    // left out, searches from there would skip the branch.
    const std::uint64_t types = child->m_typesBelow | typeBit(child->m_typ);
    for (CProElement* above = this; above; above = above->m_parent)
        above->m_typesBelow |= types;

    child->m_parent = this;
    // A negative index or one past the end appends: with three children, -1 and 9 both give place
    // 3.
    const int place = index < 0 ? getChildCount() : std::min(index, getChildCount());
    m_children.insert(m_children.begin() + place, std::move(child));
    reindexFrom(place);
}

// The index must be valid. Ownership passes to the caller, and the index of -1 tells insertChild
// later that no parent holds the element.
std::unique_ptr<CProElement> CProElement::detach(int index)
{
    std::unique_ptr<CProElement> child = std::move(m_children[index]);
    m_children.erase(m_children.begin() + index);
    reindexFrom(index);
    child->m_parent = nullptr;
    child->m_index = -1;
    return child;
}

void CProElement::reindexFrom(std::size_t first)
{
    for (std::size_t index = first; index < m_children.size(); ++index)
        m_children[index]->m_index = static_cast<int>(index);
    getAktProjekt()->noteTreeChange();
}

CProElement* CProElement::insertChild(CProElement* child, int index)
{
    if (!child) {
        const auto& types = getRegistry().elementTypen;
        const auto first = std::ranges::find(types, m_typ, &CHtElementTypEntry::parentTyp);
        child = first == types.end() ? nullptr : createElement(first->typ);
    }
    // Inserting an element into itself or into its own branch would close a loop in the tree.
    // Destroyed elements are refused on both sides.
    if (!child || child == this || isBelow(child) || m_removed || child->m_removed)
        return nullptr;

    // The child leaves its old place before the new index is applied. Moving A to index 2 among A,
    // B, C first leaves B, C and then gives B, C, A.
    std::unique_ptr<CProElement> owned =
        child->m_index >= 0 ? child->m_parent->detach(child->m_index) : getAktProjekt()->release(*child);
    if (!owned)
        return nullptr;
    if (child->nummer == 0)
        initChild(child);
    attach(std::move(owned), index);
    return child;
}

bool CProElement::removeChild(CProElement* child, bool destroy)
{
    if (!hatKind(child))
        return false;
    // A selection inside the branch moves to this element first, so that it does not stay on a
    // destroyed one.
    if (const CProElement* selected = getAktElement(); destroy && selected)
        if (selected == child || selected->isBelow(child))
            setAktElement(this);

    CHtProjekt* projekt = getAktProjekt();
    // The project takes ownership before anything is destroyed, so `child` stays valid for the
    // call below and for the caller. Without `destroy`, it can be inserted elsewhere.
    projekt->keep(detach(child->m_index));
    if (destroy)
        projekt->destroy(*child);
    return true;
}

CProElement* CProElement::createChild(int typ)
{
    CProElement* child = createElement(typ);
    return child ? insertChild(child) : nullptr;
}

// Gaps are not filled: siblings 1, 2 and 5 give 6, and a first child gets 1. At the largest int
// the number repeats instead of overflowing.
void CProElement::initChild(CProElement* child)
{
    int highest = 0;
    for (const auto& sibling : m_children)
        if (sibling->m_typ == child->m_typ && sibling.get() != child)
            highest = std::max(highest, sibling->nummer);
    child->nummer = highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

void CProElement::neunummerierung()
{
    std::map<int, int> counts;
    // Each type has its own count, so types X, Y, X get 1, 1, 2. No message is passed, so a number
    // that a later sibling still holds is not refused.
    for (const auto& child : m_children)
        if (getRegistry().neuNummerierteTypen.contains(child->m_typ))
            child->setNummer(++counts[child->m_typ]);
}

bool CProElement::isValidParent(const CProElement* candidate) const
{
    // The candidate's type comes first: the pair is parent, then child.
    return candidate && getRegistry().isPairRegistered(candidate->m_typ, m_typ);
}
