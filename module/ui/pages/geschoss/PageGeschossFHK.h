#pragma once

#include "ui/pages/FhkPage.h"
#include "ui/pages/geschoss/GeschossSpalten.h"

class Geschoss;

/// The rooms of a storey or a flat, one to a row. While quick design is on, an entry in a row designs its room anew;
/// otherwise the grid is only an overview.
class CPageGeschossFHK : public CFhkGridPage
{
public:
    CPageGeschossFHK();

    void Create(QWidget* parent) override;
    void ResolveElement() override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(KeyMessage& message) override;

private:
    // Rows and cells
    void baueZeilen(const CProElement* element);
    std::optional<GeschossZeile> zeileAn(int row) const;
    void zeigeHoehen(CDataExchange& dx);
    void zeigeErgebnisse(CProElement* raum = nullptr);
    void uebernehmeAenderung(const GeschossZeile& zeile);
    void OnGridGetValue(ZestorGridNotify& anfrage);
    void OnGridRowChange(ZestorGridNotify& anfrage);

    bool istSchnellauslegung() const;
    /// In a project with flats, rooms are entered on their flat's page.
    bool istGeschossMitWohnungen() const { return m_pGeschoss && m_bMitWohnungen; }
    bool istBearbeitbar() const { return istSchnellauslegung() && !istGeschossMitWohnungen(); }
    /// Whether a cell of one of these columns has the focus and may be changed.
    bool stehtInSpalte(std::initializer_list<int> spalten) const;

    // The current cell
    void OnAuswahl();
    void OnGridAuswahl(ZestorGridNotify& anfrage);
    void OnMassAusCad();
    bool hatAuswahl() const;
    bool nimmtLaenge() const;
    bool nimmtFlaeche() const;

    // Rooms
    void OnGridRightClick(ZestorGridNotify& anfrage);
    void OnGridDeleteRows(ZestorGridNotify& anfrage);
    void OnRaumHinzufuegen();

    // The whole storey or flat
    void alleNeuAuslegen();
    void OnSchnellauslegung();
    void OnElementDialog();
    void OnOptimieren();
    void OnAlterCadAbgleich();
    bool enthaelt(int typ) const;

    Geschoss* m_pGeschoss = nullptr; ///< The page's element, when that is a storey.
    bool m_bMitWohnungen = false;
    std::vector<RaumHlpStruct> m_zeilen;
};
