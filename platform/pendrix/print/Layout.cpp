/*
 * Reads a layout from JSON and reports the first error together with its place. parseLayout()
 * checks the size, parses the bytes and hands the document to a Parser, whose layout() descends
 * through list() and block(). An error does not end the reading at once: fail() notes it, the
 * methods go on with usable values, list() takes no further items, and parseLayout() discards the
 * result. Place, depth and column count follow the descent and are restored as each level is left.
 */
#include "pendrix/print/Layout.h"

#include "pendrix/Format.h"
#include "pendrix/Json.h"
#include "pendrix/Translation.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace printing {
namespace {

constexpr qsizetype kMaxFileSize = 64 * 1024;
// Limits both the nesting of lists and the length of a path.
constexpr int kMaxDepth = 16;
constexpr int kMaxPosition = 99;
constexpr std::size_t kMaxColumns = 40;

struct Range
{
    double min;
    double max;
};

constexpr Range kFontSizes{6, 14};
constexpr Range kColumnWidths{1, 300};
constexpr Range kHeights{1, 120};
constexpr Range kSpans{1, kMaxColumns};

constexpr std::pair<const char*, Align> kAlignments[] = {
    {"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}};

/// Reads on after an error, with harmless values, and keeps the first.
class Parser
{
public:
    Layout layout(const json::Value& root)
    {
        Layout result;
        // Members can be looked up only in an object, so anything else ends here. Unknown names do
        // not; they are only noted as errors.
        if (!expectMembers(root, {"title", "subtitle", "landscape", "fontSize", "body"}))
            return result;
        if (!root.HasMember("title"))
            fail("Die Angabe \"title\" fehlt."_tr);
        result.title = textTemplate(json::member(root, "title"));
        // Left unset when missing, which makes the document use the subject instead; an empty
        // subtitle stays empty.
        if (root.HasMember("subtitle"))
            result.subtitle = textTemplate(root["subtitle"]);
        result.landscape = flag(root, "landscape");
        if (root.HasMember("fontSize"))
            result.fontSize = number(root, "fontSize", kFontSizes);
        result.body = list(root, "body", &Parser::block);
        return result;
    }

    const CString& error() const { return m_error; }

private:
    void fail(const CString& reason)
    {
        // Later errors may only follow from the first. The place loses its leading dot, so
        // ".body[2].row[0]" is shown as "body[2].row[0]".
        if (m_error.isEmpty())
            m_error = m_place.isEmpty() ? reason : Format("%s: %s", m_place.mid(1), reason);
    }

    bool expectMembers(const json::Value& value, const QStringList& known)
    {
        if (!value.IsObject()) {
            fail("Hier wird ein Objekt erwartet."_tr);
            return false;
        }
        for (const auto& member : value.GetObject()) {
            // Unknown names are errors, so that a misspelt option is noticed and not silently
            // ignored.
            if (!known.contains(json::text(member.name)))
                fail(Format("Die Angabe \"%s\" gibt es hier nicht."_tr, json::text(member.name)));
        }
        return true;
    }

    CString text(const json::Value& value)
    {
        if (!value.IsString())
            fail("Hier wird ein Text erwartet."_tr);
        return json::text(value);
    }

    bool flag(const json::Value& object, const char* name)
    {
        if (object.HasMember(name) && !object[name].IsBool())
            fail(Format("\"%s\" muss true oder false sein."_tr, name));
        return json::boolean(json::member(object, name));
    }

    double number(const json::Value& object, const char* name, Range range)
    {
        // The fallback lies just below the range, so a value that is not a number fails the same
        // check as one that is too small. For a column width it is 0, with 1 to 300 allowed.
        const double value = json::number(json::member(object, name), range.min - 1);
        if (value >= range.min && value <= range.max)
            return value;
        fail(Format("\"%s\" muss eine Zahl von %g bis %g sein."_tr, name, range.min, range.max));
        // Still within the range, so callers can go on calculating with it.
        return range.min;
    }

    // Reads each item with the given method. All nesting passes through here, which is why depth
    // and place are kept here.
    template <typename Item>
    std::vector<Item> list(const json::Value& object, const char* name, Item (Parser::*read)(const json::Value&))
    {
        const QScopedValueRollback depth(m_depth, m_depth + 1);
        // Lists of cells, columns and conditions count as well as blocks. The error also stops the
        // recursion, since the loop below takes no item after one.
        if (m_depth > kMaxDepth)
            fail("Die Blöcke sind zu tief verschachtelt."_tr);
        if (!json::member(object, name).IsArray())
            fail(Format("\"%s\" muss eine Liste sein."_tr, name));

        std::vector<Item> items;
        for (const json::Value& item : json::items(json::member(object, name))) {
            if (!m_error.isEmpty())
                break;
            // The size is the index of the item about to be read: the third block of the body adds
            // ".body[2]". The addition is undone before the next item.
            const QScopedValueRollback place(m_place, m_place + Format(".%s[%i]", name, items.size()));
            items.push_back((this->*read)(item));
        }
        return items;
    }

    // "0.3" gives {0, 3}, and "2.*" gives {2, kEveryChild} where the star is allowed. An empty
    // step is an error, and so is a negative number, so kEveryChild cannot be written as -1.
    Path path(const CString& steps, bool withEveryChild)
    {
        Path result;
        for (const CString& step : steps.split(u'.')) {
            bool isNumber = false;
            const int position = step.toInt(&isNumber);
            if (withEveryChild && step == u'*')
                result.push_back(kEveryChild);
            else if (isNumber && position >= 0 && position <= kMaxPosition && std::ssize(result) < kMaxDepth)
                result.push_back(position);
            else
                fail(Format("\"%s\" ist kein gültiger Pfad."_tr, steps));
        }
        return result;
    }

    // "1.0:name" means the key "name" in child 0 of child 1. Only the first colon separates, so a
    // key may contain others. No star is allowed, as a reference stands for a single value.
    Reference reference(const CString& source)
    {
        const qsizetype colon = source.indexOf(u':');
        const CString key = source.mid(colon + 1);
        if (key.isEmpty())
            fail("Ein Schlüssel fehlt."_tr);
        // Without a colon, the index of -1 makes the key above begin at 0 and take in the whole
        // source.
        return {colon < 0 ? Path() : path(source.left(colon), false), key.toStdString()};
    }

    // "No. {id}, {1:name}" becomes the text "No. ", the value "id", the text ", " and the value
    // "name" of child 1. A closing brace outside a reference is plain text, but an opening one
    // always begins a reference.
    Template textTemplate(const json::Value& value)
    {
        const CString source = text(value);
        Template pieces;
        for (qsizetype done = 0; done < source.size();) {
            const qsizetype open = source.indexOf(u'{', done);
            // Also true when no brace follows; then the length of -1 takes all the rest. Two
            // adjoining references get no empty text between them.
            if (open != done)
                pieces.emplace_back(source.mid(done, open < 0 ? -1 : open - done));
            if (open < 0)
                break;
            const qsizetype close = source.indexOf(u'}', open);
            if (close < 0) {
                fail(Format("In \"%s\" fehlt eine schließende Klammer."_tr, source));
                break;
            }
            pieces.emplace_back(reference(source.mid(open + 1, close - open - 1)));
            done = close + 1;
        }
        return pieces;
    }

    // "0:type=A" compares a value with "A", while "0:type" only asks for the key. Only the first
    // equals sign separates, so the text may contain more.
    Condition condition(const json::Value& value)
    {
        const CString source = text(value);
        const qsizetype sign = source.indexOf(u'=');
        // Without a sign, left(-1) returns the whole source.
        return {reference(source.left(sign)), sign < 0 ? std::nullopt : std::optional(source.mid(sign + 1))};
    }

    std::vector<Condition> conditions(const json::Value& object, const char* name)
    {
        if (!object.HasMember(name))
            return {};
        // A single condition may stand without a list around it.
        return object[name].IsArray() ? list(object, name, &Parser::condition) : std::vector{condition(object[name])};
    }

    Filter filter(const json::Value& object) { return {conditions(object, "if"), conditions(object, "unless")}; }

    // An absent alignment stays distinct from "left", so that a cell can take over that of its
    // column.
    std::optional<Align> align(const json::Value& object)
    {
        if (!object.HasMember("align"))
            return std::nullopt;
        for (const auto& [name, alignment] : kAlignments) {
            if (json::text(object["align"]) == name)
                return alignment;
        }
        fail("\"align\" muss \"left\", \"centre\" oder \"right\" sein."_tr);
        return std::nullopt;
    }

    const Style* style(const json::Value& value)
    {
        const CString name = text(value);
        for (const Style& known : rowStyles()) {
            if (name == known.name)
                return &known;
        }
        fail(Format("Den Stil \"%s\" gibt es nicht."_tr, name));
        // Any style will do after an error, but the pointer must not be null.
        return &rowStyles().front();
    }

    Column column(const json::Value& value)
    {
        if (!expectMembers(value, {"width", "align"}))
            return {};
        return {number(value, "width", kColumnWidths), align(value).value_or(Align::Left)};
    }

    Cell cell(const json::Value& value)
    {
        // A plain string is short for an object with nothing but a text.
        if (value.IsString())
            return {textTemplate(value)};
        if (!expectMembers(value, {"text", "span", "align", "bold", "if", "unless"}))
            return {};
        // Fractions are cut off, so 2.7 counts as 2.
        const int span = value.HasMember("span") ? truncateToInt(number(value, "span", kSpans)) : 1;
        // An explicit false differs from a missing member: it overrides the style, while a missing
        // one leaves the choice to it.
        const auto bold = value.HasMember("bold") ? std::optional(flag(value, "bold")) : std::nullopt;
        return {textTemplate(json::member(value, "text")), span, align(value), bold, filter(value)};
    }

    void readRow(const json::Value& value, Block& row)
    {
        row.cells = list(value, "row", &Parser::cell);
        if (value.HasMember("style"))
            row.style = style(value["style"]);
        row.keep = flag(value, "keep");

        std::size_t columns = 0;
        for (const Cell& each : row.cells)
            columns += static_cast<std::size_t>(each.span);
        // Outside a table there is one column. The composer looks up column edges by these spans
        // without checking them again, so this must hold for each accepted row.
        if (columns > m_columnCount.value_or(1))
            fail(Format("Die Zeile braucht %i Spalten, es gibt aber nur %i."_tr, columns, m_columnCount.value_or(1)));
    }

    void readGroup(const json::Value& value, Block& group)
    {
        if (value.HasMember("head"))
            group.head = list(value, "head", &Parser::block);
        group.body = list(value, "body", &Parser::block);
        group.keep = flag(value, "keep");
    }

    void readTable(const json::Value& value, Block& table)
    {
        // The count stays set for everything inside a table, so a table within a group within a
        // table is found too.
        if (m_columnCount)
            fail("Eine Tabelle kann nicht in einer anderen stehen."_tr);
        table.columns = list(value, "table", &Parser::column);
        if (table.columns.empty() || table.columns.size() > kMaxColumns)
            fail(Format("Eine Tabelle hat 1 bis %i Spalten."_tr, kMaxColumns));

        // Must be set before the head and body are read, as their rows are checked against it.
        const QScopedValueRollback inTable(m_columnCount, std::optional(table.columns.size()));
        readGroup(value, table);
    }

    // The member that is present decides the kind, and the other permitted members depend on it.
    Block block(const json::Value& value)
    {
        Block result;
        // A block is of the kind whose member it has.
        const auto is = [&](Block::Kind kind, const char* member, const QStringList& options = {}) {
            if (!value.IsObject() || !value.HasMember(member))
                return false;
            // The test also sets the kind and reports members that do not belong to it, so it must
            // run on one candidate after another until one matches.
            result.kind = kind;
            return expectMembers(value, QStringList{"at", "if", "unless", member} + options);
        };

        // Must come before the test for "body", which a table has as well; otherwise a table would
        // be read as a group.
        if (is(Block::Kind::Table, "table", {"head", "body", "keep"})) {
            readTable(value, result);
        } else if (is(Block::Kind::Group, "body", {"head", "keep"})) {
            readGroup(value, result);
        } else if (is(Block::Kind::Row, "row", {"style", "keep"})) {
            readRow(value, result);
        } else if (is(Block::Kind::Picture, "picture", {"height"})) {
            result.picture = reference(text(value["picture"]));
            result.height = number(value, "height", kHeights);
        } else if (is(Block::Kind::Space, "space")) {
            result.height = number(value, "space", kHeights);
        } else if (!is(Block::Kind::NewPage, "newPage") || !flag(value, "newPage")) {
            // A newPage that is false ends here too.
            fail("Hier wird ein Block erwartet: row, table, body, picture, space oder newPage."_tr);
            return result;
        }

        if (value.HasMember("at"))
            result.at = path(text(value["at"]), true);
        // path() limits only the numbers, so a path lengthened by stars has to be caught here.
        if (std::ssize(result.at) > kMaxDepth)
            fail("Der Pfad ist zu lang."_tr);
        result.filter = filter(value);
        return result;
    }

    CString m_error;
    CString m_place; ///< as in ".body[2].row[0]"
    int m_depth = 0;
    std::optional<std::size_t> m_columnCount; ///< of the table being read
};

} // namespace

std::optional<Layout> parseLayout(const QByteArray& bytes, CString& error)
{
    if (bytes.size() > kMaxFileSize) {
        error = Format("Die Datei ist größer als %i Bytes."_tr, kMaxFileSize);
        return std::nullopt;
    }
    json::Document document;
    // In this case json::parse() has been given `error` to fill.
    if (!json::parse(bytes, document, error))
        return std::nullopt;

    Parser parser;
    Layout layout = parser.layout(document);
    // This also empties `error` when all went well.
    error = parser.error();
    return error.isEmpty() ? std::optional(std::move(layout)) : std::nullopt;
}

} // namespace printing
