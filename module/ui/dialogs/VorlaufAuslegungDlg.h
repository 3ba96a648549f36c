#pragma once

#include "framework/Controls.h"
#include "framework/DialogExt.h"
#include "koravel/HtZahlText.h"

#include <optional>

class CBauteilElementFHK;

/// "Vorlauftemperatur-Auslegung": the flow temperature that each laying spacing of a system needs for a heat flux.
class CVorlaufAuslegungDlg : public CDialogExt
{
public:
    explicit CVorlaufAuslegungDlg(bool kuehlfall);

    /// The results after IDOK, in °C and K.
    double getVorlauf() const { return m_txtVorlauf.toDouble(); }
    double getSpreizung() const { return m_txtSpreizung.toDouble(); }

    /// The flow temperature θV in °C at which a circuit with the spread σ (K) has the logarithmic mean difference
    /// q / K (W/m², W/m²K) to a room at θi, after EN 1264-3. Nothing unless q, σ and K are above 0.
    static std::optional<double> vorlaufTemperatur(double q, double sigma, double thetaI, double k, bool kuehlfall);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(KeyMessage& message) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void OnEingabeGeaendert();
    void OnAbstandGewaehlt();
    void OnLeistungWaehlen();

    void ergebnisseAusHeizlast();
    void fuelleAbstaende();
    std::optional<double> vorlaufTemperatur(int rasterIndex) const;
    /// The first control whose value leaves no result to hand back, or 0.
    int findeUnzulaessigeEingabe() const;

    bool m_bKuehlfall;
    CComboBox<CBauteilElementFHK*> m_cbSystem;
    CHtZahlText m_txtRWert;
    CHtZahlText m_txtWaermestromdichte;
    CHtZahlText m_txtSpreizung;
    CHtZahlText m_txtRaumtemperatur;
    CString m_strHeizlast;
    CListBox<int> m_lbAbstaende; ///< carries the raster indices
    CHtZahlText m_txtVorlauf{"50"};
};
