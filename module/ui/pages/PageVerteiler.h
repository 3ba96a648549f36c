#pragma once

#include "ui/pages/FhkPage.h"

#include <vector>

class CElexVerteiler;
class CKreisEingang;
class CVerteilerElement;

/// "Heizungsverteiler" and "Kühlungverteiler": a manifold's flow temperature and cabinet set, and its connections with
/// their results.
class CPageVerteiler : public CFhkGridPage
{
public:
    CPageVerteiler();

    void Create(QWidget* parent) override;
    void OnSelectElement(const CHtElementRef& ref) override;

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    // PageVerteiler.cpp
    CVerteilerElement* getVerteiler() const;
    /// Null for a cooling manifold too.
    CElexVerteiler* getVerteilerDaten() const;
    /// The rows: the manifold's children as they are now, without its radiators.
    std::vector<CKreisEingang*> getAnschluesse() const;
    /// Null beyond the last row.
    CKreisEingang* getZeilenElement(int zeile) const;

    void ladeKopf(const CVerteilerElement& verteiler);
    void zeigeInfo(CVerteilerElement& verteiler) const;

    void OnSchrankSetWaehlen();
    void OnZeigeElement();
    bool OnUpdateZeigeElement() const;
    void OnVerteilerZeichnen();
    void OnEtikettenErstellen();
    void OnCadElementLoeschen();
    bool OnUpdateVerteilerZeichnen() const;
    bool OnUpdateCadElementLoeschen() const;

    // PageVerteilerSortierung.cpp
    std::vector<CKreisEingang*> getMarkierte() const;
    void verschiebeMarkierte(int zielZeile);
    void OnGanzNachOben();
    void OnNachOben();
    void OnNachUnten();
    void OnGanzNachUnten();
    void OnLueckenSchliessen();
};
