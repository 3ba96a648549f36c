#pragma once

#include "model/en1264/Waermeleistung.h"
#include "ui/pages/FhkPage.h"

class CBauteilElementFHK;

/// "Interne Systemparameter": the inputs of a layered build-up's EN 1264 calculation, and its coefficients in the
/// result pane.
class CPageSchichtBauteilIntern : public CFhkPage
{
public:
    CPageSchichtBauteilIntern();

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(KeyMessage& message) override;

private:
    void OnEingabe();
    void OnTeilung();

    CBauteilElementFHK* getBauteil() const;
    void zeigeFesteWerte(const CBauteilElementFHK& bauteil);
    void zeigeParameter(CBauteilElementFHK& bauteil) const;

    En1264::Korrektur m_korrektur; ///< As shown; the maker's values are never replaced.
    bool m_kuehlfallErgebnisse = false;
    int m_rasterIndex = 0;
};
