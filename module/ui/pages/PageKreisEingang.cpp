/*
 * Shows the zones of one circuit inlet as grid rows and lets the user change the inlet's number,
 * name, supplied room and pipe lengths. ResolveElement first narrows the selected element to a
 * circuit inlet or to null, and with null the exchange loads nothing. On loading, ladeZonen
 * rebuilds m_zonen, whose index is the row number. The grid's column functions reach a zone
 * through zoneAn, which looks it up by id on each call, so no zone pointer is kept between events.
 */
#include "ui/pages/PageKreisEingang.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/ModulDruckverlust.h"
#include "circuits/results/Ergebnisse.h"
#include "circuits/results/Fallname.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/ElementTyp.h"
#include "koravel/Host.h"
#include "koravel/HtWert.h"
#include "koravel/HtZahlText.h"
#include "model/ElexFKHRaum.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/Befehl.h"
#include "resources/forms/KreisEingangForm.h"
#include "ui/Spalten.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using KreisEingangForm::Control;

namespace {

/// Modules of two kinds carry water without counting as pipe.
bool wirdDurchflossen(const CKreisZone& zone)
{
    // A length of 1e-12 m, left over from a calculation, counts as no pipe. The Linear and
    // Register kinds pass whatever their length is.
    constexpr double kKleinsteLaenge = 1e-10; // m
    return std::abs(zone.rohrlaengeAnteil) > kKleinsteLaenge || zone.moduleInt == DruckverlustModell::Linear ||
           zone.moduleInt == DruckverlustModell::Register;
}

// Built anew for each call from the grid. It holds a reference, so it must not outlive the zone.
struct Zeile
{
    CKreisZone& zone;
    bool kuehlfall;
};

/// The number of zones that the water has run through before it reaches this one.
int getEbene(const CKreisZone& zone)
{
    // Climbs from the zone's reference through its parents for as long as these are references
    // themselves. A reference nested in two others gives 2; one directly below the inlet, or a
    // zone without a reference, gives 0.
    int ebene = 0;
    if (const CRefKreisZone* referenz = zone.getReferenz())
        for (CProElement* davor = referenz->getParent(); elementCast<CRefKreisZone>(davor); davor = davor->getParent())
            ++ebene;
    return ebene;
}

Zelle zeigeOrt(const Zeile& z)
{
    CString text = z.zone.getTypName();
    // The owner is set on the return part and the partner on the flow part. A zone with neither
    // gets no suffix, since it has nothing to be told apart from.
    if (z.zone.owner || z.zone.partner)
        text += " (" + (z.zone.owner ? "Rücklauf"_tr : "Vorlauf"_tr) + ")";
    return Zelle(text).inEbene(getEbene(z.zone));
}

Zelle zeigeBemerkung(const Zeile& z)
{
    // The remark stands on the flow part only; the return part of a parallel zone stays blank.
    const CRefKreisZone* referenz = z.zone.owner ? nullptr : z.zone.getReferenz();
    return referenz && referenz->istParallel() ? Zelle("Parallel"_tr) : Zelle();
}

Zelle zeigeFlaeche(const Zeile& z)
{
    return z.zone.wirksameFlaeche;
}

Zelle zeigeLaenge(const Zeile& z)
{
    // The column is a text column so that a zone without pipe can show "-" instead of "0.00".
    const double laenge = z.zone.rohrlaengeAnteil;
    return Zelle(laenge == 0 ? CString("-") : Format("%.2f", laenge)).vorgegeben(z.zone.rohrlaengeFest);
}

/// An empty entry releases the length, any other fixes it.
bool setzeLaenge(const Zeile& z, const CellValue& eingabe)
{
    // Refuses a negative entry before anything has been changed. The entry "12" sets the flag and
    // the length; "0" is not empty and therefore sets a length of 0 as well. For an empty entry
    // only the flag is cleared, and berechneRohrlaenge, which runs after the flag is settled,
    // deals with the length.
    const CHtZahlText laenge(eingabe.text());
    if (laenge.toDouble() < 0)
        return false;
    z.zone.rohrlaengeFest = !laenge.isEmpty();
    if (z.zone.rohrlaengeFest)
        z.zone.rohrlaengeAnteil = laenge.toDouble();
    z.zone.berechneRohrlaenge();
    // The length does not depend on the case shown, so the results of both modules are out of
    // date.
    z.zone.setModified(Modul::Heizen);
    z.zone.setModified(Modul::Kuehlen);
    projektGeaendert();
    return true;
}

// The field is a template argument, so each column gets a plain function whose address can stand
// in the constexpr table.
template <double sKreisFallDaten::*Feld>
Zelle zeige(const Zeile& z)
{
    return z.zone.getFallDaten(z.kuehlfall).*Feld;
}

// clang-format off
constexpr Spalte<Zeile> kSpalten[] = {
    {"Ort",         Text{},       20, 0,                    &zeigeOrt},
    {"Bemerkung\n", Text{},        5, 0,                    &zeigeBemerkung},
    {"Fläche.\nm²", Zahl{"%.2f"},  5, 0,                    &zeigeFlaeche},
    {"Länge\nm",    Text{},        5, GridFlag::AlignRight, &zeigeLaenge, &setzeLaenge},
    {"Vorl\n°C",    Zahl{"%.1f"},  5, 0,                    &zeige<&sKreisFallDaten::vorlaufTemperatur>},
    {"Spr.\nK",     Zahl{"%.1f"},  5, 0,                    &zeige<&sKreisFallDaten::spreizung>},
    {"Phi U\nW",    Zahl{"%.1f"},  5, 0,                    &zeige<&sKreisFallDaten::leistungAussen>},
    {"Phi\nW",      Zahl{"%.1f"},  5, 0,                    &zeige<&sKreisFallDaten::leistungInnen>},
};
// clang-format on

} // namespace

CPageKreisEingang::CPageKreisEingang() : CFhkGridPage(KreisEingangForm::create()) {}

void CPageKreisEingang::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    m_cbRaum.SubclassDlgItem(Control::Raum, *this);
    richteSpaltenEin(m_grid, kSpalten);
    m_grid.SetLayoutName("FKHVertAnschlPage1");
}

MessageMap CPageKreisEingang::GetMessageMap()
{
    // Reads m_bKuehlfall at each call, so the rows follow a change of case without a new map. A
    // row without a zone gives nullopt.
    const auto zeileAn = [this](int zeile) {
        CKreisZone* zone = zoneAn(zeile);
        return zone ? std::optional(Zeile{*zone, m_bKuehlfall}) : std::nullopt;
    };
    return {
        onKillFocus({Control::Nummer, Control::Name}, &CPageKreisEingang::OnKillFocusEdit),
        onSelChange(Control::Raum, [this] { m_cbRaum.OnSelchangeVersorgterRaum(getKreisEingang()); }),
        spaltenHandler(m_grid, kSpalten, zeileAn),
        onCommand(Befehl::ZeigeElement, &CPageKreisEingang::OnZeigeElement),
        cadZeichenBefehle(),
        cadAbgleichBefehl(),
    };
}

void CPageKreisEingang::ResolveElement()
{
    CFhkGridPage::ResolveElement();
    // A selected zone reference stands for the circuit it lies in. The check that follows drops
    // other element types, so that getKreisEingang and m_pElement agree.
    if (elementCast<CRefKreisZone>(m_pElement))
        m_pElement = m_pElement->getParentOfType(ElementTyp::KreisEingang);
    if (m_pElement && m_pElement->getTyp() != ElementTyp::KreisEingang)
        m_pElement = nullptr;
}

void CPageKreisEingang::OnShowWindow(bool show)
{
    CFhkGridPage::OnShowWindow(show);
    // Ends the stay of zones whose length was set to 0: with no former rows to compare with, the
    // next load lists just those that carry water. Until then zoneAn returns null for every row.
    m_zonen.clear();
}

CKreisEingang* CPageKreisEingang::getKreisEingang() const
{
    return elementCast<CKreisEingang>(m_pElement);
}

CKreisZone* CPageKreisEingang::zoneAn(int zeile) const
{
    if (!m_pElement || zeile < 0 || zeile >= std::ssize(m_zonen))
        return nullptr;
    // The id belongs to the flow part; the return part is its partner. A zone that has been
    // deleted since the last load gives null.
    auto* zone = findElementById<CKreisZone>(m_zonen[zeile].zonenId);
    return zone && m_zonen[zeile].ruecklauf ? zone->partner.get() : zone;
}

void CPageKreisEingang::DoDataExchange(CDataExchange& dx)
{
    CFhkGridPage::DoDataExchange(dx);
    CKreisEingang* anschluss = getKreisEingang();
    if (!anschluss)
        return;
    if (dx.isLoading()) {
        m_name = anschluss->getTypName();
        ladeZonen(*anschluss);
        zeigeErgebnisse(*anschluss);
    }
    tauscheNummer(dx);
    tauscheName(dx);
}

void CPageKreisEingang::ladeZonen(const CKreisEingang& anschluss)
{
    // A zone whose length has just been set to 0 stays while the page is shown, so that the entry can be taken back.
    const std::vector<ZonenVerweis> bisher = std::exchange(m_zonen, {});
    ZonenListe zonen;
    for (CKreisZone* zone : anschluss.getZonenMitRuecklauf()) {
        // For a return part the owner's id is stored. Zone 12 with a return part thus gives {12,
        // false} and {12, true}, two rows that remain distinct in the comparison with the former
        // ones.
        const ZonenVerweis verweis{(zone->owner ? zone->owner : zone)->getId(), zone->owner != nullptr};
        if (wirdDurchflossen(*zone) || std::ranges::count(bisher, verweis) > 0) {
            m_zonen.push_back(verweis);
            zonen.push_back(zone);
        }
    }
    ladeRaumWahl(anschluss, zonen);
}

void CPageKreisEingang::ladeRaumWahl(const CKreisEingang& anschluss, const ZonenListe& zonen)
{
    // Only a circuit directly below a distributor has a room choice. Elsewhere the list and its
    // frame are hidden and the list is not filled.
    const bool amVerteiler = anschluss.getParent() && anschluss.getParent()->getTyp() == ElementTyp::Verteiler;
    m_cbRaum.ShowWindow(amVerteiler);
    GetDlgItem(Control::RaumRahmen).ShowWindow(amVerteiler);
    if (!amVerteiler)
        return;

    // A room without data of this module, or one that is switched off in the current case, gets a
    // note in brackets.
    const auto hinweis = [this](const CProElement& raum) {
        const CElexFKHRaum* daten = CElexFKHRaum::von(&raum);
        return daten && daten->isFallAktiv(m_bKuehlfall) ? CString() : Format("(%s)", getDeaktiviertText(m_bKuehlfall));
    };
    if (!m_cbRaum.fuelle(anschluss, zonen, hinweis))
        m_cbRaum.SetCurSel(0);
}

void CPageKreisEingang::zeigeErgebnisse(CKreisEingang& anschluss)
{
    SetDlgItemText(Control::Rohrlaenge, CHtWert(WertArt::Laenge, anschluss.getGesamtRohrlaenge(true)).getText());
    getErgebnisseKreis(&anschluss, m_bKuehlfall);
}

void CPageKreisEingang::tauscheNummer(CDataExchange& dx)
{
    // Works on a copy, because setNummer has to check for duplicates before the element takes the
    // number. If it refuses, the field goes back to the stored number before the failure is
    // reported.
    int nummer = m_pElement->nummer;
    if (!DDX_Text(dx, Control::Nummer, nummer))
        return;
    if (!m_pElement->setNummer(nummer, "Diese Nummer ist schon vergeben."_tr)) {
        SetDlgItemText(Control::Nummer, CString::number(m_pElement->nummer));
        dx.Fail(Control::Nummer);
    }
    projektGeaendert();
}

void CPageKreisEingang::tauscheName(CDataExchange& dx)
{
    if (!DDX_Text(dx, Control::Name, m_name))
        return;
    m_pElement->setBezeichnung(m_name);
    m_pElement->notifyChanged();
    projektGeaendert();
}

void CPageKreisEingang::OnZeigeElement()
{
    // A return part leads to the zone that owns it. Without a valid row nothing happens.
    if (const CKreisZone* zone = zoneAn(m_grid.GetCurrentRow()))
        zeigeElement(zone->owner ? zone->owner : zone, getAktModulId());
}

void CPageKreisEingang::OnSelectElement(const CHtElementRef& ref)
{
    const auto* referenz = findElementById<CRefKreisZone>(ref.elementId);
    if (!referenz)
        return;
    // Looks for the flow part, so the return row of the same zone is not selected. If the zone is
    // not listed, the selection stays as it is.
    const auto zeile = std::ranges::find(m_zonen, ZonenVerweis{referenz->getVerknuepftesElementId(), false});
    if (zeile != m_zonen.end())
        m_grid.SelectRow(static_cast<int>(zeile - m_zonen.begin()));
}
