#pragma once

#include "framework/Controls.h"
#include "koravel/HtWert.h"
#include "koravel/HtZahlText.h"
#include "ombrell/MatTypen.h"
#include "ui/pages/FhkPage.h"
#include "ui/pages/raum/RaumSpalten.h"
#include "ui/pages/raum/RaumZeile.h"

#include <array>
#include <cstdint>
#include <optional>

class CElexFKHRaum;
class Raum;

/// A room's load summary, and a grid of its components with their circuit zones.
class CPageRaumFHK : public CFhkGridPage
{
public:
    CPageRaumFHK();

    void Create(QWidget* parent) override;
    void OnShowWindow(bool show) override;
    void OnSelectElement(const CHtElementRef& ref) override;
    CProElement* OnGetCurrentElement() override;

    // What the columns work with

    /// Null while the page is not bound.
    Raum* getRaum() const { return m_pRaum; }
    bool istKuehlfall() const { return m_bKuehlfall; }
    bool zeigtAnschluesse() const { return m_bDetailAnbindungen; }
    /// The zones of the marked rows, each once; none unless several rows are marked.
    std::vector<CKreisZone*> getMarkierteZonen();
    bool sindMehrereZeilenMarkiert() const { return m_grid.GetSelectedRows().count() > 1; }
    /// Where a menu of the current cell belongs.
    QPoint getMenuePosition() const;
    /// Ends every change: brings the results up to date, marks the project and reloads.
    void zeigeAenderung();

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(KeyMessage& message) override;

private:
    // Binding and load summary
    void binde();
    void ladeBilanz();
    void ladeRaumthermostat();
    void tauscheRaumTemperatur(CDataExchange& dx);
    /// Takes the controls in; the new value when that has changed the number of the text.
    std::optional<double> leseGeaenderteLeistung(const CHtZahlText& text);
    void setzeLastManuell(double last);
    void verteileUndZeige();
    void OnKillFocusBereinigteLast();
    void OnKillFocusSollLeistung();
    void OnLastEingabe();
    void OnRaumthermostatGewaehlt();
    void OnGlobaleEinstellung();
    void OnRaumMasse();

    // Rows and columns
    const std::vector<sFoundElement>& getZeilen();
    /// Null for a row that does not exist.
    CProElement* ElementAt(int nRow);
    std::optional<RaumZeile> zeileAn(int nRow);
    std::optional<RaumZeile> aktuelleZeile() { return zeileAn(m_grid.GetCurrentRow()); }
    std::vector<CProElement*> getMarkierteElemente();
    void richteSpaltenEin();
    void zeigeErgebnisse(int nRow);
    /// Also for a greyed cell: that is the way to a system for the other case, and to the spread of a branched circuit.
    void oeffneZellauswahl(int nRow, int nCol);
    void OnGridGetValue(ZestorGridNotify& anfrage);
    void OnCellTip(ZestorGridNotify& anfrage);
    void OnGridCellButton(ZestorGridNotify& anfrage);
    void OnGridRowChange(ZestorGridNotify& anfrage);
    void OnGridDeleteRows(ZestorGridNotify& anfrage);
    void OnAnsichtsoptionen();

    // Commands
    void OnGridRightClick(ZestorGridNotify& anfrage);
    void zeigeKontextmenue(int nRow, std::optional<QPoint> position);
    bool pruefeSysteme();
    void OnAuswahl();
    void waehleRaumTemperatur();
    void OnOptimieren();
    bool hatKreiszonen() const;
    void OnGeheZuAnschluss();
    bool kannZuAnschlussGehen();
    void OnFlaechenanteile();
    bool hatFlaechenanteile();
    void OnUebergangsmaterial();
    bool hatUebergangsmaterial();

    // Commands of the drawing
    MessageMap cadBefehle();
    void OnKreiseZeichnen();
    bool kannKreiseZeichnen();
    void OnKreiseHolen();
    void OnVerteilerZeichnen();
    bool kannVerteilerZeichnen();
    void OnBeschriften();
    void OnCadElementeLoeschen();
    bool OnUpdateCadElementeLoeschen();
    void OnMassAusCad();
    /// The command that takes the current column's value from the drawing, or 0.
    int getMassBefehl() const;
    void OnAlterCadAbgleich();
    /// What the older update exchanges of the component in whose block the first marked row stands.
    std::vector<CProElement*> getElementeFuerAbgleich(const RaumZeile& erste);

    Raum* m_pRaum = nullptr;
    CElexFKHRaum* m_pRaumDaten = nullptr;

    std::vector<sFoundElement> m_zeilen;
    /// The state of the tree that the rows were built for; none after a load or a change of the view options.
    std::optional<std::uint64_t> m_zeilenStand;

    bool m_bDetailAnbindungen = false;
    std::array<bool, RaumSpalte::AnzahlErgebnisse> m_bErgebnisspalte{true, true, true, true, true, true};
    bool m_bRaumNummer = false;

    CHtZahlText m_txtBereinigteLast;
    CHtZahlText m_txtSollLeistung;
    CHtWert m_raumTemperatur{WertArt::Temperatur};
    CComboBox<MatRecord> m_cbRaumthermostat;
};
