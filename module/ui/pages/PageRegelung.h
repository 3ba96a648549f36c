#pragma once

#include "ui/pages/FhkPage.h"

#include <vector>

class CElexRegelung;

/// "Regelung": a single-room control with its control system, and the rooms that it serves.
class CPageRegelung : public CFhkGridPage
{
public:
    CPageRegelung();

    void Create(QWidget* parent) override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    struct CRegelRaum
    {
        int raumId;
        int anzahlKreise;
    };

    void sammleRaeume(const CElexRegelung& regelung);
    void ladeRegelkomponente(CElexRegelung& regelung);
    void tauscheNummer(CDataExchange& dx);
    void tauscheName(CDataExchange& dx);
    void OnRegelkomponenteWaehlen();

    std::vector<CRegelRaum> m_raeume;
    /// As loaded. Only what the user changes in the edit is stored, so that renaming in the tree survives.
    CString m_name;
};
