#pragma once

#include "pendrix/Format.h"

#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A node of the tree of keys and texts that a print layout reads. Values and children keep their order.
class CDataTree
{
public:
    /// Appends a child, which stays where it is until `cleanUp`.
    CDataTree& AddChild() { return m_children.emplace_back(); }

    void AddValue(std::string_view key, CString text) { m_values.emplace_back(key, std::move(text)); }
    void AddValue(std::string_view key, double number, const CString& format) { AddValue(key, Format(format, number)); }
    void AddValue(std::string_view key, int number) { AddValue(key, CString::number(number)); }

    void cleanUp() { *this = {}; }

    /// The first value of a key, or null.
    const CString* find(std::string_view key) const
    {
        for (const auto& [name, text] : m_values) {
            if (name == key)
                return &text;
        }
        return nullptr;
    }
    /// The first value of a key, or the empty text.
    CString value(std::string_view key) const
    {
        const CString* text = find(key);
        return text ? *text : CString();
    }
    /// The child at a position from 0, or null.
    const CDataTree* child(std::size_t position) const
    {
        return position < m_children.size() ? &*std::next(m_children.begin(), static_cast<long>(position)) : nullptr;
    }

    const std::vector<std::pair<std::string, CString>>& values() const { return m_values; }
    const std::list<CDataTree>& children() const { return m_children; }

private:
    std::vector<std::pair<std::string, CString>> m_values;
    std::list<CDataTree> m_children;
};
