#pragma once

#include "pendrix/Text.h"

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <variant>

/// One argument of a formatted text. It is converted to what its placeholder asks for.
struct FmtPar
{
    FmtPar() = default;
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FmtPar(T number) : value(static_cast<long long>(number)) {}
    FmtPar(double number) : value(number) {}
    FmtPar(CString text) : value(std::move(text)) {}
    FmtPar(const char* text) : value(CString::fromUtf8(text)) {}
    FmtPar(QChar letter) : value(CString(letter)) {}
    FmtPar(char letter) : value(CString(QLatin1Char(letter))) {}

    std::variant<CString, long long, double> value;
};

enum class Placeholders { Plain, AlsoNumbered };
CString formatArguments(QStringView pattern, std::initializer_list<FmtPar> arguments, Placeholders placeholders);

/// printf-style formatting that ignores the locale. A number that is not finite is written as "-".
template <typename... Args>
CString Format(const CString& pattern, const Args&... arguments)
{
    return formatArguments(pattern, {FmtPar(arguments)...}, Placeholders::Plain);
}

/// As Format, and a placeholder may name its argument: "2!%s".
template <typename... Args>
CString FormatText(const CString& pattern, const Args&... arguments)
{
    return formatArguments(pattern, {FmtPar(arguments)...}, Placeholders::AlsoNumbered);
}
