/*
 * Edits the limit temperatures of the heating or the cooling case, together with a project-wide
 * flag. One table links each control to its field in the design data, and m_temperaturen uses the
 * same index, so loading, exchange, checking and storing are loops over that table. The values
 * stay in the dialog until OnOK, which writes to the project only after the range check has
 * passed.
 */
#include "ui/dialogs/GrenzOfTempDlg.h"

#include "model/ElexFKHProjekt.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/GrenzOfTempForm.h"
#include "ui/pages/FhkPage.h"

namespace {

using GrenzOfTempForm::Control;

struct Grenze
{
    Control control;
    double AuslegungsDaten::*wert;
    bool nurHeizen = false;

    // False only for a heating-only limit in the cooling case.
    bool gilt(bool kuehlfall) const { return !(kuehlfall && nurHeizen); }
};

// The position here is the index into m_temperaturen, so both need the same length. It also
// decides which of several bad values is reported first.
constexpr std::array<Grenze, 5> kGrenzen = {{
    {Control::Boden, &AuslegungsDaten::grenzBoden},
    {Control::Decke, &AuslegungsDaten::grenzDecke},
    {Control::Wand, &AuslegungsDaten::grenzWand},
    {Control::Bad, &AuslegungsDaten::grenzBad, true},
    {Control::Randzone, &AuslegungsDaten::grenzRandzone, true},
}};

/// In °C.
struct Bereich
{
    double von;
    double bis;
};
constexpr Bereich kBereichHeizen{20, 50};
constexpr Bereich kBereichKuehlen{10, 30};

} // namespace

CGrenzOfTempDlg::CGrenzOfTempDlg(CElexFKHProjekt* projekt, bool kuehlfall)
    : CDialogExt(GrenzOfTempForm::create()), m_pProjekt(projekt), m_bKuehlfall(kuehlfall)
{}

MessageMap CGrenzOfTempDlg::GetMessageMap()
{
    return {
        onClick(Control::Standard, &CGrenzOfTempDlg::OnStandard),
        onKillFocus({Control::Boden, Control::Decke, Control::Wand, Control::Bad, Control::Randzone},
                    &CGrenzOfTempDlg::OnKillFocusTemperatur),
    };
}

void CGrenzOfTempDlg::DoDataExchange(CDataExchange& dx)
{
    for (std::size_t i = 0; i < kGrenzen.size(); ++i) {
        // A limit that does not apply is not read from its control and keeps the value it was
        // loaded with.
        if (kGrenzen[i].gilt(m_bKuehlfall))
            DDX_HtWert(dx, kGrenzen[i].control, m_temperaturen[i]);
    }
    DDX_Check(dx, Control::Zuleitungen, m_bZuleitungen);
}

void CGrenzOfTempDlg::OnInitDialog()
{
    // The members are filled before the base class call, as nothing after it sends them to the
    // controls.
    uebernimm(m_pProjekt->getAuslegungsDaten(m_bKuehlfall));
    m_bZuleitungen = m_pProjekt->zuleitungenBeruecksichtigen;
    CDialogExt::OnInitDialog();
    for (const Grenze& grenze : kGrenzen)
        GetDlgItem(grenze.control).EnableWindow(grenze.gilt(m_bKuehlfall));
}

void CGrenzOfTempDlg::uebernimm(const AuslegungsDaten& daten)
{
    for (std::size_t i = 0; i < kGrenzen.size(); ++i)
        m_temperaturen[i] = CHtWert(WertArt::Temperatur, daten.*kGrenzen[i].wert);
}

void CGrenzOfTempDlg::OnStandard()
{
    // Changes the dialog's values only; the project keeps its own until OK.
    uebernimm(m_bKuehlfall ? kVorgabeKuehlen : kVorgabeHeizen);
    m_bZuleitungen = false;
    UpdateData(false);
}

bool CGrenzOfTempDlg::pruefeBereich()
{
    const Bereich bereich = m_bKuehlfall ? kBereichKuehlen : kBereichHeizen;
    for (std::size_t i = 0; i < kGrenzen.size(); ++i) {
        // In heating, 15 lies below 20, so the message names 20 as undercut; in cooling the same
        // 15 lies within 10 to 30 and passes.
        const bool zuKlein = m_temperaturen[i].istKleiner(bereich.von);
        if (!kGrenzen[i].gilt(m_bKuehlfall) || !(zuKlein || m_temperaturen[i].istGroesser(bereich.bis)))
            continue;
        showMessage(Format("Die Grenztemperatur von %.0f °C wird %s"_tr, zuKlein ? bereich.von : bereich.bis,
                           zuKlein ? "unterschritten"_tr : "überschritten"_tr),
                    MessageKind::Warning);
        GetDlgItem(kGrenzen[i].control).SetFocus();
        return false;
    }
    return true;
}

void CGrenzOfTempDlg::OnOK()
{
    // Input that cannot be read stops here before the range check, and the dialog stays open with
    // nothing stored.
    if (!UpdateData(true) || !pruefeBereich())
        return;

    AuslegungsDaten& daten = m_pProjekt->getAuslegungsDaten(m_bKuehlfall);
    // Writes the limits that do not apply as well; they carry the loaded value, or the default
    // after OnStandard.
    for (std::size_t i = 0; i < kGrenzen.size(); ++i)
        daten.*kGrenzen[i].wert = m_temperaturen[i].getValue();
    // Belongs to the project and not to the design data, so heating and cooling share it.
    m_pProjekt->zuleitungenBeruecksichtigen = m_bZuleitungen;
    projektGeaendert();
    EndDialog(IDOK);
}
