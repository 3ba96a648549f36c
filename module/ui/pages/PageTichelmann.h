#pragma once

#include "ui/ThermostatRaumWahl.h"
#include "ui/pages/FhkPage.h"

class CTichelmann;

/// "Tichelmannanschluss": the pipe and the limits of a Tichelmann connection, and the two sections of each circuit.
class CPageTichelmann : public CFhkGridPage
{
public:
    CPageTichelmann();

    void Create(QWidget* parent) override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    /// Null when the page's element is something else.
    CTichelmann* getTichelmann() const;
    /// Null beyond the last row.
    CKreisEingang* anschlussAn(int zeile) const;
    const CProElement* getRaumDerAktuellenZeile() const;

    void ladeRohr(const CTichelmann& tichelmann);
    void zeigeInfo(const CTichelmann& tichelmann) const;

    void OnRohrsystem();
    void OnDurchgehendeDimension();
    void OnDimension();
    void OnZeigeElement();
    bool OnUpdateZeigeElement() const;

    /// The ids of the rows' connections.
    std::vector<int> m_anschluesse;
    CThermostatRaumWahl m_cbRaum;
};
