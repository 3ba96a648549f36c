#pragma once

#include "ui/SystemKaskade.h"
#include "ui/pages/FhkPage.h"

class CElexFKHProjekt;

/// "Systemvorauswahl": the systems that the project's rooms may use, and the project's design defaults.
class CPageProjektFHK : public CFhkPage
{
public:
    CPageProjektFHK();

    /// Shows the page in a dialog, for a user who needs a system that the project lacks.
    static void zeigeAlsDialog();

    void OnInitialUpdate() override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    // The choice from the catalogue, and the project's systems
    void OnBauteilArt();
    void OnSelchangeHersteller();
    void OnSelchangeSystemgruppe();
    void OnSelchangeSystem();
    void OnSelchangeRohr();
    void OnSelchangeSysteme();
    void OnSystemHinzufuegen();
    void OnSystemEntfernen();
    void OnSystemparameter();
    void OnEstrichZusatzmittel();
    void zeigeAuswahlDesFalls();
    /// Keeps the selection while its component exists.
    void fuelleSystemliste();
    void aktualisiereListenButtons();
    CBauteilElementFHK* getAktBauteil() const;

    // The design defaults
    void OnOptionGeaendert() { UpdatePage(true); }
    void OnKillFocusVorlauftemperatur();
    void OnVorlaufAuslegung();
    void OnGrenztemperaturen();
    void ladeFall();
    bool tauscheVorlauf(CDataExchange& dx, CElexFKHProjekt& daten) const;
    bool tauscheSpreizung(CDataExchange& dx, int control, double& spreizung, double min, double max) const;
    void aendereVorlauftemperatur(double neu) const;

    // Commands
    void OnGeheZuSystem();
    void OnEtiketten();
    void OnOptimieren();
    void OnWebImport();
    void OnAlterCadAbgleich();

    SystemKaskade m_auswahl;
    CListBox<int> m_lbSysteme; ///< carries the components' element ids
    CComboBox<> m_cbVentileinstellung;
    CtavImageWnd m_bild;
};
