/*
 * Builds and searches the nodes that elements and data objects are stored in. Searches compare
 * names from the front, so the first of several equal names wins, and additions go to the end,
 * which keeps the stored order.
 */
#include "koravel/ProNodeBase.h"

#include <algorithm>

CProAttBase CProNodeBase::write(const CString& recordName)
{
    attribute.push_back({recordName, {}});
    // The writer comes from the record inside the list, whose entries stay in place when more are
    // added.
    return attribute.back().write();
}

const CProAttribut* CProNodeBase::findAttribut(const CString& recordName) const
{
    const auto found = std::ranges::find(attribute, recordName, &CProAttribut::name);
    return found == attribute.end() ? nullptr : &*found;
}

const CProNodeBase* CProNodeBase::findKind(const CString& childName) const
{
    const auto found = std::ranges::find(kinder, childName, &CProNodeBase::name);
    return found == kinder.end() ? nullptr : &*found;
}

std::optional<CProNodeBase> CProNodeBase::takeKind(const CString& childName)
{
    const auto found = std::ranges::find(kinder, childName, &CProNodeBase::name);
    if (found == kinder.end())
        return std::nullopt;
    CProNodeBase child = std::move(*found);
    kinder.erase(found);
    return child;
}

void CProNodeBase::addKind(const CString& childName, std::unique_ptr<CProNodeBase> child)
{
    if (!child)
        return;
    // Replaces whatever name the node was made with.
    child->name = childName;
    kinder.push_back(std::move(*child));
}

void CProNodeBase::append(const CProNodeBase& other)
{
    attribute.insert(attribute.end(), other.attribute.begin(), other.attribute.end());
    kinder.insert(kinder.end(), other.kinder.begin(), other.kinder.end());
}
