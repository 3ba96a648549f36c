#pragma once

#include "circuits/editing/RaumDialoge.h"
#include "circuits/zones/Verlegemuster.h"
#include "framework/Controls.h"
#include "framework/DialogExt.h"
#include "ombrell/MatTypen.h"

class CBauteilElementFHK;

/// Lays out a room component with prefabricated modules. It changes nothing in the project: the caller does, after OK.
class CModulFlaechenDlg : public CDialogExt
{
public:
    /// Nothing when cancelled, and for a component without a build-up.
    static std::optional<ModulflaechenWahl> runDialog(CProElement* raumbauteil);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    CModulFlaechenDlg(const CProElement& raumbauteil, const CBauteilElementFHK& bauteil);

    void fuelleMusterUndRaster();
    void leseZonen();
    // Each of the three also refills those after it.
    void fuelleLaengen();
    void fuelleBreiten();
    void fuelleModule();
    /// Numbers the modules and sums up their area.
    void aktualisiereModulTexte();

    std::unique_ptr<CKreisZone> erzeugeModulzone() const;
    void OnModulUebernehmen();
    void OnModulEntfernen();

    const CProElement& m_element;
    const CBauteilElementFHK& m_bauteil;
    CMatTable* m_pModulTabelle = nullptr; ///< of the chosen pattern and spacing

    CComboBox<enVerlegemuster> m_cbVerlegemuster;
    CComboBox<int> m_cbRasterabstand;
    CComboBox<> m_cbLaenge;
    CComboBox<> m_cbBreite;
    CComboBox<MatRecord> m_cbModul;
    CTreeCtrl<CKreisZone*> m_tree;

    int m_nAnzahl = 1;
    double m_dGesamtFlaeche; ///< m²
    ModulflaechenWahl m_wahl;
};
