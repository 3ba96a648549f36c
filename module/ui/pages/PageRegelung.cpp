#include "ui/pages/PageRegelung.h"

#include "circuits/connections/KreisEingang.h"
#include "koravel/HtZahlText.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexRegelung.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/forms/RegelungForm.h"
#include "ui/Spalten.h"

#include <optional>
#include <unordered_map>

using RegelungForm::Control;

namespace {

constexpr int kGroessteNummer = 998;

struct Zeile
{
    const CElexRegelung& regelung;
    const CProElement& raum;
    int anzahlKreise;
};

Zelle zeigeRaum(const Zeile& z)
{
    return Format("%s %s", z.raum.getNummer(), z.raum.getTypName());
}

Zelle zeigeThermostat(const Zeile& z)
{
    const CElexFKHRaum* raum = CElexFKHRaum::von(&z.raum);
    const MatRecord eigener = raum ? raum->getRaumthermostat(true) : 0;
    return matGetRecordText(eigener ? eigener : z.regelung.standardRaumthermostat);
}

Zelle zeigeAnzahlKreise(const Zeile& z)
{
    return z.anzahlKreise;
}

Zelle zeigeStellantrieb(const Zeile& z)
{
    return matGetRecordText(z.regelung.standardStellantrieb);
}

// clang-format off
constexpr Spalte<Zeile> kSpalten[] = {
    {"Raum",           Text{},     10, 0, &zeigeRaum},
    {"Raumthermostat", Text{},     10, 0, &zeigeThermostat},
    {"Anz.Kreise",     Ganzzahl{},  4, 0, &zeigeAnzahlKreise},
    {"Stellantrieb",   Text{},     10, 0, &zeigeStellantrieb},
};
// clang-format on

} // namespace

CPageRegelung::CPageRegelung() : CFhkGridPage(RegelungForm::create()) {}

void CPageRegelung::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    richteSpaltenEin(m_grid, kSpalten);
    m_grid.SetRowLines(-1, 2);
}

MessageMap CPageRegelung::GetMessageMap()
{
    const auto zeileAn = [this](int zeile) -> std::optional<Zeile> {
        const CElexRegelung* regelung = CElexRegelung::von(m_pElement);
        const CProElement* raum = zeile < std::ssize(m_raeume) ? findElementById(m_raeume[zeile].raumId) : nullptr;
        if (!regelung || !raum)
            return std::nullopt;
        return Zeile{*regelung, *raum, m_raeume[zeile].anzahlKreise};
    };
    return {
        onKillFocus({Control::Nummer, Control::Name}, &CPageRegelung::OnKillFocusEdit),
        onClick(Control::RegelkomponenteWaehlen, &CPageRegelung::OnRegelkomponenteWaehlen),
        spaltenHandler(m_grid, kSpalten, zeileAn),
        cadAbgleichBefehl(),
    };
}

void CPageRegelung::DoDataExchange(CDataExchange& dx)
{
    CFhkGridPage::DoDataExchange(dx);
    CElexRegelung* regelung = CElexRegelung::von(m_pElement);
    if (!regelung)
        return;
    if (dx.isLoading()) {
        m_name = m_pElement->getName();
        sammleRaeume(*regelung);
        ladeRegelkomponente(*regelung);
    }
    tauscheNummer(dx);
    tauscheName(dx);
}

void CPageRegelung::sammleRaeume(const CElexRegelung& regelung)
{
    m_raeume.clear();
    std::unordered_map<int, std::size_t> zeileDesRaums;
    for (const CKreisEingang* anschluss : regelung.getVersorgteAnschluesse()) {
        // Only a manifold's outlet has an actuator; the circuits of a Tichelmann connection share one.
        const CProElement* raum = anschluss->getVersorgterRaum();
        if (!raum || anschluss->getParent()->getTyp() != ElementTyp::Verteiler)
            continue;
        const auto [eintrag, istNeu] = zeileDesRaums.emplace(raum->getId(), m_raeume.size());
        if (istNeu)
            m_raeume.push_back({raum->getId(), 0});
        ++m_raeume[eintrag->second].anzahlKreise;
    }
}

void CPageRegelung::ladeRegelkomponente(CElexRegelung& regelung)
{
    const CMatTable* system = regelung.getMaterial(false).m_quellSatz;
    SetDlgItemText(Control::Regelkomponente, matSetName(system));
    GetDlgItem(Control::RegelkomponenteWaehlen).EnableWindow(system != nullptr);
}

void CPageRegelung::tauscheNummer(CDataExchange& dx)
{
    const CString bisher = CString::number(m_pElement->nummer);
    CString text = bisher;
    if (!DDX_Text(dx, Control::Nummer, text))
        return;

    const int nummer = CHtZahlText(text).toInt();
    SetDlgItemText(Control::Nummer, bisher);
    if (nummer == m_pElement->nummer)
        return;
    if (const CProElement* anlage = m_pElement->getParent();
        anlage && anlage->findElementByNummer(nummer, ElementTyp::Regelung))
        dx.Fail(Control::Nummer, "Eine Regelung mit dieser Nummer ist schon vorhanden."_tr);
    if (nummer < 1 || nummer > kGroessteNummer)
        return;

    m_pElement->setNummer(nummer);
    SetDlgItemText(Control::Nummer, CString::number(nummer));
    projektGeaendert();
}

void CPageRegelung::tauscheName(CDataExchange& dx)
{
    if (!DDX_Text(dx, Control::Name, m_name))
        return;
    m_pElement->setBezeichnung(m_name);
    m_pElement->notifyChanged();
    projektGeaendert();
}

void CPageRegelung::OnRegelkomponenteWaehlen()
{
    CElexRegelung* regelung = CElexRegelung::von(m_pElement);
    if (!regelung)
        return;

    // Determining the system anew may replace it, and drops it when the control serves no room.
    const CMatArtikelListe bisher = regelung->material;
    CMatArtikelListe auswahl = regelung->getMaterial(true);
    if (!auswahl.m_quellSatz)
        auswahl = bisher;
    if (!matChooseRecordDialog(auswahl, "Wählen Sie eine Einzelraumregelung"_tr)) {
        regelung->setArtikel(bisher);
        return;
    }
    regelung->setArtikel(auswahl);
    regelung->pruefeRaumthermostate();
    projektGeaendert();
}
