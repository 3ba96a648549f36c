/*
 * Turns typed text into numbers and back. A project variable is tried before a plain number, so
 * conversion, normalising and range checks agree on what the text means.
 */
#include "koravel/HtZahlText.h"

#include "koravel/elements/VarTabelle.h"
#include "pendrix/Format.h"

void CHtZahlText::setZahl(double wert, int nachkommastellen)
{
    if (nachkommastellen >= 0) {
        // The inner call builds the format itself: 2 gives "%.2f".
        m_text = Format(Format("%%.%df", nachkommastellen), wert);
        return;
    }
    m_text = Format("%.6f", wert);
    // 2.5 shrinks from "2.500000" to "2.5", and 3 to "3." and then "3".
    while (m_text.endsWith('0'))
        m_text.chop(1);
    if (m_text.endsWith('.'))
        m_text.chop(1);
}

bool CHtZahlText::isVariable() const
{
    return CVarTabelle::resolve(m_text).has_value();
}

double CHtZahlText::toDouble() const
{
    if (const std::optional<double> variable = CVarTabelle::resolve(m_text))
        return *variable;
    return ::toDouble(CString(m_text).replace(',', '.'));
}

int CHtZahlText::toInt() const
{
    return truncateToInt(toDouble());
}

void CHtZahlText::normalisiere(int nachkommastellen)
{
    if (isVariable())
        m_text = m_text.toUpper();
    else if (const std::optional<double> number = parseNumber(m_text))
        setZahl(*number, nachkommastellen);
    else
        m_text.clear();
}

bool CHtZahlText::pruefeBereich(char art, double min, double max) const
{
    // "T01" fits table 'T', but "R1" is refused there because it is no number either.
    const bool isOwnVariable = isVariable() && m_text.startsWith(QLatin1Char(art), Qt::CaseInsensitive);
    if (!isEmpty() && !isOwnVariable && !parseNumber(m_text))
        return false;
    const double wert = toDouble();
    return wert >= min && wert <= max;
}
