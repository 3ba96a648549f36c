#include "ui/dialogs/NewZuleitungDlg.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "koravel/HtProjekt.h"
#include "koravel/views/ElementBaum.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/ZuleitungForm.h"
#include "ui/CadMass.h"

#include <algorithm>

using ZuleitungForm::Control;

namespace {

constexpr int kReiterGeschoss = 0;
constexpr int kReiterStrang = 1;

constexpr int kTypenImStrang[] = {ElementTyp::Verteiler, ElementTyp::Kuehlverteiler, ElementTyp::Tichelmann,
                                  ElementTyp::Mischer,   ElementTyp::KreisEingang,   ElementTyp::RefKreisZone};

/// The room of the circuit that was chosen last: one feed line often crosses several rooms on its way there.
int letzterRaumId = 0;

/// The zone that the element is or stands for, or null.
CKreisZone* kreisVon(CProElement* element)
{
    const auto* referenz = elementCast<CRefKreisZone>(element);
    return referenz ? referenz->getZone() : elementCast<CKreisZone>(element);
}

} // namespace

std::optional<NeueZuleitung> CNewZuleitungDlg::runDialog(CProElement* raum)
{
    CNewZuleitungDlg dialog(raum);
    return dialog.DoModal() == IDOK ? std::optional(dialog.m_wahl) : std::nullopt;
}

CNewZuleitungDlg::CNewZuleitungDlg(CProElement* raum) : CDialogExt(ZuleitungForm::create()), m_pRaum(raum) {}

MessageMap CNewZuleitungDlg::GetMessageMap()
{
    using Dialog = CNewZuleitungDlg;
    return {
        onSelChange({Control::StrangBaum, Control::GeschossBaum}, &Dialog::OnSelchangedBaum),
        onDoubleClick({Control::StrangBaum, Control::GeschossBaum}, &Dialog::OnOK),
        onSelChange(Control::Reiter, &Dialog::OnSelchangeReiter),
        onClick(Control::MassAusCad, &Dialog::OnMassAusCad),
    };
}

void CNewZuleitungDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::StrangBaum, m_strangBaum);
    DDX_Control(dx, Control::GeschossBaum, m_geschossBaum);
    DDX_Control(dx, Control::Reiter, m_reiter);
    DDX_Text(dx, Control::Laenge, m_wahl.laenge);
}

bool CNewZuleitungDlg::PreTranslateMessage(KeyMessage& message)
{
    if (!message.released(Qt::Key_F9))
        return false;
    OnMassAusCad();
    return true;
}

void CNewZuleitungDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    m_reiter.InsertItem(kReiterGeschoss, "im Geschoss/Wohnung"_tr);
    m_reiter.InsertItem(kReiterStrang, "im Strang"_tr);
    fuelleStrangBaum();
    fuelleGeschossBaum();
    OnSelchangeReiter();
}

void CNewZuleitungDlg::OnOK()
{
    if (!m_wahl.kreis || !UpdateData(true))
        return;
    if (const CProElement* raum = m_wahl.kreis->getRaum())
        letzterRaumId = raum->getId();
    if (m_wahl.laenge > 0)
        EndDialog(IDOK);
    else
        showMessage("Bitte geben Sie die Zuleitungslänge an."_tr);
}

void CNewZuleitungDlg::fuelleStrangBaum()
{
    const CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    if (!anlage)
        return;
    HTREEITEM item = nullptr;
    for (CProElement* strang : anlage->children(ElementTyp::Strang)) {
        item = m_strangBaum.InsertItem(Format("%02d %s", strang->nummer, strang->getName()), strang, nullptr,
                                       getElementBild(*strang));
        fuelleAnbindungen(*strang, item);
    }
    m_strangBaum.Expand(item);
}

void CNewZuleitungDlg::fuelleAnbindungen(const CProElement& element, HTREEITEM item)
{
    for (CProElement* kind : element.children()) {
        if (std::ranges::count(kTypenImStrang, kind->getTyp()) > 0)
            fuelleAnbindungen(*kind, m_strangBaum.InsertItem(getElementText(*kind), kind, item, getElementBild(*kind)));
    }
}

void CNewZuleitungDlg::fuelleGeschossBaum()
{
    CProElement* einheit = m_pRaum ? m_pRaum->getParentOfType(getAktProjekt()->getEinheitTyp()) : nullptr;
    for (HTREEITEM item : m_geschossBaum.GetChildren(fuelleElementBaum(m_geschossBaum, einheit)))
        fuelleZweig(item);
    if (HTREEITEM letzterRaum = m_geschossBaum.FindItem(findElementById(letzterRaumId)))
        m_geschossBaum.SelectItem(letzterRaum);
}

void CNewZuleitungDlg::fuelleZweig(HTREEITEM item)
{
    const CProElement* element = m_geschossBaum.GetItemData(item);
    if (!element->findNextElement(ElementTyp::KreisZone)) {
        m_geschossBaum.DeleteItem(item);
        return;
    }
    for (HTREEITEM kind : m_geschossBaum.GetChildren(item))
        fuelleZweig(kind);
    for (CKreisZone* zone : element->children<CKreisZone>())
        fuegeKreisEin(*zone, item);
    m_geschossBaum.Expand(item, element->getTyp() != ElementTyp::Raum || element == m_pRaum);
}

void CNewZuleitungDlg::fuegeKreisEin(CKreisZone& zone, HTREEITEM raumbauteil)
{
    const CRefKreisZone* referenz = zone.getReferenz();
    const CKreisZone* davor = referenz ? kreisVon(referenz->getParent()) : nullptr;
    if (!referenz || (davor && (davor->getRaum() == zone.getRaum() || davor->getRaum() == m_pRaum)))
        return;
    const CString text = getElementText(zone) + (davor ? " <<< " + davor->getTypName() : CString());
    m_geschossBaum.InsertItem(text, &zone, raumbauteil, getElementBild(zone));
}

bool CNewZuleitungDlg::zeigtStrang() const
{
    return m_reiter.GetCurSel() == kReiterStrang;
}

void CNewZuleitungDlg::OnSelchangeReiter()
{
    // Hiding comes first, or the dialog would grow to hold both trees.
    (zeigtStrang() ? m_geschossBaum : m_strangBaum).ShowWindow(false);
    (zeigtStrang() ? m_strangBaum : m_geschossBaum).ShowWindow(true);
    OnSelchangedBaum();
}

void CNewZuleitungDlg::OnSelchangedBaum()
{
    m_wahl.kreis = kreisVon((zeigtStrang() ? m_strangBaum : m_geschossBaum).GetCurData());
    GetDlgItem(IDOK).EnableWindow(m_wahl.kreis != nullptr);
}

void CNewZuleitungDlg::OnMassAusCad()
{
    greifeMassAb(*this, Control::Laenge, WertArt::Laenge);
}
