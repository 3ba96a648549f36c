#include "ui/dialogs/ChooseVorauswahlBauEleDlg.h"

#include "koravel/elements/RaumBauteil.h"
#include "koravel/views/ElementBaum.h"
#include "model/ElexFKHProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/Bitmap.h"
#include "resources/forms/VorauswahlForm.h"
#include "ui/SystemBild.h"
#include "ui/pages/PageProjektFHK.h"

#include <algorithm>

using VorauswahlForm::Control;

namespace {

/// What goes with a kind of room component. The pairs are indexed false heating, true cooling.
struct Flaechenart
{
    int bauteilArt = -1;
    const char* vorauswahl = "";
    std::array<const char*, 2> name{"", ""};
    std::array<int, 2> bild{};
};

Flaechenart flaechenartVon(int raumbauteilArt)
{
    switch (raumbauteilArt) {
    case RaumbauteilArt::Fussboden:
        return {BauteilArt::Boden,
                "Vorauswahl für Boden",
                {"Fußbodenheizung", "Fußbodenkühlung"},
                {Bitmap::Boden, Bitmap::BodenKuehlen}};
    case RaumbauteilArt::Aussenwand:
    case RaumbauteilArt::Innenwand:
        return {BauteilArt::Wand,
                "Vorauswahl für Wand",
                {"Wandheizung", "Wandkühlung"},
                {Bitmap::Wand, Bitmap::WandKuehlen}};
    case RaumbauteilArt::Dach:
    case RaumbauteilArt::Decke:
        return {BauteilArt::Decke,
                "Vorauswahl für Decke/Dach",
                {"Deckenheizung", "Deckenkühlung"},
                {Bitmap::Decke, Bitmap::DeckeKuehlen}};
    default:
        return {};
    }
}

} // namespace

CChooseVorauswahlBauEleDlg::CChooseVorauswahlBauEleDlg() : CDialogExt(VorauswahlForm::create()) {}

CProElement* CChooseVorauswahlBauEleDlg::runDialog(int raumbauteilArt, bool kuehlfall)
{
    CChooseVorauswahlBauEleDlg dialog;
    dialog.m_nRaumbauteilArt = raumbauteilArt;
    dialog.m_bKuehlfall = kuehlfall;
    dialog.m_bEinzigesUebernehmen = true;
    return dialog.DoModal() == IDOK ? dialog.m_pGewaehlt : nullptr;
}

MessageMap CChooseVorauswahlBauEleDlg::GetMessageMap()
{
    using Dialog = CChooseVorauswahlBauEleDlg;
    return {
        onSelChange(Control::Baum, &Dialog::OnSelchangedBaum),
        onDoubleClick(Control::Baum, &Dialog::OnOK),
        onClick(Control::Systemvorauswahl, &Dialog::OnSystemvorauswahl),
    };
}

void CChooseVorauswahlBauEleDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Baum, m_baum);
    DDX_Control(dx, Control::Bild, m_bild);
}

void CChooseVorauswahlBauEleDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    fuelleBaum();
}

void CChooseVorauswahlBauEleDlg::OnOK()
{
    if (m_pGewaehlt)
        EndDialog(IDOK);
}

void CChooseVorauswahlBauEleDlg::fuelleBaum()
{
    const Flaechenart flaechenart = flaechenartVon(m_nRaumbauteilArt);
    std::vector<CBauteilElementFHK*> systeme = CElexFKHProjekt::sammleBauteile();
    std::erase_if(systeme, [&](const CBauteilElementFHK* system) { return system->art != flaechenart.bauteilArt; });

    // The user may just have taken the chosen system out of the pre-selection.
    if (std::ranges::count(systeme, m_pGewaehlt) == 0)
        m_pGewaehlt = nullptr;
    m_baum.DeleteAllItems();
    m_bild.Load({});

    if (systeme.empty()) {
        showMessage(Format("Es gibt kein System für %s in der Projektvorauswahl."_tr,
                           TranslateText(flaechenart.name[m_bKuehlfall])));
        EndDialog(IDCANCEL);
        return;
    }
    if (m_bEinzigesUebernehmen && systeme.size() == 1) {
        m_pGewaehlt = systeme.front();
        EndDialog(IDOK);
        return;
    }

    const QIcon bild = resourceIcon(flaechenart.bild[m_bKuehlfall]);
    HTREEITEM gruppe = m_baum.InsertItem(TranslateText(flaechenart.vorauswahl), nullptr);
    for (CBauteilElementFHK* system : systeme)
        m_baum.InsertItem(getElementText(*system), system, gruppe, bild);
    m_baum.Expand(gruppe);
    if (m_pGewaehlt)
        m_baum.SelectItem(m_baum.FindItem(m_pGewaehlt));
    GetDlgItem(IDOK).EnableWindow(false);
}

void CChooseVorauswahlBauEleDlg::OnSelchangedBaum()
{
    m_pGewaehlt = m_baum.GetCurData();
    GetDlgItem(IDOK).EnableWindow(m_pGewaehlt != nullptr);
    if (const auto* system = elementCast<CBauteilElementFHK>(m_pGewaehlt))
        m_bild.Load(getSystemBild(*system));
}

void CChooseVorauswahlBauEleDlg::OnSystemvorauswahl()
{
    CPageProjektFHK::zeigeAlsDialog();
    fuelleBaum();
}
