/*
 * Holds an entered quantity as a number and, optionally, the designation of a project variable.
 * While a variable is set, getValue looks it up on each call, so edits to the variable take effect
 * without touching the value; m_wert then serves as the fallback when the lookup fails.
 */
#include "koravel/HtWert.h"

#include "koravel/elements/VarTabelle.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <cmath>

double CHtWert::getValue() const
{
    return m_variable.isEmpty() ? m_wert : CVarTabelle::resolve(m_variable).value_or(m_wert);
}

void CHtWert::setValue(double wert)
{
    m_wert = wert;
    m_variable.clear();
}

CString CHtWert::getText() const
{
    if (!m_variable.isEmpty())
        return m_variable;
    // Enough decimals that a value which is shown and taken back stays what it was.
    constexpr int kMostDecimals = 4;
    const int fewestDecimals = m_art == WertArt::Temperatur ? 1 : 2;
    CString text = Format("%.4f", m_wert);
    // Drops zeros down to the usual decimals: 20 becomes "20.0" as a temperature and "20.00" as a
    // length, while 2.125 stays "2.125".
    for (int decimals = kMostDecimals; decimals > fewestDecimals && text.endsWith('0'); --decimals)
        text.chop(1);
    return text;
}

bool CHtWert::setText(const CString& text)
{
    const CString entry = text.trimmed().toUpper();
    if (const std::optional<double> number = entry.isEmpty() ? 0.0 : parseNumber(entry)) {
        setValue(*number);
        return true;
    }
    const bool mayBeVariable = m_art == WertArt::Temperatur && entry.startsWith('T');
    const std::optional<double> variable = mayBeVariable ? CVarTabelle::resolve(entry) : std::nullopt;
    if (!variable)
        return false;
    // Keeps the variable's present number as the fallback for getValue.
    m_wert = *variable;
    m_variable = entry;
    return true;
}

CString CHtWert::getEinheitText() const
{
    switch (m_art) {
    case WertArt::Temperatur:
        return "°C"_tr;
    case WertArt::Laenge:
        return "@Meter@m"_tr;
    case WertArt::Flaeche:
        return "m²"_tr;
    case WertArt::Zahl:
        break;
    }
    return {};
}

bool CHtWert::weichtAbVon(double wert) const
{
    constexpr double kNoise = 1e-9;
    // Written as a negation so that a NaN, for which each comparison is false, counts as
    // different.
    return !(std::abs(getValue() - wert) < kNoise);
}

bool CHtWert::istUngleich(const CHtWert& other) const
{
    return m_variable != other.m_variable || weichtAbVon(other.getValue());
}
