#include "pendrix/PrintEngine.h"

#include "pendrix/DataTree.h"
#include "pendrix/Files.h"
#include "pendrix/Json.h"
#include "pendrix/Translation.h"
#include "pendrix/print/Document.h"
#include "pendrix/print/Layout.h"

namespace {

void writeNode(json::Writer& writer, const CDataTree& node)
{
    writer.StartObject();
    writer.Key("values");
    writer.StartObject();
    for (const auto& [key, text] : node.values()) {
        writer.Key(key.c_str());
        writer.text(text);
    }
    writer.EndObject();
    writer.Key("children");
    writer.StartArray();
    for (const CDataTree& child : node.children())
        writeNode(writer, child);
    writer.EndArray();
    writer.EndObject();
}

} // namespace

std::unique_ptr<printing::Document> CPrintEngine::typeset(CString& error) const
{
    CString reason;
    const std::optional<QByteArray> bytes = readFile(m_layoutPath, &reason);
    if (!bytes) {
        error = Format("Die Druckvorlage \"%s\" lässt sich nicht lesen: %s"_tr, m_layoutPath, reason);
        return nullptr;
    }
    if (const std::optional<printing::Layout> layout = printing::parseLayout(*bytes, reason)) {
        auto document = std::make_unique<printing::Document>(*layout, *m_tree, *m_dc);
        if (document->pageCount() > 0)
            return document;
        reason = "Sie ergibt weit mehr Text, als die Liste enthält."_tr;
    }
    error = Format("Die Druckvorlage \"%s\" ist fehlerhaft: %s"_tr, m_layoutPath, reason);
    return nullptr;
}

QByteArray CPrintEngine::dataAsJson() const
{
    json::Writer writer;
    writeNode(writer, *m_tree);
    return writer.bytes();
}
