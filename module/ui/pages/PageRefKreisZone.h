#pragma once

#include "ui/pages/FhkPage.h"

class CKreisZone;

/// "Kreiszone": a zone reference has no data of its own, so its page offers the commands for the zone it stands for.
class CPageRefKreisZone : public CFhkPage
{
public:
    CPageRefKreisZone();

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    /// Null when the page shows no reference, or one without a zone.
    CKreisZone* getZone() const;

    void OnZeigeElement();
    void OnKreiseZeichnen();
    void OnBeschriften();
    void OnCadElementLoeschen();
    bool istZoneGezeichnet() const;
};
