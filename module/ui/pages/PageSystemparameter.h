#pragma once

#include "framework/Controls.h"
#include "ui/pages/FhkPage.h"

class CBauteilElementFHK;

/// "Systemparameter": what the circuit design takes from a build-up, and the project's roll planning.
class CPageSystemparameter : public CFhkPage
{
public:
    CPageSystemparameter();

    /// Shows the page in a modal dialog for a build-up that need not be the selected element.
    static void zeigeAlsDialog(CBauteilElementFHK& bauteil);

    void ResolveElement() override;
    void OnShowWindow(bool show) override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    struct Vorgabe;

    void OnAbstandMin();
    void OnAbstandMax();
    void OnVerteilerSchrankSet();
    void OnEinzelraumregelung();

    CBauteilElementFHK* getBauteil() const;
    void fuelleListen(const CBauteilElementFHK& bauteil);
    void zeigeAuswahl(CBauteilElementFHK& bauteil);
    bool tauscheGrenzen(CDataExchange& dx, CBauteilElementFHK& bauteil);
    bool tauscheRollen(CDataExchange& dx, CBauteilElementFHK& bauteil);
    void waehleVorgabe(const Vorgabe& vorgabe);

    CComboBox<> m_cbAbstandMin;
    CComboBox<> m_cbAbstandMax;
    CComboBox<> m_cbRolleProEinheit;
    CListBox<> m_lbRollen;
    /// The build-up whose entries the lists hold. A reload must not replace them under the user's click.
    int m_gefuelltFuer = 0;
};
