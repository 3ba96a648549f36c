#pragma once

#include "koravel/elements/HostElement.h"

#include <optional>

/// Named values that a project refers to by the table's designation and an index from 1: "R01", "T2".
class CVarTabelle : public CHostElement
{
public:
    /// One more than the highest index.
    static constexpr int kAnzahl = 100;

    CVarTabelle() : CHostElement(ElementTyp::VarTabelle) {}

    /// Empty, and 0, for an entry that is not in use.
    CString getVarName(int index) const;
    double getVarValue(int index) const;
    /// An index out of range changes nothing.
    void setVarName(int index, const CString& name);
    void setVarValue(int index, double wert);
    /// The text that refers to an entry.
    CString getVerweis(int index) const;

    /// The value that a text like "R1" refers to in the open project; nothing for any other text.
    static std::optional<double> resolve(const CString& verweis);

protected:
    void felder(CProAttBase& io) override;

private:
    struct Eintrag
    {
        CString name;
        double wert = 0;
    };

    const Eintrag* find(int index) const;
    Eintrag* reserve(int index);

    std::vector<Eintrag> m_eintraege; ///< from index 1
};
