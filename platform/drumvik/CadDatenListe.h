#pragma once

#include "drumvik/Cad.h"

#include <algorithm>

/// The application whose extended data link a drawing object with its label.
inline QString cadXDatenFilter()
{
    return "TAVRIN";
}

/// Holds the data list of one drawing object and releases it.
class CCadDatenListe
{
public:
    explicit CCadDatenListe(const CadObjekt& objekt) : m_liste(cadObjektDatenLesen(objekt, cadXDatenFilter())) {}

    /// False when the object's data could not be read; nothing else may be called then.
    explicit operator bool() const { return m_liste != nullptr; }
    const CadListe& getListe() const { return *m_liste; }

    /// Makes the first entry with the code the current one.
    bool cadXDatenFinden(int code)
    {
        m_aktuell = std::ranges::find(*m_liste, code, &CadDatum::code) - m_liste->begin();
        return m_aktuell < m_liste->size();
    }
    const QString& getText() const { return m_liste->at(m_aktuell).text; }
    void cadXDatenAendern(const QString& text) { m_liste->at(m_aktuell).text = text; }

    void cadXDatenSetzen(int code, const QString& text) { m_liste->push_back({code, text}); }
    void cadXDatenCodeAnhaengen(int code, int wert) { cadXDatenSetzen(code, QString::number(wert)); }

private:
    struct Freigeben
    {
        void operator()(CadListe* liste) const { cadListeFreigeben(liste); }
    };

    std::unique_ptr<CadListe, Freigeben> m_liste;
    std::size_t m_aktuell = 0;
};
