/*
 * Moves values between objects and the fields of a record, with one exchange per type for both
 * directions. A null m_target means reading, which advances m_position; otherwise fields are
 * appended. Most types pass through the double or text version, so those two decide how a missing
 * or mismatched field is treated.
 */
#include "koravel/ProAttBase.h"

#include "koravel/HtArtikelRef.h"
#include "koravel/HtWert.h"
#include "koravel/HtZahlText.h"
#include "ombrell/Katalog.h"
#include "ombrell/MatArtikelListe.h"

#include <QLocale>

#include <algorithm>
#include <limits>

void CProAttBase::exchange(double& value)
{
    if (m_target) {
        m_target->emplace_back(value);
    } else if (!atEnd()) {
        // The position advances even if the text is no number, which keeps later fields aligned;
        // the preset value then stays.
        const ProFeld& field = (*m_fields)[m_position++];
        const double* number = std::get_if<double>(&field);
        value = number ? *number : parseNumber(std::get<CString>(field)).value_or(value);
    }
}

void CProAttBase::exchange(CString& value)
{
    if (m_target) {
        m_target->emplace_back(value);
    } else if (!atEnd()) {
        const ProFeld& field = (*m_fields)[m_position++];
        const CString* text = std::get_if<CString>(&field);
        // The shortest form that still reads back as the same number.
        value = text ? *text : CString::number(std::get<double>(field), 'g', QLocale::FloatingPointShortest);
    }
}

void CProAttBase::exchange(float& value)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    double number = value;
    exchange(number);
    // Converting a double beyond the float range is undefined, hence the clamp first.
    value = static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

void CProAttBase::exchange(int& value)
{
    double number = value;
    exchange(number);
    value = truncateToInt(number);
}

void CProAttBase::exchange(unsigned& value)
{
    constexpr double kLargest = std::numeric_limits<unsigned>::max();
    double number = value;
    exchange(number);
    // Negative numbers and NaN fail the comparison and become 0; larger ones stop at the highest
    // unsigned.
    value = number > 0 ? static_cast<unsigned>(std::min(number, kLargest)) : 0;
}

void CProAttBase::exchange(bool& value)
{
    double number = value ? 1 : 0;
    exchange(number);
    value = number != 0;
}

void CProAttBase::exchange(Platzhalter& platzhalter)
{
    // Each pass works on a temporary, so writing adds an empty text and reading skips a field.
    for (int i = 0; i < platzhalter.anzahl; ++i)
        pass(CString());
}

// One field: the number, or the variable that stands for it.
void CProAttBase::exchange(CHtWert& value)
{
    // When reading, looks at the field's type without consuming it: a text stands for a variable,
    // a number for the value.
    const bool isText =
        m_target ? !value.m_variable.isEmpty() : !atEnd() && std::holds_alternative<CString>((*m_fields)[m_position]);
    if (!isText) {
        // A number that was read replaces the variable, but at the record's end the preset
        // variable stays.
        if (!m_target && !atEnd())
            value.m_variable.clear();
        exchange(value.m_wert);
        return;
    }
    exchange(value.m_variable);
    if (const std::optional<double> number = parseNumber(value.m_variable))
        value.setValue(*number);
}

void CProAttBase::exchange(CHtZahlText& value)
{
    CString text = value.getText();
    exchange(text);
    value.assign(text);
}

void CProAttBase::exchange(AlsArtikel& artikel)
{
    CString key = matGetRecordKey(artikel.record);
    exchange(key);
    // At the record's end the key is still that of the preset record, so that record is looked up
    // again.
    if (isReading())
        artikel.record = matRestoreRecord(key);
}

void CProAttBase::exchange(CHtArtikelRef& artikel)
{
    (*this)(AlsArtikel{artikel.record}, artikel.text);
}

void CProAttBase::exchange(CMatTable*& table)
{
    CString key = matGetDataSetKey(table);
    exchange(key);
    if (isReading())
        table = matRestoreTable(key);
}

void CProAttBase::exchange(CMatArtikelListe& liste)
{
    (*this)(liste.m_quellSatz, liste.m_tabelle, AlsArtikel{liste.m_erstelltFuer}, liste.m_anschluesse, liste.m_leistung,
            liste.m_vonHand);
    // The list is rebuilt from a copy, because io.list needs a vector whose items it can fill in
    // place.
    std::vector<MatEintrag> eintraege(liste.begin(), liste.end());
    list(eintraege, [this](MatEintrag& eintrag) { (*this)(AlsArtikel{eintrag.record}, eintrag.menge, eintrag.flags); });
    if (!isReading())
        return;
    liste.removeAll();
    for (const MatEintrag& eintrag : eintraege)
        liste.add(eintrag.record, eintrag.menge, eintrag.flags);
}
