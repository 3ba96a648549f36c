#include "ui/Eingaben.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "ui/dialogs/ChooseVorauswahlBauEleDlg.h"

#include <algorithm>

namespace {

CProElement* neuerVerteiler(CProElement& strang, int nummer, const CProElement& versorgt)
{
    auto* verteiler = createElement<CVerteilerElement>();
    verteiler->setNummer(nummer);
    if (const CProElement* einheit = versorgt.getParentOfType(getAktProjekt()->getEinheitTyp())) {
        verteiler->zugeordneteEbeneId = einheit->getId();
        verteiler->setBezeichnung(FormatText("Verteiler (%s)"_tr, einheit->getName()));
    }
    getAktProjekt()->setModified();
    updateProjektBaum();
    return strang.insertChild(verteiler);
}

} // namespace

bool pruefeBelagWiderstand(const CString& text, double toleranz)
{
    if (text == QLatin1String(CElexFKHRaumbauteil::kBelagDin) ||
        CHtZahlText(text).pruefeBereich('R', -toleranz, kMaxBelagWiderstand + toleranz))
        return true;
    showMessage("Wert nicht im Bereich [0.0...0.15]"_tr, MessageKind::Warning);
    return false;
}

CProElement* verteilerZuEingabe(const CString& text, const CProElement& versorgt)
{
    const int strangNummer = toInt(tavStrUtil::GetSubStr(text, 1, u'.'));
    const int verteilerNummer = toInt(tavStrUtil::GetSubStr(text, 2, u'.'));
    CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    if (strangNummer <= 0 || verteilerNummer <= 0 || !anlage)
        return nullptr;

    CProElement* strang = anlage->findElementByNummer(strangNummer, ElementTyp::Strang);
    if (!strang) {
        if (!askYesNo("Wollen Sie einen weiteren Strang im Gebäude anlegen?"_tr))
            return nullptr;
        return neuerVerteiler(*anlage->createChild(ElementTyp::Strang), verteilerNummer, versorgt);
    }
    if (CProElement* verteiler = strang->findElementByNummer(verteilerNummer, ElementTyp::Verteiler))
        return verteiler;
    if (!askYesNo("Wollen Sie einen weiteren Verteiler anlegen?"_tr))
        return nullptr;
    return neuerVerteiler(*strang, verteilerNummer, versorgt);
}

CBauteilElementFHK* frageSystem(const CElexFKHRaumbauteil& raumbauteil, bool kuehlfall)
{
    CChooseVorauswahlBauEleDlg dialog;
    dialog.m_nRaumbauteilArt = raumbauteil.getArt();
    dialog.m_bKuehlfall = kuehlfall;
    dialog.m_pGewaehlt = raumbauteil.getBauteilElement();
    return dialog.DoModal() == IDOK ? elementCast<CBauteilElementFHK>(dialog.m_pGewaehlt) : nullptr;
}

void setzeRaster(CKreisZone& zone, int index)
{
    zone.rohrlaengeFest = false;
    if (zone.partner)
        zone.partner->rohrlaengeFest = false;
    zone.abstandFest = index >= 0;
    zone.systemIndex = std::max(index, 0);
    zone.berechneRohrlaenge();
}

void gibSpreizungVor(CKreisEingang& anschluss, bool kuehlfall, double spreizung)
{
    sAnschlussFallDaten& fall = anschluss.getFallDaten(kuehlfall);
    fall.spreizungFest = spreizung != 0;
    if (fall.spreizungFest)
        fall.spreizung = fall.vorgegebeneSpreizung = spreizung;
    anschluss.setModified(modulCode(kuehlfall), true);
}
