#include "ui/ThermostatRaumWahl.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "pendrix/Format.h"
#include "ui/pages/FhkPage.h"

#include <set>

bool CThermostatRaumWahl::fuelle(const CKreisEingang& anschluss, const std::vector<CKreisZone*>& zonen,
                                 const std::function<CString(const CProElement&)>& zusatz)
{
    ResetContent();
    std::set<const CProElement*> eingetragen;
    for (const CKreisZone* zone : zonen) {
        const CProElement* raum = zone->getRaum();
        if (!raum || !eingetragen.insert(raum).second)
            continue;
        const CString text =
            Format("%s %s %s", raum->getBezeichnung(), raum->getTypName(), zusatz ? zusatz(*raum) : "");
        AddString(text.trimmed(), raum->getId());
    }
    const CProElement* versorgt = anschluss.getVersorgterRaum();
    return versorgt && SelectData(versorgt->getId());
}

void CThermostatRaumWahl::OnSelchangeVersorgterRaum(CKreisEingang* anschluss) const
{
    const int raumId = GetCurData();
    if (!anschluss || raumId == 0 || raumId == anschluss->versorgterRaumId)
        return;
    anschluss->versorgterRaumId = raumId;
    anschluss->notifyChanged();
    projektGeaendert();
}
