#include "pendrix/Text.h"

#include "pendrix/Files.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

struct LeadingNumber
{
    double value = 0;
    bool isWholeText = false;
};

LeadingNumber readNumber(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'+'))
        text = text.mid(1);
    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto result = std::from_chars(bytes.begin(), bytes.end(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return {};
    return {value, result.ptr == bytes.end()};
}

} // namespace

double toDouble(QStringView text)
{
    return readNumber(text).value;
}

int toInt(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return truncateToInt(toDouble(text.first(end)));
}

std::optional<double> parseNumber(QStringView text)
{
    const LeadingNumber number = readNumber(text.toString().replace(u',', u'.'));
    return number.isWholeText ? std::optional(number.value) : std::nullopt;
}

int truncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

namespace tavStrUtil {

CString GetSubStr(const CString& text, int number, QChar separator)
{
    return number < 1 ? CString() : text.section(separator, number - 1, number - 1);
}

CString SubStrLeftFromFirstOccurence(const CString& text, QChar separator)
{
    return text.left(text.indexOf(separator));
}

CString removeAllNonNumeric(const CString& text)
{
    return CString(text).removeIf([](QChar c) { return c != u'.' && (c < u'0' || c > u'9'); });
}

bool readStringBufferFromFile(CString& text, const CString& path)
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        return false;
    QStringDecoder decoder(QStringConverter::encodingForData(*bytes).value_or(QStringConverter::Utf8));
    text = decoder(*bytes);
    if (decoder.hasError())
        text = CString::fromLatin1(*bytes);
    return true;
}

} // namespace tavStrUtil
