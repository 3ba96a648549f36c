#pragma once

// A grid's columns as one table that says, for each, what it shows and what an entry does:
//
//     constexpr Spalte<Zeile> kSpalten[] = {
//         {"Raum",        Text{},       14, 0, &zeigeName},
//         {"Fläche\nm²",  Zahl{"%.2f"},  5, 0, &zeigeFlaeche, &setzeFlaeche},
//     };
//
// `Zeile` is whatever the page's functions need to know of a row: its elements, the design case, the page itself.

#include "zestor/ZestorGrid.h"

#include <functional>
#include <optional>
#include <span>
#include <type_traits>

struct Text
{
};
struct Zahl
{
    const char* format = "%.2f";
};
struct Ganzzahl
{
};
struct Haken
{
};

struct SpaltenArt
{
    constexpr SpaltenArt(Text) : typ(ColumnType::Text) {}
    constexpr SpaltenArt(Zahl zahl) : typ(ColumnType::Number), format(zahl.format) {}
    constexpr SpaltenArt(Ganzzahl) : typ(ColumnType::WholeNumber) {}
    constexpr SpaltenArt(Haken) : typ(ColumnType::CheckBox) {}

    ColumnType typ;
    const char* format = nullptr;
};

/// What a cell shows, and how. A plain value converts to a cell in the state that its column gives it.
struct Zelle
{
    enum class Zustand { WieSpalte, Inaktiv, NurLesen, Editierbar };

    Zelle() = default;
    template <class Wert>
    requires std::is_constructible_v<CellValue, Wert> Zelle(Wert inhalt) : wert(std::move(inhalt)) {}

    /// Greyed, with neither entry nor chooser.
    Zelle inaktiv(bool wenn = true) const { return wenn ? mit(Zustand::Inaktiv) : *this; }
    /// Chosen, not typed; inactive when the condition fails.
    Zelle nurLesen(bool wenn = true) const { return mit(wenn ? Zustand::NurLesen : Zustand::Inaktiv); }
    /// Inactive when the condition fails.
    Zelle editierbar(bool wenn = true) const { return mit(wenn ? Zustand::Editierbar : Zustand::Inaktiv); }
    /// Marks a value that the user has fixed.
    Zelle vorgegeben(bool wenn = true) const { return mitFlags(wenn ? GridFlag::UserFixed : 0); }
    Zelle mitFlags(unsigned weitere) const;
    /// See GridColor.
    Zelle mitFarbe(int index) const;
    /// Indents the cell's row.
    Zelle inEbene(int tiefe) const;
    Zelle mit(Zustand neuerZustand) const;

    CellValue wert;
    Zustand zustand = Zustand::WieSpalte;
    unsigned flags = 0;
    int farbe = GridColor::Normal;
    int ebene = 0;
};

template <class Zeile>
struct Spalte
{
    const char* titel; ///< translated before use
    SpaltenArt art;
    int breite; ///< in characters, at least
    unsigned flags;
    Zelle (*zeige)(const Zeile&);
    /// Takes an entry over, or answers false. A column without it takes no typing.
    bool (*setze)(const Zeile&, const CellValue&) = nullptr;
    /// Opens the chooser. A column with it has the cell button.
    void (*waehle)(const Zeile&) = nullptr;
    CString (*tipp)(const Zeile&) = nullptr;
};

/// Answers a value request with the cell's value and state.
void zeigeZelle(CZestorGrid& grid, ZestorGridNotify& anfrage, const Zelle& zelle);
void fuegeSpalteHinzu(CZestorGrid& grid, const char* titel, SpaltenArt art, int breite, unsigned flags);

/// Replaces the grid's columns by those of the table.
template <class Tabelle>
void richteSpaltenEin(CZestorGrid& grid, const Tabelle& spalten)
{
    grid.DeleteAllColumns();
    for (const auto& spalte : spalten)
        fuegeSpalteHinzu(grid, spalte.titel, spalte.art, spalte.breite,
                         spalte.flags | (spalte.setze ? 0 : GridFlag::NoTyping) |
                             (spalte.waehle ? GridFlag::Chooser : 0));
}

/// The message-map lines that serve the grid from the table, which must outlive the page: values, entries, choosers
/// and tooltips. `zeileAn(row)` gives a std::optional<Zeile>, empty beyond the last row. `nachEingabe` runs after each
/// accepted entry. To treat one of these notifications differently, put a line of your own in front.
template <class Tabelle, class ZeileAn, class Zeile = typename std::invoke_result_t<ZeileAn, int>::value_type>
MessageMap spaltenHandler(CZestorGrid& grid, const Tabelle& tabelle, ZeileAn zeileAn,
                          std::type_identity_t<std::function<void(const Zeile&)>> nachEingabe = {})
{
    const auto fuerZelle = [spalten = std::span<const Spalte<Zeile>>(tabelle), zeileAn](auto aktion) {
        return [=](ZestorGridNotify& anfrage) {
            if (anfrage.nRow < 0 || anfrage.nCol < 0 || anfrage.nCol >= std::ssize(spalten))
                return;
            if (const std::optional<Zeile> zeile = zeileAn(anfrage.nRow))
                aktion(spalten[anfrage.nCol], *zeile, anfrage);
        };
    };
    const auto zeige = [&grid](const Spalte<Zeile>& spalte, const Zeile& zeile, ZestorGridNotify& anfrage) {
        zeigeZelle(grid, anfrage, spalte.zeige ? spalte.zeige(zeile) : Zelle());
    };
    const auto setze = [nachEingabe](const Spalte<Zeile>& spalte, const Zeile& zeile, ZestorGridNotify& anfrage) {
        anfrage.bOk = spalte.setze && spalte.setze(zeile, anfrage.value);
        if (anfrage.bOk && nachEingabe)
            nachEingabe(zeile);
    };
    const auto waehle = [](const Spalte<Zeile>& spalte, const Zeile& zeile, ZestorGridNotify& anfrage) {
        anfrage.bOk = spalte.waehle && spalte.zeige(zeile).zustand != Zelle::Zustand::Inaktiv;
        if (anfrage.bOk)
            spalte.waehle(zeile);
    };
    const auto tipp = [](const Spalte<Zeile>& spalte, const Zeile& zeile, ZestorGridNotify& anfrage) {
        if (spalte.tipp)
            anfrage.value = spalte.tipp(zeile);
    };
    return {
        onGrid(ZGN_GETVALUE, fuerZelle(zeige)),
        onGrid(ZGN_SETVALUE, fuerZelle(setze)),
        onGrid({ZGN_CELLBUTTON, ZGN_DBLCLK}, fuerZelle(waehle)),
        onGrid(ZGN_CELLTIP, fuerZelle(tipp)),
    };
}
