/*
 * Turns a node tree into JSON bytes and back, and judges what it reads without touching a project.
 * formatProjekt descends through writeNode and writeRecord; parseProjekt mirrors this with
 * readNode and readRecord, then has highestId and findDamage look over the finished tree. Both
 * directions share one nesting limit, counted from 0 at the project node, so isNestedTooDeeply can
 * tell before saving what readNode would refuse.
 */
#include "koravel/ProjektFormat.h"

#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "pendrix/Format.h"
#include "pendrix/Json.h"
#include "pendrix/Translation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kFormatName = "solvanto";
constexpr int kFormatVersion = 1;
/// Far beyond any real project, and far below what the stack can take.
constexpr int kDeepestNesting = 200;

// Whole values are written as integers, so 20.0 becomes 20 while 0.05 takes the other branch.
// Negative zero equals 0 but would lose its sign as an integer, hence the signbit test.
void writeNumber(json::Writer& writer, double value)
{
    if (const int whole = truncateToInt(value); whole == value && !(whole == 0 && std::signbit(value)))
        writer.Int(whole);
    else
        writer.number(value);
}

void writeRecord(json::Writer& writer, const CProAttribut& record)
{
    writer.StartArray();
    // Switched on after the array has begun and off after it has ended, so each record starts on a
    // line of its own and its fields and closing bracket stay on it.
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    writer.text(record.name);
    for (const ProFeld& field : record.felder) {
        // JSON has no notation for infinity or NaN, so such values are stored as 0.
        if (const double* number = std::get_if<double>(&field))
            writeNumber(writer, std::isfinite(*number) ? *number : 0);
        else
            writer.text(std::get<CString>(field));
    }
    writer.EndArray();
    writer.SetFormatOptions(rapidjson::kFormatDefault);
}

void writeNode(json::Writer& writer, const CProNodeBase& node)
{
    writer.StartObject();
    writer.Key("name");
    writer.text(node.name);
    writer.Key("records");
    writer.StartArray();
    for (const CProAttribut& record : node.attribute)
        writeRecord(writer, record);
    writer.EndArray();
    // A leaf gets no "nodes" key, whereas "records" is written even when empty. readNode accepts
    // either one missing.
    if (!node.kinder.empty()) {
        writer.Key("nodes");
        writer.StartArray();
        for (const CProNodeBase& child : node.kinder)
            writeNode(writer, child);
        writer.EndArray();
    }
    writer.EndObject();
}

// The first item must be a text and becomes the name; the rest may be numbers or texts in any mix.
// ["ProEl", 12, "Wohnen"] gives the name ProEl and the fields 12.0 and "Wohnen". A boolean, null
// or nested list makes the whole file invalid.
bool readRecord(const json::Value& value, CProAttribut& record)
{
    const std::span<const json::Value> items = json::items(value);
    if (items.empty() || !items.front().IsString())
        return false;
    record.name = json::text(items.front());
    record.felder.reserve(items.size() - 1);
    for (const json::Value& item : items.subspan(1)) {
        if (item.IsNumber())
            record.felder.emplace_back(item.GetDouble());
        else if (item.IsString())
            record.felder.emplace_back(json::text(item));
        else
            return false;
    }
    return true;
}

// Fills the node in place and gives up at the first invalid part, leaving the node half filled, so
// the result is usable only after true.
bool readNode(const json::Value& value, CProNodeBase& node, int depth)
{
    const json::Value& name = json::member(value, "name");
    const json::Value& records = json::member(value, "records");
    const json::Value& nodes = json::member(value, "nodes");
    const auto isList = [](const json::Value& list) { return list.IsArray() || list.IsNull(); };
    // The depth is tested before descending, which bounds the recursion whatever the file holds:
    // depth 200 is still read, 201 is refused.
    if (depth > kDeepestNesting || !name.IsString() || !isList(records) || !isList(nodes))
        return false;

    node.name = json::text(name);
    for (const json::Value& record : json::items(records))
        if (!readRecord(record, node.attribute.emplace_back()))
            return false;
    for (const json::Value& child : json::items(nodes))
        if (!readNode(child, node.kinder.emplace_back(), depth + 1))
            return false;
    return true;
}

// Largest id in the whole subtree; a node without an identity record counts as 0. A node 3 with
// children 12 and 7 gives 12.
int highestId(const CProNodeBase& node)
{
    int highest = 0;
    if (const CProAttribut* identity = node.findAttribut(CProElement::kIdentityRecord))
        identity->read()(highest);
    for (const CProNodeBase& child : node.kinder)
        highest = std::max(highest, highestId(child));
    return highest;
}

/// The type itself and all that registered pairs lead to from it.
std::set<int> typesReachableFrom(int typ)
{
    std::set<int> reached{typ};
    // Passes repeat until one adds nothing, because the entries may come in any order. With the
    // pairs B-C and A-B, starting from A, the first pass finds B, the second C, and the third ends
    // the loop.
    for (std::size_t before = 0; before != reached.size();) {
        before = reached.size();
        for (const CHtElementTypEntry& entry : getRegistry().elementTypen)
            if (reached.contains(entry.parentTyp))
                reached.insert(entry.typ);
    }
    return reached;
}

/// Finds an element in a place where no code expects it. The building is held to the registered pairs. Within the
/// plant and the tables, modules also nest their elements in ways that they do not offer to the user.
class CPlacementCheck
{
public:
    // Searches depth first and answers the first node that its parent may not hold, or null.
    const CProNodeBase* findMisplaced(const CProNodeBase& node, int typ) const
    {
        for (const CProNodeBase& child : node.kinder) {
            const CHtElementTypEntry* entry = getRegistry().findElementTyp(child.name);
            // A name that no registered type uses is passed over with all below it, so elements of
            // a module that is not registered do not make the file damaged.
            if (!entry)
                continue;
            if (!mayHold(typ, entry->typ))
                return &child;
            if (const CProNodeBase* misplaced = findMisplaced(child, entry->typ))
                return misplaced;
        }
        return nullptr;
    }

private:
    bool mayHold(int parentTyp, int typ) const
    {
        // Within an area any type may hold any other, except the area's own root: a Kessel below a
        // Kessel still needs a registered pair.
        for (const auto& area : m_areas)
            if (typ != area.first && area.second.contains(parentTyp) && area.second.contains(typ))
                return true;
        return getRegistry().isPairRegistered(parentTyp, typ);
    }

    // Worked out from the registry when the check is constructed, so an instance does not see
    // types registered later.
    const std::map<int, std::set<int>> m_areas{
        {ElementTyp::Kessel, typesReachableFrom(ElementTyp::Kessel)},
        {ElementTyp::BauteilTabelle, typesReachableFrom(ElementTyp::BauteilTabelle)},
        {ElementTyp::BaustoffTabelle, typesReachableFrom(ElementTyp::BaustoffTabelle)},
    };
};

/// What is wrong with the content, or an empty text.
CString findDamage(const CProjektInhalt& inhalt)
{
    if (inhalt.hoechsteId > CHtProjekt::kHoechsteId)
        return "eine Elementnummer ist zu groß"_tr;
    if (const CProNodeBase* misplaced = CPlacementCheck().findMisplaced(inhalt.projekt, ElementTyp::Projekt))
        return Format("ein Element „%s“ steht an der falschen Stelle"_tr, misplaced->name);
    // Only the building is demanded of a file. The other roots can be added by the code that opens
    // the project.
    if (!inhalt.projekt.findKind(getRegistry().findElementTyp(ElementTyp::Gebaeude)->storageKey))
        return "das Gebäude fehlt"_tr;
    return {};
}

} // namespace

QByteArray formatProjekt(const CProNodeBase& projekt)
{
    json::Writer writer;
    writer.StartObject();
    writer.Key("format");
    writer.String(kFormatName);
    writer.Key("version");
    writer.Int(kFormatVersion);
    writer.Key("hostVersion");
    writer.Int(CHtProjekt::kDateiVersion);
    writer.Key("projekt");
    writeNode(writer, projekt);
    writer.EndObject();
    return writer.bytes();
}

bool isNestedTooDeeply(const CProNodeBase& node, int depth)
{
    return depth > kDeepestNesting || std::ranges::any_of(node.kinder, [&](const CProNodeBase& child) {
               return isNestedTooDeeply(child, depth + 1);
           });
}

std::optional<CProjektInhalt> parseProjekt(const QByteArray& bytes, CString& error)
{
    // Wraps the reason for the user and answers the empty result, so callers can return it
    // directly.
    const auto damaged = [&error](const CString& reason) {
        error = Format("Die Projektdatei ist beschädigt (%s)."_tr, reason);
        return std::nullopt;
    };

    json::Document document;
    if (CString reason; !json::parse(bytes, document, reason))
        return damaged(reason);
    // Asked before version and structure, so other JSON files are reported as foreign rather than
    // as damaged.
    if (json::text(json::member(document, "format")) != kFormatName) {
        error = "Die Datei ist keine Solvanto-Projektdatei."_tr;
        return std::nullopt;
    }
    const int version = json::integer(json::member(document, "version"));
    // Comes before the structure is read, since a newer layout might otherwise pass for damage.
    if (version > kFormatVersion) {
        error = "Die Projektdatei stammt von einer neueren Programmversion."_tr;
        return std::nullopt;
    }

    CProjektInhalt inhalt;
    if (version < 1 || !readNode(json::member(document, "projekt"), inhalt.projekt, 0))
        return damaged("ihr Aufbau ist ungültig"_tr);
    // A file without this entry counts as written by the current host version.
    inhalt.dateiVersion = json::integer(json::member(document, "hostVersion"), CHtProjekt::kDateiVersion);
    // Has to precede findDamage, which compares this number with the highest one permitted.
    inhalt.hoechsteId = highestId(inhalt.projekt);
    if (const CString reason = findDamage(inhalt); !reason.isEmpty())
        return damaged(reason);
    return inhalt;
}
