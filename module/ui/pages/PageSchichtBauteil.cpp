#include "ui/pages/PageSchichtBauteil.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/BauteilKopfForm.h"
#include "resources/forms/SchichtBauteilForm.h"
#include "ui/BauteilKopf.h"
#include "ui/EstrichZusatzWahl.h"
#include "ui/pages/FhkPage.h"
#include "ui/pages/PageSchichtBauteilSpalten.h"

#include <utility>

using SchichtBauteilForm::Control;

namespace {

constexpr COLORREF kAkzent = 0x2EA0FE;
constexpr int kAkzentStaerke = 10;

constexpr std::pair<int, const char*> kDaemmVarianten[] = {
    {DaemmFall::Gleichartig, "gleichartige Nutzung"},
    {DaemmFall::NichtGleichartig, "nicht gleichartige Nutzung"},
    {DaemmFall::Unbeheizt, "unbeheizte Räume"},
    {DaemmFall::Aussenluft, "Außenluft"},
    {DaemmFall::Erdreich, "Erdreich"},
};

/// The short text that a room component with this insulation shows.
CString daemmungText(const CBauteilElementFHK& bauteil, int daemmFall, int daemmOption)
{
    CElexFKHRaumbauteil muster;
    muster.bauteilElementId = bauteil.getId();
    muster.daemmungVorgegeben = true;
    muster.daemmFall = daemmFall;
    muster.daemmOption = daemmOption;
    return muster.getDaemmungText(true);
}

} // namespace

CPageSchichtBauteil::CPageSchichtBauteil() : CBauteilView(SchichtBauteilForm::create())
{
    setAktDaemmFall(DaemmFall::Gleichartig);
    setAktDaemmOption(0);
}

void CPageSchichtBauteil::Create(QWidget* parent)
{
    CBauteilView::Create(parent);
    richteSpaltenEin(m_grid, getSchichtSpalten());
    m_grid.SetLayoutName("PageSchichtBauteil_V3");
    m_grid.SetAccentColor(kAkzent, kAkzentStaerke);

    m_cbDaemmFall.SubclassDlgItem(Control::DaemmVariante, *this);
    for (const auto& [fall, text] : kDaemmVarianten)
        m_cbDaemmFall.AddString(TranslateText(text), fall);
}

MessageMap CPageSchichtBauteil::GetMessageMap()
{
    using Page = CPageSchichtBauteil;
    const auto nachEingabe = [this](const SchichtZeile&) {
        refreshLayers();
        // The material is entered first, then its thickness.
        if (m_grid.GetCurrentColumn() == SchichtSpalte::BaustoffNr)
            m_grid.MoveToCell(SchichtSpalte::Dicke, m_grid.GetCurrentRow());
    };
    return {
        CBauteilView::GetMessageMap(),
        spaltenHandler(
            m_grid, getSchichtSpalten(), [this](int zeile) { return getZeile(zeile); }, nachEingabe),
        onKillFocus({BauteilKopfForm::Nummer, BauteilKopfForm::Name}, [this] { UpdatePage(true); }),
        onSelChange(Control::DaemmVariante, &Page::OnDaemmVariante),
        onClick(Control::VorigeOption, [this] { OnDaemmOption(-1); }),
        onClick(Control::NaechsteOption, [this] { OnDaemmOption(1); }),
        onClick(Control::EstrichZusatzmittel, &Page::OnEstrichZusatzmittel),
        cadAbgleichBefehl(),
    };
}

CBauteilElementFHK* CPageSchichtBauteil::getBauteil() const
{
    return elementCast<CBauteilElementFHK>(m_pElement);
}

std::optional<SchichtZeile> CPageSchichtBauteil::getZeile(int zeile)
{
    CHtSchicht* schicht = getSchicht(zeile);
    if (!schicht || !getBauteil())
        return std::nullopt;
    return SchichtZeile{*this, *getBauteil(), *schicht};
}

void CPageSchichtBauteil::DoDataExchange(CDataExchange& dx)
{
    CBauteilView::DoDataExchange(dx);
    CBauteilElementFHK* bauteil = getBauteil();
    if (!bauteil)
        return;
    if (dx.isLoading())
        lade(*bauteil);
    DDX_BauteilKopf(dx, *bauteil);
}

void CPageSchichtBauteil::lade(CBauteilElementFHK& bauteil)
{
    if (std::exchange(m_gezeigtesBauteil, bauteil.getId()) != bauteil.getId())
        m_grid.SetTopRow(-1);

    m_estrichTabelle = bauteil.getEstrichZusatzTabelle();
    CWnd zusatzmittel = GetDlgItem(Control::EstrichZusatzmittel);
    zusatzmittel.ShowWindow(bauteil.art == BauteilArt::Boden);
    zusatzmittel.EnableWindow(bauteil.getEstrichZusatzmittel().m_quellSatz);

    zeigeDaemmung(bauteil);
    bauteil.calcAusSchichtaufbau(getAktDaemmFall(), getAktDaemmOption());
    updateLayerDisplay();
    FillInfoList();
}

void CPageSchichtBauteil::zeigeDaemmung(const CBauteilElementFHK& bauteil)
{
    const bool hatOptionen = bauteil.daemmung.getAnzahl(DaemmFall::Keiner) > 0;
    const int anzahl = bauteil.daemmung.getAnzahl(getAktDaemmFall());
    if (hatOptionen && getAktDaemmOption() >= anzahl)
        setAktDaemmOption(0);
    const int option = getAktDaemmOption();

    m_cbDaemmFall.SelectData(getAktDaemmFall());
    m_cbDaemmFall.EnableWindow(hatOptionen);
    GetDlgItem(Control::DaemmOption).EnableWindow(hatOptionen);
    GetDlgItem(Control::VorigeOption).EnableWindow(hatOptionen && option > 0);
    GetDlgItem(Control::NaechsteOption).EnableWindow(hatOptionen && option < anzahl - 1);
    SetDlgItemText(Control::DaemmOption, hatOptionen ? daemmungText(bauteil, getAktDaemmFall(), option) : CString());
}

void CPageSchichtBauteil::refreshLayers()
{
    CBauteilElementFHK& bauteil = *getBauteil();
    // Another screed has other additives, and other limits for the flow temperature.
    if (bauteil.getEstrichZusatzTabelle() != m_estrichTabelle) {
        bauteil.estrichZusatz = {};
        if (const CHtSchicht* estrich = bauteil.schichtaufbau->findSchicht(SchichtArt::Estrich))
            bauteil.uebernimmVorlaufGrenzen(*estrich);
    }

    bauteil.daemmung.berechneOptionen(bauteil);
    bauteil.loadSystemDaten();
    bauteil.setModified(0);
    projektGeaendert();
    lade(bauteil);
}

void CPageSchichtBauteil::FillInfoList()
{
    const CBauteilElementFHK& bauteil = *getBauteil();
    const auto gewinnseite = [&](bool kuehlfall) {
        return bauteil.getDaemmOptionWertB(getAktDaemmFall(), getAktDaemmOption(), kuehlfall) +
               bauteil.getSchichtSummenWert();
    };
    const auto verlustseite = [&](bool kuehlfall) {
        return bauteil.getDaemmOptionWert(getAktDaemmFall(), getAktDaemmOption(), kuehlfall);
    };
    showMeldungsListe({Format("Dicke Überdeckung\t%8.4f m"_tr, bauteil.aufbau.ueberdeckung.dicke),
                       Format("R-Wert Gewinnseite (Heizfall)\t%8.4f"_tr, gewinnseite(false)),
                       Format("R-Wert Gewinnseite (Kühlfall)\t%8.4f"_tr, gewinnseite(true))},
                      {CString(), Format("R-Wert Verlustseite (Heizfall)\t%8.4f"_tr, verlustseite(false)),
                       Format("R-Wert Verlustseite (Kühlfall)\t%8.4f"_tr, verlustseite(true))});
}

void CPageSchichtBauteil::OnDaemmVariante()
{
    setAktDaemmFall(m_cbDaemmFall.GetCurData());
    UpdatePage(false);
}

void CPageSchichtBauteil::OnDaemmOption(int schritt)
{
    if (!UpdatePage(true))
        return;
    setAktDaemmOption(getAktDaemmOption() + schritt);
    UpdatePage(false);
}

void CPageSchichtBauteil::OnEstrichZusatzmittel()
{
    CBauteilElementFHK* bauteil = getBauteil();
    if (bauteil && !waehleEstrichZusatzmittel(*bauteil, bauteil->getEstrichZusatzTabelle()))
        showMessage("Kein Estrichzusatzmittel angegeben !"_tr);
}
