/*
 * Fills printf-like patterns with arguments that know their own type, so a placeholder of another
 * kind converts its argument instead of misreading it. formatArguments copies the literal text and
 * has readPlaceholder parse what follows each percent sign. argumentText then makes the bare text,
 * by way of realText for real numbers, and padded adds plus sign and width.
 */
#include "pendrix/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// This limit keeps realText within its buffer: a sign, 309 digits before the point, the point and
// 60 decimals make 371 of 400 characters. Raising it means enlarging the buffer.
constexpr int kMaxPrecision = 60;
constexpr int kMaxWidth = 1000;
constexpr int kDefaultPrecision = 6;

struct Placeholder
{
    QStringView flags;
    int width = 0;
    int precision = -1;
    char conversion = 0;
    qsizetype end = 0;
};

/// Reads the placeholder whose percent sign stands just before `at`.
std::optional<Placeholder> readPlaceholder(QStringView pattern, qsizetype at)
{
    const auto take = [&](QStringView allowed) {
        const qsizetype start = at;
        while (at < pattern.size() && allowed.contains(pattern[at]))
            ++at;
        return pattern.sliced(start, at - start);
    };
    const auto takeNumber = [&](int limit) {
        int number = 0;
        // Capping at each digit prevents overflow: a width of 5000 runs 5, 50, 500 and then stays
        // at 1000.
        for (QChar digit : take(u"0123456789"))
            number = std::min(number * 10 + digit.digitValue(), limit);
        return number;
    };
    Placeholder result;
    result.flags = take(u"-+0");
    result.width = takeNumber(kMaxWidth);
    // A point without digits means precision 0, while no point leaves -1, the mark for "not
    // given".
    if (!take(u".").isEmpty())
        result.precision = takeNumber(kMaxPrecision);
    // Length marks carry no meaning here, so "%ld" and "%lld" act like "%d".
    take(u"l");
    if (at == pattern.size() || !QStringView(u"scdiuxXfge").contains(pattern[at]))
        return std::nullopt;
    result.conversion = pattern[at].toLatin1();
    result.end = at + 1;
    return result;
}

CString realText(double number, const Placeholder& placeholder)
{
    const auto format = placeholder.conversion == 'f'   ? std::chars_format::fixed
                        : placeholder.conversion == 'e' ? std::chars_format::scientific
                                                        : std::chars_format::general;
    char buffer[400];
    const int precision = placeholder.precision < 0 ? kDefaultPrecision : placeholder.precision;
    const char* end = std::to_chars(std::begin(buffer), std::end(buffer), number, format, precision).ptr;
    // Rounding can leave a minus before nothing but zeros: -0.004 with two decimals gives "-0.00",
    // which is written as "0.00".
    const bool negativeZero =
        buffer[0] == '-' && std::all_of<const char*>(buffer + 1, end, [](char c) { return c == '0' || c == '.'; });
    return CString::fromLatin1(buffer + (negativeZero ? 1 : 0), end - buffer - (negativeZero ? 1 : 0));
}

CString argumentText(const FmtPar& argument, const Placeholder& placeholder)
{
    // Only "%s" cuts a text, "%.3s" to three characters; left returns the whole text for the -1 of
    // a missing precision. Under other conversions the text passes unchanged.
    if (const auto* text = std::get_if<CString>(&argument.value))
        return placeholder.conversion == 's' ? text->left(placeholder.precision) : *text;

    const auto* whole = std::get_if<long long>(&argument.value);
    const double real = whole ? static_cast<double>(*whole) : std::get<double>(argument.value);
    // This comes before the conversion to an integer, which has no value for infinity or NaN.
    if (!std::isfinite(real))
        return QStringLiteral("-");
    const long long integer = whole ? *whole : truncateToInt(real);
    switch (placeholder.conversion) {
    case 'c':
        return CString(QChar(static_cast<char16_t>(integer)));
    case 'x':
        return CString::number(static_cast<unsigned>(integer), 16);
    case 'X':
        return CString::number(static_cast<unsigned>(integer), 16).toUpper();
    case 'd':
    case 'i':
    case 'u':
        return CString::number(integer);
    // "%s" with a number also ends here and is written as by "%g": 12 as "12", but 1234567 as
    // "1.23457e+06".
    default:
        return realText(real, placeholder);
    }
}

CString padded(CString text, const Placeholder& placeholder)
{
    // The plus sign goes in before the width is measured, since it counts towards it: "%+06.1f"
    // turns 2.5 into "+2.5" and then, with zeros behind the sign, into "+002.5".
    if (placeholder.flags.contains(u'+') && !text.startsWith(u'-'))
        text.prepend(u'+');
    if (text.size() >= placeholder.width)
        return text;
    // Left alignment wins over zero filling when both flags are given.
    if (placeholder.flags.contains(u'-'))
        return text.leftJustified(placeholder.width);
    if (!placeholder.flags.contains(u'0'))
        return text.rightJustified(placeholder.width);
    const bool hasSign = text.startsWith(u'-') || text.startsWith(u'+');
    return text.insert(hasSign ? 1 : 0, CString(placeholder.width - text.size(), u'0'));
}

} // namespace

CString formatArguments(QStringView pattern, std::initializer_list<FmtPar> arguments, Placeholders placeholders)
{
    CString result;
    std::size_t next = 0;
    qsizetype done = 0;
    // `done` is where the text not yet copied begins; each pass moves it behind the percent sign
    // or placeholder just handled.
    for (qsizetype at = pattern.indexOf(u'%'); at >= 0; at = pattern.indexOf(u'%', done)) {
        QStringView literal = pattern.sliced(done, at - done);
        const std::optional<Placeholder> placeholder = readPlaceholder(pattern, at + 1);
        if (!placeholder) {
            result.append(literal).append(u'%');
            // "%%" gives one percent sign, and so does one that starts no placeholder, as in "5%
            // of".
            done = pattern.sliced(at).startsWith(u"%%") ? at + 2 : at + 1;
            continue;
        }
        if (placeholders == Placeholders::AlsoNumbered && literal.size() >= 2 && literal.endsWith(u'!')) {
            // The number is a single digit from 1 to 9, and later placeholders count on from it:
            // "2!%s %s" writes the second and third arguments. Before any other character, or 0,
            // the exclamation mark remains text.
            if (const int number = literal[literal.size() - 2].digitValue(); number >= 1) {
                next = static_cast<std::size_t>(number - 1);
                literal.chop(2);
            }
        }
        result.append(literal);
        // A placeholder without an argument left writes nothing; surplus arguments are ignored.
        if (next < arguments.size())
            result.append(padded(argumentText(arguments.begin()[next++], *placeholder), *placeholder));
        done = placeholder->end;
    }
    return result.append(pattern.sliced(done));
}
