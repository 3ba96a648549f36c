#include "ui/pages/FhkPage.h"

#include "drumvik/Cad.h"
#include "exchange/commands/FhkAcadUtil.h"
#include "exchange/sync/CadAbgleich.h"
#include "frame/Schalter.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "pendrix/Translation.h"

namespace {

struct Akzent
{
    COLORREF farbe;
    int staerke;
};

constexpr Akzent kAkzentHeizen{0xDCE1FF, 100};
constexpr Akzent kAkzentKuehlen{0xFFB450, 16};

void OnAktualisieren(CTavformView& seite, const Handler<void>& danach, const Handler<void>& alterAbgleich)
{
    if (Schalter::istGesetzt(Schalter::AltesCadUpdate)) {
        if (alterAbgleich)
            alterAbgleich(seite);
        return;
    }
    cadAbgleich();
    // The synchronisation may have removed the page's element.
    seite.ResolveElement();
    if (danach)
        danach(seite);
    seite.UpdatePage(false);
}

void OnKreisAnbinden()
{
    CFhkAcadUtil::zuleitungZeichnen();
}

void OnDehnungsfugeZeichnen()
{
    CFhkAcadUtil::dehnfugeZeichnen();
}

void OnZusaetzlichesMaterial()
{
    theApp.zeigeZubehoer("Zubehör für Flächenheizung"_tr);
}

} // namespace

void CFhkPage::DoDataExchange(CDataExchange& dx)
{
    if (dx.isLoading())
        m_bKuehlfall = isKuehlfallAktuell();
    CTavformView::DoDataExchange(dx);
}

void CFhkGridPage::Create(QWidget* parent)
{
    CFhkPage::Create(parent);
    m_grid.SubclassDlgItem(kGridControl, *this);
}

void CFhkGridPage::DoDataExchange(CDataExchange& dx)
{
    CFhkPage::DoDataExchange(dx);
    if (dx.isSaving())
        return;
    const Akzent akzent = m_bKuehlfall ? kAkzentKuehlen : kAkzentHeizen;
    m_grid.SetAccentColor(akzent.farbe, akzent.staerke);
    m_grid.RedrawCells();
}

void projektGeaendert()
{
    getAktProjekt()->setModified();
    updateAllViews();
}

void zeigeElement(const CProElement* element, int modul)
{
    if (element)
        gotoElement({modul, element->getId()});
}

MessageMap cadAbgleichBefehl(const Handler<void>& danach, const Handler<void>& alterAbgleich)
{
    const auto aktualisiere = [danach, alterAbgleich](CFormWnd& fenster, NotifyRecord*) {
        OnAktualisieren(static_cast<CTavformView&>(fenster), danach, alterAbgleich);
    };
    MessageMap map;
    map.add({Notification::Command, Befehl::CadAbgleich, aktualisiere, &isCadAktiv});
    return map;
}

MessageMap cadZeichenBefehle()
{
    return {
        onCommand(Befehl::KreisAnbinden, &OnKreisAnbinden, &isCadAktiv),
        onCommand(Befehl::DehnungsfugeZeichnen, &OnDehnungsfugeZeichnen, &isCadAktiv),
    };
}

MessageMap zubehoerBefehl()
{
    return onCommand(Befehl::ZusaetzlichesMaterial, &OnZusaetzlichesMaterial,
                     [] { return theApp.projektZubehoer != nullptr; });
}
