#include "ui/dialogs/ChooseDaemmungDlg.h"

#include "drumvik/Cad.h"
#include "koravel/ZeichnungsFaktoren.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ombrell/Katalog.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/DaemmungForm.h"
#include "ui/SystemBild.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>

using DaemmungForm::Control;

namespace {

/// In the order of DaemmFall::Alle.
constexpr std::array<int, DaemmFall::Alle.size()> kFallButtons = {
    Control::Gleichartig, Control::NichtGleichartig, Control::Unbeheizt, Control::Aussenluft, Control::Erdreich};

CString optionKuerzel(int daemmFall, int option)
{
    static const CDynContextMenu buchstaben(CElexFKHRaumbauteil::getDaemmungMenue());
    const CString kuerzel = CBauteilElementFHK::formatDaemmFallKuerzel(daemmFall, option + 1, false);
    return buchstaben.getTranslatedKeyWordFor(kuerzel.left(1)) + kuerzel.mid(1);
}

} // namespace

bool ChooseDaemmungDlg::runDialog(const CBauteilElementFHK& bauteil, int& daemmFall, int& daemmOption)
{
    ChooseDaemmungDlg dialog(bauteil, daemmFall, daemmOption);
    if (dialog.DoModal() != IDOK)
        return false;
    daemmFall = dialog.m_nDaemmFall;
    daemmOption = dialog.m_nOption;
    return true;
}

ChooseDaemmungDlg::ChooseDaemmungDlg(const CBauteilElementFHK& bauteil, int daemmFall, int daemmOption)
    : CDialogExt(DaemmungForm::create()), m_bauteil(bauteil), m_nDaemmFall(daemmFall), m_nOption(daemmOption)
{}

MessageMap ChooseDaemmungDlg::GetMessageMap()
{
    return {
        onClick({Control::Gleichartig, Control::NichtGleichartig, Control::Unbeheizt, Control::Aussenluft,
                 Control::Erdreich},
                [this] { aktualisiere(0); }),
        onClick(Control::Zurueck, [this] { aktualisiere(-1); }),
        onClick(Control::Weiter, [this] { aktualisiere(+1); }),
        onClick(Control::ZeichnungNachCad, &ChooseDaemmungDlg::OnZeichnungNachCad),
        onClick(Control::BildNachCad, &ChooseDaemmungDlg::OnBildNachCad),
    };
}

void ChooseDaemmungDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Bild, m_bild);
    if (int index = m_nDaemmFall - DaemmFall::Gleichartig; DDX_Radio(dx, Control::Gleichartig, index))
        m_nDaemmFall = DaemmFall::Gleichartig + index;
}

void ChooseDaemmungDlg::OnInitDialog()
{
    std::vector<int> faelle;
    for (const int fall : DaemmFall::Alle) {
        if (m_bauteil.daemmung.getAnzahl(fall) > 0)
            faelle.push_back(fall);
        else
            GetDlgItem(kFallButtons[fall - DaemmFall::Gleichartig]).EnableWindow(false);
    }
    if (faelle.empty()) {
        showMessage("Dämmungstabelle ist nicht vorhanden."_tr);
        EndDialog(IDCANCEL);
        return;
    }
    if (std::ranges::count(faelle, m_nDaemmFall) == 0)
        m_nDaemmFall = faelle.front();

    CDialogExt::OnInitDialog();
    for (const int button : {Control::ZeichnungNachCad, Control::BildNachCad})
        GetDlgItem(button).EnableWindow(isCadAktiv());
    aktualisiere(0);
}

void ChooseDaemmungDlg::aktualisiere(int schritt)
{
    UpdateData(true);
    const CDaemmungTabelle& tabelle = m_bauteil.daemmung;
    const int anzahl = tabelle.getAnzahl(m_nDaemmFall);
    m_nOption = std::max(0, std::min(m_nOption + schritt, anzahl - 1));
    aktualisiereSchrittButtons(anzahl);

    m_bildDatei = getBildPfad(m_bauteil.datensatz, getOptionText() + ".bmp");
    m_bild.Load(m_bildDatei);
    SetDlgItemText(Control::WertHeizen, Format("%.3f", tabelle.getOptionWertA(m_nDaemmFall, m_nOption, false)));
    SetDlgItemText(Control::WertKuehlen, Format("%.3f", tabelle.getOptionWertA(m_nDaemmFall, m_nOption, true)));
    SetDlgItemText(Control::Option, "Dämmung Option"_tr + ' ' + optionKuerzel(m_nDaemmFall, m_nOption));
}

void ChooseDaemmungDlg::aktualisiereSchrittButtons(int anzahl)
{
    const int fokus = GetFocusId();
    CWnd zurueck = GetDlgItem(Control::Zurueck);
    CWnd weiter = GetDlgItem(Control::Weiter);
    zurueck.EnableWindow(m_nOption > 0);
    weiter.EnableWindow(m_nOption < anzahl - 1);
    if (fokus == Control::Zurueck && !zurueck.IsWindowEnabled())
        weiter.SetFocus();
    else if (fokus == Control::Weiter && !weiter.IsWindowEnabled())
        zurueck.SetFocus();
}

CString ChooseDaemmungDlg::getOptionText() const
{
    return m_bauteil.daemmung.getOptionText(m_nDaemmFall, m_nOption);
}

void ChooseDaemmungDlg::OnZeichnungNachCad()
{
    const CMatScope katalog;
    matSetCurrentDataSet(m_bauteil.datensatz);
    CString datei;
    if (matFindDataFile(datei, getOptionText(), "Support", ".dwg") != kMatOk) {
        showMessage(Format("Supportdatei <%s> ist nicht vorhanden"_tr, datei), MessageKind::Warning);
        return;
    }
    const CCadScope cad;
    const ZeichnungsFaktoren faktoren = getZeichnungsFaktoren();
    cadZeichnungEinfuegen(datei, faktoren.einheit * faktoren.massstab);
}

void ChooseDaemmungDlg::OnBildNachCad()
{
    // Without a picture, the CAD would paste whatever was copied before.
    const QImage bild = m_bildDatei.isEmpty() ? QImage() : QImage(m_bildDatei);
    if (bild.isNull())
        return;
    const CCadScope cad;
    QGuiApplication::clipboard()->setImage(bild);
    cadBefehlSenden("_.pasteclip\n");
}
