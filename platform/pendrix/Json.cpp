/*
 * Reads JSON into a document, gives tolerant access to its values and writes JSON from Qt types.
 * parse sends the reader's events through ExactNumbers into the document, or turns the parser's
 * error into a message with its position. Since member answers a null value for anything missing,
 * and the other readers answer a fallback for that, lookups can be chained without checks in
 * between. Writer inherits its own output buffer and converts texts to UTF-8.
 */
#include "pendrix/Json.h"

#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <charconv>
#include <cmath>

namespace json {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

CString reasonOf(rapidjson::ParseErrorCode code)
{
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
        return "die Datei ist leer"_tr;
    case rapidjson::kParseErrorObjectMissName:
        return "ein Name in Anführungszeichen fehlt"_tr;
    case rapidjson::kParseErrorObjectMissColon:
        return "ein Doppelpunkt fehlt"_tr;
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return "ein Komma oder eine schließende Klammer fehlt"_tr;
    case rapidjson::kParseErrorStringMissQuotationMark:
        return "ein Anführungszeichen fehlt"_tr;
    case rapidjson::kParseErrorNumberTooBig:
        return "eine Zahl ist zu groß"_tr;
    // A number that RawNumber turns down also ends here, because the parser reports a handler's
    // refusal merely as a termination.
    default:
        return "kein gültiges JSON"_tr;
    }
}

/// The parser's own exact conversion is not safe for extreme exponents, so numbers are converted here.
struct ExactNumbers
{
    Document& document;

    // Whole numbers that fit 64 bits stay integers. For "1.5" the first conversion stops at the
    // point, short of the end, so the second one reads it as a double. A number outside the range
    // of double, such as 1e400, returns false and thereby stops the parser.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool)
    {
        const char* end = digits + length;
        int64_t whole = 0;
        if (const auto result = std::from_chars(digits, end, whole); result.ec == std::errc() && result.ptr == end)
            return document.Int64(whole);
        double real = 0;
        return std::from_chars(digits, end, real).ec == std::errc() && document.Double(real);
    }
    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    bool Int(int value) { return document.Int(value); }
    bool Uint(unsigned value) { return document.Uint(value); }
    bool Int64(int64_t value) { return document.Int64(value); }
    bool Uint64(uint64_t value) { return document.Uint64(value); }
    bool Double(double value) { return document.Double(value); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return document.String(text, length, copy); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document.Key(text, length, copy); }
    bool StartObject() { return document.StartObject(); }
    bool EndObject(rapidjson::SizeType count) { return document.EndObject(count); }
    bool StartArray() { return document.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return document.EndArray(count); }
};

} // namespace

bool parse(const QByteArray& bytes, Document& document, CString& error)
{
    // The iterative parser keeps its nesting on a stack of its own, so deep input cannot exhaust
    // the call stack. The second flag is what routes numbers to RawNumber as text.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    // The parser would take a byte order mark for an invalid value.
    const QByteArray content = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
    rapidjson::ParseResult result;
    auto read = [&](Document& target) {
        rapidjson::StringStream stream(content.constData());
        ExactNumbers handler{target};
        result = rapidjson::Reader().Parse<kFlags>(stream, handler);
        return !result.IsError();
    };
    // Populate takes over the new root only when `read` returns true; after a failure the document
    // keeps its former value. The parse result travels through the captured variable, as Populate
    // does not return it.
    document.Populate(read);
    if (!result.IsError())
        return true;
    // Everything up to the error, from which line and column are counted. If only blanks or zero
    // bytes follow it, the file counts as cut off, except when it was empty from the start.
    const QByteArray before = content.left(static_cast<qsizetype>(result.Offset()));
    // A file that was cut off fails where it ends, whatever it lacks there.
    const bool cutOff = result.Code() != rapidjson::kParseErrorDocumentEmpty &&
                        content.mid(before.size()).replace('\0', "").trimmed().isEmpty();
    // The column counts characters of the decoded text, not bytes, so an "ä" before the error
    // counts once. On the first line lastIndexOf gives -1, and the count starts at byte 0.
    const int column = static_cast<int>(CString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size()) + 1;
    error = Format("Zeile %d, Spalte %d: %s"_tr, before.count('\n') + 1, column,
                   cutOff ? "die Datei bricht vorzeitig ab"_tr : reasonOf(result.Code()));
    return false;
}

const Value& member(const Value& object, const char* name)
{
    // It is static because callers receive a reference to it.
    static const Value kNull;
    if (!object.IsObject())
        return kNull;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? kNull : found->value;
}

std::span<const Value> items(const Value& array)
{
    // The span looks into the array without copying, so it holds only as long as the array is
    // unchanged.
    return array.IsArray() ? std::span<const Value>(array.Begin(), array.Size()) : std::span<const Value>();
}

CString text(const Value& value, const CString& fallback)
{
    if (!value.IsString())
        return fallback;
    // Decoding drops a leading byte order mark, which within a text is a character like any other.
    const QByteArrayView utf8(value.GetString(), value.GetStringLength());
    return utf8.startsWith(kByteOrderMark) ? QChar(QChar::ByteOrderMark) + CString::fromUtf8(utf8)
                                           : CString::fromUtf8(utf8);
}

double number(const Value& value, double fallback)
{
    return value.IsNumber() ? value.GetDouble() : fallback;
}

int integer(const Value& value, int fallback)
{
    // The detour through double loses nothing, as a double holds every int exactly; 7.9 becomes 7.
    return truncateToInt(number(value, fallback));
}

bool boolean(const Value& value, bool fallback)
{
    return value.IsBool() ? value.GetBool() : fallback;
}

// StringBuffer must stay the first base: it is then already constructed when PrettyWriter receives
// the reference to it.
Writer::Writer() : PrettyWriter(static_cast<rapidjson::StringBuffer&>(*this))
{
    SetIndent(' ', 1);
}

void Writer::key(const CString& name)
{
    // A name is written like any text; the base writer tells names from values by their
    // alternation within an object, so each key needs exactly one value after it.
    text(name);
}

void Writer::text(const CString& value)
{
    const QByteArray utf8 = value.toUtf8();
    String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()));
}

void Writer::number(double value)
{
    // JSON has no notation for infinity or NaN, and the base writer refuses them by default.
    Double(std::isfinite(value) ? value : 0.0);
}

QByteArray Writer::bytes() const
{
    return QByteArray(GetString(), static_cast<qsizetype>(GetSize())) + '\n';
}

} // namespace json
