#pragma once

#include "framework/Controls.h"
#include "ombrell/MatTypen.h"
#include "ui/pages/FhkPage.h"

class CBauteilElementFHK;

/// "Systembauteil Flächentemperierung" of a plate system: its plate, pipe and screed. Showing the page changes nothing;
/// a plate or pipe that the catalogue does not offer leaves its list without a selection.
class CPageOldFhSystem : public CFhkPage
{
public:
    CPageOldFhSystem();

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnPlatte();
    void OnRohr();
    void OnEstrich();

    CBauteilElementFHK* getBauteil() const;
    void fuellePlatten(const CBauteilElementFHK& bauteil);
    void fuelleRohre(const CBauteilElementFHK& bauteil);
    void fuelleEstriche(const CBauteilElementFHK& bauteil);

    CListBox<MatRecord> m_lbPlatten;
    CListBox<MatRecord> m_lbRohre;
    CListBox<CMatTable*> m_lbEstriche;
    CtavImageWnd m_systemBild;
    CtavImageWnd m_logo;
};
