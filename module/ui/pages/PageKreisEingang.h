#pragma once

#include "ui/ThermostatRaumWahl.h"
#include "ui/pages/FhkPage.h"

#include <vector>

/// "Verteileranschluss": the zones of one circuit in the order in which the water runs through them.
class CPageKreisEingang : public CFhkGridPage
{
public:
    CPageKreisEingang();

    void Create(QWidget* parent) override;
    void ResolveElement() override;
    void OnShowWindow(bool show) override;
    void OnSelectElement(const CHtElementRef& ref) override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    /// A return-line part has no id, and is found through its zone.
    struct ZonenVerweis
    {
        int zonenId;
        bool ruecklauf;

        bool operator==(const ZonenVerweis&) const = default;
    };

    CKreisEingang* getKreisEingang() const;
    /// Null beyond the last row.
    CKreisZone* zoneAn(int zeile) const;

    void ladeZonen(const CKreisEingang& anschluss);
    void ladeRaumWahl(const CKreisEingang& anschluss, const std::vector<CKreisZone*>& zonen);
    void zeigeErgebnisse(CKreisEingang& anschluss);
    void tauscheNummer(CDataExchange& dx);
    void tauscheName(CDataExchange& dx);

    void OnZeigeElement();

    std::vector<ZonenVerweis> m_zonen;
    CThermostatRaumWahl m_cbRaum;
    /// As loaded. A name that was made from the rooms is stored only once the user has changed it.
    CString m_name;
};
