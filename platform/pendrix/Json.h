#pragma once

#include "pendrix/Text.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <span>

/// Reading and writing JSON. The readers take any value and answer the fallback for one of another shape.
namespace json {

using Value = rapidjson::Value;
using Document = rapidjson::Document;

/// Parses UTF-8 text of any depth, numbers exactly. On failure `error` names line, column and reason.
bool parse(const QByteArray& bytes, Document& document, CString& error);

/// The object's member, or a null value.
const Value& member(const Value& object, const char* name);
/// The array's items; none for another shape.
std::span<const Value> items(const Value& array);
CString text(const Value& value, const CString& fallback = {});
double number(const Value& value, double fallback = 0);
/// Any number, cut to a whole one within the range of int.
int integer(const Value& value, int fallback = 0);
bool boolean(const Value& value, bool fallback = false);

/// Writes indented JSON.
class Writer : private rapidjson::StringBuffer, public rapidjson::PrettyWriter<rapidjson::StringBuffer>
{
public:
    Writer();
    void key(const CString& name);
    void text(const CString& value);
    /// Reads back exactly; a number that is not finite is written as 0.
    void number(double value);
    /// What was written, with a closing line break.
    QByteArray bytes() const;
};

} // namespace json
