/*
 * Parses the text and the donor into two documents, makes one to sixteen random changes in the
 * first and writes it out compactly. Each change picks a value of the wanted shape and alters it,
 * often with material from the donor, which itself stays as it is. One generator, started from the
 * seed, makes all the choices. Both documents must outlive the Mutator, which keeps pointers into
 * them.
 */
#include "fuzz/engine/JsonMutator.h"

#include "fuzz/readers/Seeds.h"

#include <random>

namespace {

using json::Value;
using Values = std::vector<Value*>;

// Besides everyday values there are the ends of a 32-bit int, 4294967295, which no longer fits
// one, and 1e155, whose square overflows a double.
constexpr double kNumbers[] = {
    0,   1,          -1,           2,          3,     4,     5,     7,    8,     20,     35,
    100, 255,        -273.15,      1000,       65536, 0.5,   0.001, 1e-9, 1e-40, 1e-300, 1e6,
    1e9, 2147483647, -2147483648., 4294967295, 1e12,  -1e12, 1e19,  1e38, 1e155, 1e308,  -1e308};
constexpr double kFactors[] = {-1, 0.5, 2, 10, 0.1, 1000, 0.001};
constexpr const char* kTexts[] = {"",  " ",  "0",  "-1", "1e308", "99999999999", "%s%d", "{",  "*.*.*",     "\n\n\n",
                                  "@", "..", "\\", "|",  ":",     "<b>",         "T1",   "R9", "0x7fffffff"};

// The value itself comes first, then its descendants in depth, so the list has at least one entry
// and can be drawn from.
void collect(Value& value, Values& all)
{
    all.push_back(&value);
    if (value.IsArray()) {
        for (Value& item : value.GetArray())
            collect(item, all);
    } else if (value.IsObject()) {
        for (auto member = value.MemberBegin(); member < value.MemberEnd(); ++member)
            collect(member->value, all);
    }
}

class Mutator
{
public:
    Mutator(json::Document& document, json::Document& donor, unsigned seed) : m_document(document), m_random(seed)
    {
        collect(donor, m_donor);
    }

    void mutate()
    {
        // A run is dear, so it often gets many changes at once.
        for (std::size_t rounds = 1 + below(1U << below(5)); rounds > 0; --rounds) {
            // The list is built anew in each round, because the round before may have moved or
            // removed the values it pointed to.
            Values all;
            collect(m_document, all);
            const std::size_t kind = below(10);
            if (kind < 5)
                changeNumber(pick(all, &Value::IsNumber));
            else if (kind < 7)
                changeText(pick(all, &Value::IsString));
            else if (kind < 9)
                changeArray(pick(all, &Value::IsArray));
            else
                changeObject(pick(all, &Value::IsObject));
        }
    }

private:
    // The count must be above 0; the result runs from 0 to count - 1.
    std::size_t below(std::size_t count) { return m_random() % count; }

    template <typename List>
    auto& anyOf(List& list)
    {
        return list[below(std::size(list))];
    }

    /// Mostly one of the shape; any other when that is rare.
    Value& pick(const Values& values, bool (Value::*hasShape)() const)
    {
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (Value* value = anyOf(values); (value->*hasShape)())
                return *value;
        }
        // After thirty misses the shape may be wrong. The array and object changes test it again,
        // while the number and text changes overwrite what they get, so that an object can become
        // a number.
        return *anyOf(values);
    }

    // A deep copy in the document's own memory, which does not depend on the donor or on an array
    // that is about to grow.
    Value copy(const Value& value) { return {value, m_document.GetAllocator()}; }

    void setText(Value& value, const std::string& text)
    {
        value.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), m_document.GetAllocator());
    }

    void changeNumber(Value& value)
    {
        const double former = json::number(value);
        // Flips one of the lowest twenty bits of the whole part: 8 with bit 1 flipped is 10.
        const double flipped = truncateToInt(former) ^ (1 << below(20));
        const double candidates[] = {
            anyOf(kNumbers), anyOf(kNumbers), anyOf(kNumbers), former * anyOf(kFactors),
            former + 1,      former - 1,      flipped,         json::number(pick(m_donor, &Value::IsNumber))};
        const double number = anyOf(candidates);
        // Whole numbers that fit an int are written without a fraction. Infinity and NaN have no
        // form in JSON, so 1e308 times 10 leaves the old value standing.
        if (number == truncateToInt(number))
            value.SetInt(truncateToInt(number));
        else if (std::isfinite(number))
            value.SetDouble(number);
    }

    void changeText(Value& value)
    {
        std::string text = json::text(value).toStdString();
        switch (below(8)) {
        case 0:
            return setText(value, anyOf(kTexts));
        case 1:
            return setText(value, text.insert(below(text.size() + 1), anyOf(kTexts)));
        case 2:
            // An empty text has no character to replace, and below(0) would divide by zero.
            if (!text.empty())
                anyOf(text) = static_cast<char>('0' + below(10));
            return setText(value, text);
        case 3:
            return setText(value,
                           QByteArray::fromStdString(text).repeated(static_cast<qsizetype>(below(40))).toStdString());
        case 4:
            // This may be a value of any shape, so the text can turn into a number or a whole
            // object.
            value = copy(*anyOf(m_donor));
            return;
        default:
            value = copy(pick(m_donor, &Value::IsString));
        }
    }

    void changeArray(Value& array)
    {
        if (!array.IsArray())
            return;
        const auto anyItem = [&] { return array.Begin() + below(array.Size()); };
        Value& other = pick(m_donor, &Value::IsArray);
        const std::size_t kind = below(5);
        // This is the only change that an empty array can take. If the donor has no item to give,
        // a filled array goes on to the last branch and loses its tail.
        if (kind == 0 && !json::items(other).empty()) {
            array.PushBack(copy(other.Begin()[below(other.Size())]), m_document.GetAllocator());
        } else if (array.Empty()) {
            return;
        } else if (kind == 1) {
            array.PushBack(copy(*anyItem()), m_document.GetAllocator());
        } else if (kind == 2) {
            // The first item has no predecessor to change places with.
            if (Value* item = anyItem(); item != array.Begin())
                item->Swap(item[-1]);
        } else if (kind == 3) {
            array.Erase(anyItem());
        } else {
            // Cuts from a random item to the end: [1, 2, 3, 4] cut at index 1 leaves [1].
            array.Erase(anyItem(), array.End());
        }
    }

    void changeObject(Value& object)
    {
        if (!object.IsObject() || object.ObjectEmpty())
            return;
        const auto anyMember = [&](Value& of) { return of.MemberBegin() + below(of.MemberCount()); };
        Value& other = pick(m_donor, &Value::IsObject);
        const auto member = anyMember(object);
        if (member->value.IsBool()) {
            member->value.SetBool(!member->value.GetBool());
        } else if (below(3) == 0 || !other.IsObject() || other.ObjectEmpty()) {
            object.EraseMember(member);
        } else {
            const auto given = anyMember(other);
            // A member of the same name goes first, so that the name does not occur twice. The
            // name itself lies in the donor and survives the removal.
            object.EraseMember(given->name);
            object.AddMember(copy(given->name), copy(given->value), m_document.GetAllocator());
        }
    }

    json::Document& m_document;
    Values m_donor;
    std::mt19937 m_random;
};

} // namespace

std::optional<QByteArray> mutateJson(const QByteArray& text, const QByteArray& donor, unsigned seed)
{
    json::Document document;
    json::Document donated;
    // Both texts must parse; a broken donor also means no mutant.
    if (CString error; !json::parse(text, document, error) || !json::parse(donor, donated, error))
        return std::nullopt;
    Mutator(document, donated, seed).mutate();
    return compactJson(document);
}
