#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <array>
#include <vector>

class CBauteilElementFHK;

/// What lies on the other side of a heated surface.
namespace DaemmFall {
inline constexpr int Keiner = 0; ///< No case of its own: the table's fallback group.
inline constexpr int Gleichartig = 1;
inline constexpr int NichtGleichartig = 2;
inline constexpr int Unbeheizt = 3;
inline constexpr int Aussenluft = 4;
inline constexpr int Erdreich = 5;

inline constexpr std::array<int, 5> Alle = {Gleichartig, NichtGleichartig, Unbeheizt, Aussenluft, Erdreich};
} // namespace DaemmFall

/// One way to insulate a system. Resistances in m²K/W; the pairs are indexed false heating, true cooling.
struct CDaemmungOption
{
    std::vector<MatRecord> records;
    CString text;
    double widerstand = 0;             ///< R_λ,ins
    std::array<double, 2> nachUnten{}; ///< From the pipes to the air on the other side.
    std::array<double, 2> nachOben{};  ///< From the pipes to the room; known only for a layered build-up.
};

using CDaemmungGruppe = std::vector<CDaemmungOption>;

/// The insulation options of a build-up element, by insulation case.
///
/// A query for an index beyond a case's options is answered by the first option of the fallback group, if any.
class CDaemmungTabelle
{
public:
    /// Reads the options from the element's layers or, without layers, from the catalogue. False when there are none.
    bool einlesen(CBauteilElementFHK& bauteil);
    /// Reads one case from the record `key` of a table "DaemmungTabelle" and answers its number of options.
    int leseDaemmFall(int daemmFall, const CString& key, const CMatTable* tabelle);

    /// Recomputes the resistances of every option from the element's layers.
    void berechneOptionen(CBauteilElementFHK& bauteil);
    bool berechneOption(CBauteilElementFHK& bauteil, int daemmFall, int index);

    bool hatOptionen() const { return m_hatOptionen; }
    /// For `DaemmFall::Keiner`, the number of options of all five cases.
    int getAnzahl(int daemmFall) const;
    /// The highest index that may be chosen; 0 for a case without options, which takes the fallback.
    int getLetzteOption(int daemmFall) const;

    /// Null when there is none.
    const CDaemmungOption* getOption(int daemmFall, int index) const;
    CString getOptionText(int daemmFall, int index) const;
    /// The resistance of the insulation.
    double getOptionWert(int daemmFall, int index) const;
    /// The resistance from the pipes to the other side.
    double getOptionWertA(int daemmFall, int index, bool kuehlfall) const;
    /// The resistance from the pipes to the room.
    double getOptionWertB(int daemmFall, int index, bool kuehlfall) const;

private:
    int leseAusSchichten(CBauteilElementFHK& bauteil);

    std::array<CDaemmungGruppe, DaemmFall::Alle.size() + 1> m_gruppen;
    bool m_hatOptionen = false;
};
