#pragma once

#include "pendrix/Format.h"

#include <list>
#include <utility>
#include <vector>

/// A node of the tree of keys and texts that a print layout reads. Values and children keep their order.
class CDataTree
{
public:
    /// Appends a child, which stays where it is until `cleanUp`.
    CDataTree& AddChild() { return m_children.emplace_back(); }

    void AddValue(const CString& key, const CString& text) { m_values.emplace_back(key, text); }
    void AddValue(const CString& key, double number, const CString& format) { AddValue(key, Format(format, number)); }
    void AddValue(const CString& key, int number) { AddValue(key, CString::number(number)); }

    void cleanUp() { *this = {}; }

    /// The first value of a key, or the empty text.
    CString value(const CString& key) const
    {
        for (const auto& [name, text] : m_values) {
            if (name == key)
                return text;
        }
        return {};
    }
    const std::vector<std::pair<CString, CString>>& values() const { return m_values; }
    const std::list<CDataTree>& children() const { return m_children; }

private:
    std::vector<std::pair<CString, CString>> m_values;
    std::list<CDataTree> m_children;
};
