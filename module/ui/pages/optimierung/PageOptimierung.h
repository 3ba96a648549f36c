#pragma once

#include "circuits/editing/Optimierung.h"
#include "ui/Spalten.h"
#include "ui/pages/FhkPage.h"
#include "ui/pages/optimierung/OptimierungRowElem.h"

/// "Optimierung": the circuits of all rooms below an element beside their limits. A change in a marked row goes to all
/// marked rows.
class CPageOptimierung : public CFhkGridPage
{
public:
    /// A row as its cells see it. It holds until the page reloads.
    struct Zeile
    {
        CPageOptimierung& seite;
        COptimierungRowElem& werte;
        bool kuehlfall;
        bool bereichAnzeigen;
    };

    CPageOptimierung();

    void Create(QWidget* parent) override;
    void ResolveElement() override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    using Zeilen = std::vector<COptimierungRowElem>;

    static std::span<const Spalte<Zeile>> spalten();
    void baueZeilen();
    std::optional<Zeile> zeileAn(int row);
    Zeilen markierteZeilen() const;
    /// The rows that a change in this one goes to.
    Zeilen zieleVon(const COptimierungRowElem& zeile) const;
    void zeigeAenderung();
    void uebernehmeAenderung();

    // Entries and choices
    static bool setzeMarkierung(const Zeile& zeile, const CellValue& wert);
    static bool setzeRaumtemperatur(const Zeile& zeile, const CellValue& wert);
    static bool setzeBelag(const Zeile& zeile, const CellValue& wert);
    static bool setzeSpreizung(const Zeile& zeile, const CellValue& wert);
    static void waehleRaumtemperatur(const Zeile& zeile);
    static void waehleBelag(const Zeile& zeile);
    static void waehleSystem(const Zeile& zeile);
    static void waehleAbstand(const Zeile& zeile);

    void OnGridHeaderClick(ZestorGridNotify& anfrage);
    void OnKillFocusVorlauf();
    void OnBereichAnzeigen();
    void optimiereMarkierte(OptimierungsModus modus);
    void OnOptimieren();
    void OnZeigeRaum();

    Zeilen m_zeilen;
    int m_elementId = 0;      ///< What the rows were built for; their marks outlast a reload of the same element.
    CString m_vorlaufAnzeige; ///< The flow temperature as it was last shown.
    bool m_bBereichAnzeigen = false;
};
