#include "ui/pages/PageSchichtBauteilIntern.h"

#include "koravel/Host.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/forms/BauteilKopfForm.h"
#include "resources/forms/SchichtBauteilInternForm.h"

#include <algorithm>

using SchichtBauteilInternForm::Control;

namespace {

/// A line of the result pane; empty without a text.
struct Parameter
{
    const char* text = "";
    double wert = 0;
};

struct ParameterListen
{
    std::vector<Parameter> links;
    std::vector<Parameter> rechts;
};

constexpr auto kBelag = "R-Wert Oberbodenbelag\t%8.4f";
constexpr auto kRUeberdeckung = "R-Wert Überdeckung\t%8.4f";
constexpr auto kSu = "Dicke Überdeckung Su\t%8.4f";
constexpr auto kProdukt = "sum aimi \t%8.4f";
constexpr auto kB = "B \t%8.4f";
constexpr auto kKennlinie = "Kennlinie \t%8.4f";
constexpr auto kBG = "Grenzwert BG \t%8.2f";
constexpr auto kQ9K = "q MAX bei 9K \t%8.4f";
constexpr auto kQ15K = "q MAX bei 15K \t%8.2f";

ParameterListen parameterListen(const CBauteilElementFHK& bauteil, double kennlinie)
{
    const En1264::Kennwerte& w = bauteil.kennwerte;
    const En1264::Lamelle& lamelle = bauteil.aufbau.lamelle;
    const Parameter belag{kBelag, bauteil.belagWiderstand};
    const Parameter su{kSu, bauteil.aufbau.ueberdeckung.dicke};
    const Parameter ru{kRUeberdeckung, bauteil.aufbau.ueberdeckung.widerstand};

    // clang-format off
    switch (bauteil.systemTyp) {
    case SystemTyp::A:
    case SystemTyp::C:
        return {{belag, su, {"a_B_Nass \t%8.4f", w.aB}, {"a_T_Nass \t%8.4f", w.aT}, {"aU \t%8.4f", w.aU},
                 {"aD \t%8.4f", w.aD}, {kProdukt, w.produkt}, {kB, w.B}, {}, {kKennlinie, kennlinie}, {kQ9K, w.qG9K}},
                {ru, {"Dicke Überdeckung S*u\t%8.4f", w.suStern}, {}, {"m_T_Nass \t%8.4f", w.mT},
                 {"m_u_Nass \t%8.4f", w.mU}, {"m_D_Nass \t%8.4f", w.mD}, {}, {}, {kBG, w.BG}, {kQ15K, w.qG15K}}};
    case SystemTyp::B:
        return {{belag, su, {"Breite der Lamelle \t%8.4f", std::min(w.teilung, lamelle.breite)}, {"aT \t%8.4f", w.aT},
                 {"au \t%8.4f", w.aU}, {"KWL,L=T \t%8.4f", w.kWLVoll}, {"aWL,L=T \t%8.4f", w.aWLVoll},
                 {"aWL,L<=T \t%8.4f", w.aWL}, {kProdukt, w.produkt}, {kB, w.B}, {}, {}, {kKennlinie, kennlinie},
                 {kQ9K, w.qG9K}},
                {{}, ru, {"lambda der Lamelle \t%8.4f", lamelle.lambda}, {"mT \t%8.4f", w.mT}, {"bu \t%8.4f", w.bU},
                 {"KWL,L=0 \t%8.4f", w.kWLOhne}, {"aWL,L=0 \t%8.4f", w.aWLOhne}, {"aK \t%8.4f", w.aK}, {},
                 {"aB \t%8.4f", w.aB}, {"nG \t%8.4f", w.nG}, {kBG, w.BG}, {kQ15K, w.qG15K}}};
    case SystemTyp::E:
        return {{belag, su, {}, {kKennlinie, kennlinie}}, {ru}};
    default:
        return {};
    }
    // clang-format on
}

QStringList alsZeilen(const std::vector<Parameter>& parameter)
{
    QStringList zeilen;
    for (const Parameter& zeile : parameter)
        zeilen << Format(TranslateText(zeile.text), zeile.wert);
    return zeilen;
}

CString rasterText(const CFBHRasterdaten& raster)
{
    return raster.name.isEmpty() ? Format("%i mm", raster.verlegeabstand) : raster.name;
}

/// A build-up without a pipe layer has no pitch to check, and the page must not hold the user for that.
void pruefeTeilung(CDataExchange& dx, double teilung)
{
    constexpr double kMinTeilung = 0.01;
    constexpr double kMaxTeilung = 1.0;
    if (teilung != 0 && (teilung < kMinTeilung || teilung > kMaxTeilung)) {
        dx.Fail(Control::Teilung, Format("Verlegeabstand zwischen %s und %s %s erlaubt."_tr,
                                         Format("%.3f", kMinTeilung), Format("%.3f", kMaxTeilung), "@Meter@m"_tr));
    }
}

} // namespace

CPageSchichtBauteilIntern::CPageSchichtBauteilIntern() : CFhkPage(SchichtBauteilInternForm::create()) {}

MessageMap CPageSchichtBauteilIntern::GetMessageMap()
{
    using Page = CPageSchichtBauteilIntern;
    return {
        onKillFocus({Control::Belag, Control::Korrektur1, Control::Korrektur2, Control::Korrektur3}, &Page::OnEingabe),
        onClick(Control::Kuehlfall, &Page::OnEingabe),
        onClick(Control::Teilung, &Page::OnTeilung),
    };
}

bool CPageSchichtBauteilIntern::PreTranslateMessage(KeyMessage& message)
{
    if (message.pressed(Qt::Key_Return))
        message.key = Qt::Key_Tab;
    return CFhkPage::PreTranslateMessage(message);
}

CBauteilElementFHK* CPageSchichtBauteilIntern::getBauteil() const
{
    return elementCast<CBauteilElementFHK>(m_pElement);
}

void CPageSchichtBauteilIntern::DoDataExchange(CDataExchange& dx)
{
    CFhkPage::DoDataExchange(dx);
    CBauteilElementFHK* bauteil = getBauteil();
    if (!bauteil)
        return;

    if (dx.isLoading()) {
        m_korrektur = bauteil->aufbau.korrektur;
        zeigeFesteWerte(*bauteil);
        zeigeParameter(*bauteil);
    } else {
        pruefeTeilung(dx, bauteil->getRohrschichtWert());
    }
    DDX_BFText(dx, Control::Korrektur1, m_korrektur.exponent);
    DDX_BFText(dx, Control::Korrektur2, m_korrektur.a);
    DDX_BFText(dx, Control::Korrektur3, m_korrektur.b);
    DDX_Check(dx, Control::Kuehlfall, m_kuehlfallErgebnisse);
    if (DDX_BFText(dx, Control::Belag, bauteil->belagWiderstand)) {
        bauteil->setModified(0);
        projektGeaendert();
    }
}

void CPageSchichtBauteilIntern::zeigeFesteWerte(const CBauteilElementFHK& bauteil)
{
    const En1264::Rohr& rohr = bauteil.aufbau.rohr;
    const std::pair<int, CString> texte[] = {
        {BauteilKopfForm::Nummer, CString::number(bauteil.nummer)},
        {BauteilKopfForm::Name, bauteil.getName()},
        {Control::RohrDurchmesser, Format("%.3f", rohr.aussendurchmesser)},
        {Control::Wandstaerke, Format("%.4f", rohr.wandstaerke)},
        {Control::RohrLambda, Format("%g", rohr.lambda)},
        {Control::MantelDurchmesser, Format("%.3f", rohr.mantelDurchmesser)},
        {Control::MantelDicke, Format("%.4f", std::max(0.0, (rohr.mantelDurchmesser - rohr.aussendurchmesser) / 2))},
        {Control::MantelLambda, Format("%g", rohr.mantelLambda)},
        {Control::Kreislaenge, CString::number(bauteil.absMaxKreislaenge)},
        {Control::Druckverlust, CString::number(bauteil.absMaxDruckverlust)},
        {Control::MaxVorlauf, Format("%g", bauteil.maxVorlaufHeizen)},
        {Control::MinVorlauf, Format("%g", bauteil.minVorlaufKuehlen)},
        {Control::Teilung, bauteil.raster.empty() ? "..." : rasterText(bauteil.getRasterDaten(m_rasterIndex))},
    };
    for (const auto& [control, text] : texte)
        SetDlgItemText(control, text);
}

void CPageSchichtBauteilIntern::zeigeParameter(CBauteilElementFHK& bauteil) const
{
    const std::pair<int, int> daemmung = bauteil.getErsteDaemmung();
    const auto berechne = [&](bool kuehlfall) {
        return bauteil.calcLeistung(m_rasterIndex, bauteil.belagWiderstand, daemmung.first, daemmung.second, kuehlfall,
                                    true, true);
    };
    // Cooling is converted from heating and has no coefficients of its own, so heating is computed last.
    const double kuehlen = m_kuehlfallErgebnisse ? berechne(true) : 0.0;
    const double heizen = berechne(false);

    const ParameterListen listen = parameterListen(bauteil, m_kuehlfallErgebnisse ? kuehlen : heizen);
    showMeldungsListe(alsZeilen(listen.links), alsZeilen(listen.rechts));
}

void CPageSchichtBauteilIntern::OnEingabe()
{
    if (UpdatePage(true))
        UpdatePage(false);
}

void CPageSchichtBauteilIntern::OnTeilung()
{
    const CBauteilElementFHK* bauteil = getBauteil();
    if (!bauteil || bauteil->raster.empty())
        return;

    CString menue = "|CMD|"_tr;
    for (const int index : bauteil->getRasterIndizes(false))
        menue += Format("<%i|%s>", index, CDynContextMenu::escape(rasterText(bauteil->getRasterDaten(index))));
    if (const CString wahl = CDynContextMenu(menue).getCommandFromContextMenu(); !wahl.isEmpty()) {
        m_rasterIndex = toInt(wahl);
        UpdatePage(false);
    }
}
