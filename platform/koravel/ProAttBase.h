#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <array>
#include <type_traits>
#include <variant>
#include <vector>

class CHtWert;
class CHtZahlText;
class CMatArtikelListe;
struct CHtArtikelRef;

/// One field of a stored record.
using ProFeld = std::variant<double, CString>;

/// Fields that a record keeps only for its layout: written as empty texts, skipped when read.
struct Platzhalter
{
    int anzahl = 1;
};

/// A catalogue record, stored by its key.
struct AlsArtikel
{
    MatRecord& record;
};

/// Reads or writes the fields of one record in order, so that one list serves both directions:
///
///     void CDaten::felder(CProAttBase io) { io(aktiv, flaeche, Platzhalter{}, AlsArtikel{thermostat}); }
///
///     felder(node->write("GD"));                      // saving
///     if (record.name == "GD") felder(record.read()); // loading
///
/// A read past the end keeps the preset value. A constant or a temporary is written, and skipped when read.
class CProAttBase
{
public:
    static CProAttBase reader(const std::vector<ProFeld>& felder) { return {&felder, nullptr}; }
    static CProAttBase writer(std::vector<ProFeld>& felder) { return {&felder, &felder}; }

    bool isReading() const { return m_target == nullptr; }
    /// The number of fields of the whole record.
    int getSubStringCount() const { return static_cast<int>(m_fields->size()); }
    bool atEnd() const { return m_position >= m_fields->size(); }

    template <typename... Fields>
    CProAttBase& operator()(Fields&&... fields)
    {
        (pass(std::forward<Fields>(fields)), ...);
        return *this;
    }

    /// A count, then `each(item)` for every item. Reading stops at the record's end, whatever the count says.
    template <typename T, typename Each>
    CProAttBase& list(std::vector<T>& items, Each each)
    {
        int count = static_cast<int>(items.size());
        exchange(count);
        if (!isReading()) {
            for (T& item : items)
                each(item);
            return *this;
        }
        items.clear();
        for (; count > 0 && !atEnd(); --count)
            each(items.emplace_back());
        return *this;
    }

private:
    CProAttBase(const std::vector<ProFeld>* fields, std::vector<ProFeld>* target) : m_fields(fields), m_target(target)
    {}

    template <typename T>
    void pass(T&& field)
    {
        if constexpr (std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>) {
            exchange(field);
        } else {
            std::remove_cvref_t<T> copy = field;
            exchange(copy);
        }
    }

    void exchange(double& value);
    void exchange(float& value);
    void exchange(int& value);
    void exchange(unsigned& value);
    void exchange(bool& value);
    void exchange(CString& value);
    void exchange(Platzhalter& platzhalter);
    void exchange(CHtWert& value);
    void exchange(CHtZahlText& value);
    void exchange(AlsArtikel& artikel);
    void exchange(CHtArtikelRef& artikel);
    void exchange(CMatTable*& table);
    void exchange(CMatArtikelListe& liste);

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void exchange(Enum& value)
    {
        int number = static_cast<int>(value);
        exchange(number);
        value = static_cast<Enum>(number);
    }

    template <typename T, std::size_t N>
    void exchange(std::array<T, N>& items)
    {
        for (T& item : items)
            exchange(item);
    }

    template <typename T>
    void exchange(std::vector<T>& items)
    {
        list(items, [this](T& item) { this->exchange(item); });
    }

    const std::vector<ProFeld>* m_fields;
    std::vector<ProFeld>* m_target;
    std::size_t m_position = 0;
};
