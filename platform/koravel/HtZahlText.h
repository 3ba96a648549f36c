#pragma once

#include "pendrix/Text.h"

/// A number kept as the text the user typed. The text may name a project variable ("R1", "T02").
class CHtZahlText
{
public:
    CHtZahlText() = default;
    explicit CHtZahlText(const CString& text) { assign(text); }

    /// Takes the text without the blanks around it.
    void assign(const CString& text) { m_text = text.trimmed(); }
    /// With the given decimals, or else with as many as the number needs (at most six).
    void setZahl(double wert, int nachkommastellen = -1);
    const CString& getText() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool isVariable() const;

    /// The variable's value, or the number the text begins with (decimal comma or point), or 0.
    double toDouble() const;
    int toInt() const;
    /// Rewrites a number as setZahl would; keeps a variable; empties anything else.
    void normalisiere(int nachkommastellen = -1);
    /// Whether the text is a number, or a variable of the table `art`, within the bounds. An empty text counts as 0.
    bool pruefeBereich(char art, double min, double max) const;

    bool operator==(const CHtZahlText&) const = default;

private:
    CString m_text;
};
