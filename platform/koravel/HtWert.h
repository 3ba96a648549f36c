#pragma once

#include "pendrix/Text.h"

/// What a CHtWert measures. It is kept and shown in °C, m and m².
enum class WertArt { Zahl, Temperatur, Laenge, Flaeche };

/// A value as the user enters it: a number, or for a temperature a project variable such as "T01".
class CHtWert
{
public:
    CHtWert() = default;
    explicit CHtWert(WertArt art, double wert = 0) : m_art(art), m_wert(wert) {}

    WertArt getArt() const { return m_art; }
    double getValue() const;
    void setValue(double wert);
    /// The variable's designation, or the number with the decimals usual for its kind.
    CString getText() const;
    /// False, and no change, for a text that is neither a number nor a variable. An empty text is 0.
    bool setText(const CString& text);
    CString getEinheitText() const;

    double plus(double wert) const { return getValue() + wert; }
    double minus(double wert) const { return getValue() - wert; }
    bool istKleiner(double grenze) const { return getValue() < grenze && weichtAbVon(grenze); }
    bool istGroesser(double grenze) const { return getValue() > grenze && weichtAbVon(grenze); }
    /// Whether the numbers differ by more than rounding noise.
    bool weichtAbVon(double wert) const;
    /// The same, and also true when only one of the two is a variable.
    bool istUngleich(const CHtWert& other) const;

private:
    friend class CProAttBase;

    WertArt m_art = WertArt::Zahl;
    double m_wert = 0;
    CString m_variable;
};
