/*
 * Gives the list tests a common fixture: a freshly built design, access to the catalogue and short
 * ways to read a filled tree. A test usually changes the design, prints a list by part of its
 * name, walks to a node by child positions and compares its values as text.
 */
#pragma once

#include "koravel/Registry.h"
#include "module/support/VariedDesign.h"
#include "pendrix/DataTree.h"
#include "pendrix/PrintEngine.h"

/// The varied design, and the lists as the host finds them in the catalogue.
class DrucklistenTest : public DesignTest
{
protected:
    // Takes the first entry whose name contains the text, so the order of the catalogue decides:
    // "Strangaufteilung" finds the detailed list, which stands before the compact one. An unknown
    // name throws.
    static const CHtPrintListEntry& entry(const CString& name, bool cooling = kHeating)
    {
        for (const CHtPrintListEntry* list : getRegistry().druckModule.at(cooling)->listen) {
            if (list->name.contains(name))
                return *list;
        }
        throw std::out_of_range(name.toStdString());
    }

    static bool probe(const CString& name, bool cooling = kHeating)
    {
        return entry(name, cooling).callback(nullptr, nullptr, entry(name, cooling).engine);
    }

    // The callback's answer is ignored, so a list with nothing to print gives its tree too. The
    // tree is returned by value and a later print does not change it.
    static CDataTree print(const CHtPrintListEntry& list)
    {
        CDC dc;
        list.callback(&dc, &dc, list.engine);
        return *list.engine->data();
    }
    static CDataTree print(const CString& name, bool cooling = kHeating) { return print(entry(name, cooling)); }

    // Returns a copy, so the start may be a temporary such as the result of print().
    static CDataTree at(const CDataTree& start, std::initializer_list<std::size_t> path)
    {
        const CDataTree* node = &start;
        for (const std::size_t position : path) {
            node = node->child(position);
            if (!node)
                throw std::out_of_range("no such node");
        }
        return *node;
    }

    /// The node's values of the keys, as in "1.00|?|A", where "?" is a key that the node does not have.
    static CString cells(const CDataTree& node, const CString& keys)
    {
        QStringList texts;
        for (const CString& key : keys.split(u' '))
            texts << (node.find(key.toStdString()) ? node.value(key.toStdString()) : "?");
        return texts.join(u'|');
    }

    /// The same of each child.
    static QStringList rows(const CDataTree& node, const CString& keys)
    {
        QStringList texts;
        for (const CDataTree& child : node.children())
            texts << cells(child, keys);
        return texts;
    }

    // An empty text means that the node has no values of its own.
    static CString keysOf(const CDataTree& node)
    {
        QStringList keys;
        for (const auto& value : node.values())
            keys << CString::fromStdString(value.first);
        return keys.join(u' ');
    }

    static double number(const CDataTree& node, const char* key) { return toDouble(node.value(key)); }

    static CKreisZone* zoneOf(const CProElement* room, std::size_t index = 0)
    {
        return room->descendants<CKreisZone>().at(index);
    }

    // Built anew for each test, as the framework creates one fixture object per test.
    VariedDesign design = addVariedDesign();
};
