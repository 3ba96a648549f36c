#pragma once

#include "framework/Controls.h"
#include "koravel/views/BauteilView.h"

#include <optional>

class CBauteilElementFHK;
struct SchichtZeile;

/// "Systembauteil Flächentemperierung" of a layered build-up: its layers in one insulation case and option.
class CPageSchichtBauteil : public CBauteilView
{
public:
    CPageSchichtBauteil();

    void Create(QWidget* parent) override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void refreshLayers() override;
    void FillInfoList() override;

private:
    void OnDaemmVariante();
    void OnDaemmOption(int schritt);
    void OnEstrichZusatzmittel();

    CBauteilElementFHK* getBauteil() const;
    std::optional<SchichtZeile> getZeile(int zeile);
    void lade(CBauteilElementFHK& bauteil);
    void zeigeDaemmung(const CBauteilElementFHK& bauteil);

    CComboBox<int> m_cbDaemmFall; ///< carries the insulation cases
    int m_gezeigtesBauteil = 0;
    CString m_estrichTabelle; ///< The table of additives that the screed had when it was last shown.
};
