#pragma once

#include "koravel/ProAttribut.h"

#include <list>
#include <memory>
#include <optional>

/// What an element or a data object stores: records and child nodes, in order; names may repeat.
struct CProNodeBase
{
    CString name;
    std::list<CProAttribut> attribute;
    std::list<CProNodeBase> kinder;

    /// Appends a record and answers its writer: `node->write("FKHStrangVA")(modus)`.
    CProAttBase write(const CString& recordName);

    /// The first record or child of that name, or null.
    const CProAttribut* findAttribut(const CString& recordName) const;
    const CProNodeBase* findKind(const CString& childName) const;
    /// Takes the first child of that name out of the node.
    std::optional<CProNodeBase> takeKind(const CString& childName);
    /// Appends a saved node under a name; null adds nothing.
    void addKind(const CString& childName, std::unique_ptr<CProNodeBase> child);
    /// Appends copies of the other node's records and children.
    void append(const CProNodeBase& other);

    bool operator==(const CProNodeBase&) const = default;
};

using ProNodePtr = std::unique_ptr<CProNodeBase>;

inline ProNodePtr makeNode(const CString& name = {})
{
    auto node = std::make_unique<CProNodeBase>();
    node->name = name;
    return node;
}
