#include "ui/pages/PageRefKreisZone.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/commands/FhkAcadUtil.h"
#include "koravel/CadKeys.h"
#include "koravel/Host.h"
#include "resources/Befehl.h"
#include "resources/forms/RefKreisZoneForm.h"

CPageRefKreisZone::CPageRefKreisZone() : CFhkPage(RefKreisZoneForm::create()) {}

MessageMap CPageRefKreisZone::GetMessageMap()
{
    using Page = CPageRefKreisZone;
    return {
        onCommand(Befehl::ZeigeElement, &Page::OnZeigeElement),
        onCommand({Befehl::Zeichnen, Befehl::KreiseZeichnen}, &Page::OnKreiseZeichnen, &isCadAktiv),
        onCommand(Befehl::Beschriften, &Page::OnBeschriften, &isCadAktiv),
        onCommand(Befehl::InCadLoeschen, &Page::OnCadElementLoeschen, &Page::istZoneGezeichnet),
        cadZeichenBefehle(),
        cadAbgleichBefehl(),
    };
}

void CPageRefKreisZone::DoDataExchange(CDataExchange& dx)
{
    // The name is the zone's, so the host's exchange must not store it in the reference.
    if (dx.isLoading() && m_pElement)
        SetDlgItemText(kElementNameControl, m_pElement->getTypName());
}

CKreisZone* CPageRefKreisZone::getZone() const
{
    const auto* referenz = elementCast<CRefKreisZone>(m_pElement);
    return referenz ? referenz->getZone() : nullptr;
}

void CPageRefKreisZone::OnZeigeElement()
{
    zeigeElement(getZone(), getAktModulId());
}

void CPageRefKreisZone::OnKreiseZeichnen()
{
    if (CKreisZone* zone = getZone())
        CFhkAcadUtil::kreiseZeichnen({zone});
}

void CPageRefKreisZone::OnBeschriften()
{
    if (CKreisZone* zone = getZone())
        zone->etikettInCad();
}

void CPageRefKreisZone::OnCadElementLoeschen()
{
    CFhkAcadUtil::kreisZoneInCadLoeschen(getZone());
}

bool CPageRefKreisZone::istZoneGezeichnet() const
{
    return isCadAktiv() && hatCADElement(getZone());
}
