/*
 * Stores a layer with its alternatives and parts in a tree of nodes and builds it up again. One
 * function lists the fields for both directions, so writing and reading cannot drift apart in
 * their order. Parts become child nodes in the order of the layers, each handled by the same two
 * methods.
 */
#include "koravel/Schicht.h"

#include "koravel/ProNodeBase.h"

namespace {

constexpr auto kWerteRecord = "Schicht";
constexpr auto kAlternativeRecord = "Alternative";

void felder(CProAttBase io, SchichtWerte& w)
{
    CString tabelle = matGetDataSetKey(w.katalogZeile.table);
    io(w.art, w.unterart, w.flags, w.name, w.bildName);
    io(w.ausKatalog, tabelle, AlsArtikel{w.katalogZeile.record}, w.katalogZeile.row);
    io(AlsArtikel{w.baustoff}, w.katalogBaustoff, w.baustoffElementId, w.baustoffFest);
    io(w.dicke, w.minDicke, w.maxDicke, w.dickeFest, w.breite, w.lambda, w.dichte, w.waermekapazitaet);
    io(w.daemmFall, w.daemmOption, w.hoehenlage, w.lageKennung, w.teilung, w.versatz);
    io(w.noppenHoehe, w.noppenLambda, w.maxVorlaufHeizen, w.minVorlaufKuehlen);
    // Only the table's key is stored; it can be turned back into a table once io has filled
    // tabelle.
    if (io.isReading())
        w.katalogZeile.table = matRestoreTable(tabelle);
}

} // namespace

ProNodePtr CHtSchicht::saveToNode()
{
    ProNodePtr node = makeNode(kNodeName);
    felder(node->write(kWerteRecord), *this);
    for (SchichtWerte& alternative : alternativen)
        felder(node->write(kAlternativeRecord), alternative);
    for (const auto& teil : m_schichten)
        node->addKind(kNodeName, teil->saveToNode());
    return node;
}

// Meant for a new layer: alternatives and parts are appended to those present, so loading twice
// would double them. Records and children with other names are skipped.
void CHtSchicht::loadFromNode(const CProNodeBase& node)
{
    for (const CProAttribut& record : node.attribute) {
        if (record.name == kWerteRecord)
            felder(record.read(), *this);
        else if (record.name == kAlternativeRecord)
            felder(record.read(), alternativen.emplace_back());
    }
    for (const CProNodeBase& kind : node.kinder) {
        if (kind.name == kNodeName)
            addSchicht({}).loadFromNode(kind);
    }
}
