/*
 * Keeps named numbers in a list that grows on demand and resolves texts such as "R01" to them.
 * Reading goes through find and never grows the list; writing goes through reserve, which does. An
 * entry's position is its index, so entries are not to be removed from the middle.
 */
#include "koravel/elements/VarTabelle.h"

#include "koravel/HtProjekt.h"
#include "pendrix/Format.h"

#include <algorithm>

const CVarTabelle::Eintrag* CVarTabelle::find(int index) const
{
    // Index 1 is slot 0; an index beyond the entries made so far gives null.
    return index >= 1 && index <= std::ssize(m_eintraege) ? &m_eintraege[index - 1] : nullptr;
}

CVarTabelle::Eintrag* CVarTabelle::reserve(int index)
{
    if (index < 1 || index >= kAnzahl)
        return nullptr;
    // The range is checked already, so a miss means the list is too short and resize can only
    // lengthen it. Writing index 5 to a list of 2 also creates 3 and 4, with no name and value 0.
    if (!find(index))
        m_eintraege.resize(index);
    return &m_eintraege[index - 1];
}

CString CVarTabelle::getVarName(int index) const
{
    return find(index) ? find(index)->name : CString();
}

double CVarTabelle::getVarValue(int index) const
{
    return find(index) ? find(index)->wert : 0;
}

void CVarTabelle::setVarName(int index, const CString& name)
{
    if (Eintrag* eintrag = reserve(index))
        eintrag->name = name;
}

void CVarTabelle::setVarValue(int index, double wert)
{
    if (Eintrag* eintrag = reserve(index))
        eintrag->wert = wert;
}

CString CVarTabelle::getVerweis(int index) const
{
    return Format("%s%02d", getKurzbezeichnung(), index);
}

std::optional<double> CVarTabelle::resolve(const CString& verweis)
{
    if (verweis.size() < 2 || !verweis.front().isLetter() || !getAktProjekt())
        return std::nullopt;
    const QStringView digits = QStringView(verweis).mid(1);
    if (!std::ranges::all_of(digits, [](QChar letter) { return letter.isDigit(); }))
        return std::nullopt;
    const CVarTabelle* tabelle = getAktProjekt()->getVarTabelle(verweis.front().toUpper());
    // "r1" and "R01" both reach entry 1. Index 0, or one past the end of the list, gives nothing
    // rather than 0.
    const Eintrag* eintrag = tabelle ? tabelle->find(toInt(digits)) : nullptr;
    return eintrag ? std::optional(eintrag->wert) : std::nullopt;
}

void CVarTabelle::felder(CProAttBase& io)
{
    io.list(m_eintraege, [&io](Eintrag& eintrag) { io(eintrag.name, eintrag.wert); });
}
