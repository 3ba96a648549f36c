/*
 * Works out which control element governs a circuit connection and which text describes the
 * setting of its valve. The id lookup feeds the getters for the element and its data; these, with
 * the manifold's valve mode, decide the kind of control, and that kind selects between the stored
 * texts and the pump speed. The project's valve setting determines which load case the texts are
 * read from. Assigning a control also writes its id to the matching connections of the same room,
 * so that they agree.
 */
#include "circuits/connections/KreisEingang.h"

#include "circuits/zones/KreisZone.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexRegelung.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

// Without a current project each load case counts for itself, so the texts follow the caller's
// `kuehlfall`.
int ventilEinstellung()
{
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    return projekt ? projekt->ventilEinstellung : VentilEinstellung::JeFall;
}

/// The text of the case that the project sets its valves for.
CString massgebenderVentilText(const CKreisEingang& anschluss, bool kuehlfall, bool durchfluss)
{
    switch (ventilEinstellung()) {
    case VentilEinstellung::JeFall:
        return anschluss.getVentilText(kuehlfall, false, durchfluss);
    case VentilEinstellung::Mischbetrieb:
        return anschluss.getVentilText(kuehlfall, true, durchfluss);
    case VentilEinstellung::VorrangHeizen:
        return anschluss.getVentilText(false, false, durchfluss);
    default:
        return anschluss.getVentilText(true, false, durchfluss);
    }
}

// Clears the room's thermostat when the newly assigned control does not list it in its material.
// An empty list gives nothing to compare with, so the thermostat stays, as it does without a
// control.
void verwirfFremdenThermostat(CElexFKHRaum* raum, CElexRegelung* regelung)
{
    const MatRecord thermostat = raum ? raum->getRaumthermostat(true) : 0;
    if (thermostat == 0 || !regelung)
        return;
    const CMatArtikelListe& artikel = regelung->getMaterial(false);
    if (!artikel.empty() && !artikel.find(thermostat))
        raum->setRaumthermostat(0);
}

} // namespace

int CKreisEingang::getEinzelraumRegelungId()
{
    // The stored id is checked on each call, because its element may no longer be found. It is
    // then replaced by the next control found from the boiler, or by 0 when there is no boiler or
    // no control, so this getter can change the connection.
    if (!findElementById(einzelraumRegelungId)) {
        const CProElement* kessel = getParentOfType(ElementTyp::Kessel);
        const CProElement* regelung = kessel ? kessel->findNextElement(ElementTyp::Regelung) : nullptr;
        einzelraumRegelungId = regelung ? regelung->getId() : 0;
    }
    return einzelraumRegelungId;
}

CProElement* CKreisEingang::getEinzelraumRegelung()
{
    return findElementById(getEinzelraumRegelungId());
}

CElexRegelung* CKreisEingang::getEinzelraumRegelungDaten()
{
    return CElexRegelung::von(getEinzelraumRegelung());
}

void CKreisEingang::setEinzelraumRegelung(const CProElement* regelung)
{
    const int id = regelung ? regelung->getId() : 0;
    // Compared with the stored id, not with the resolved one that the getter would answer.
    if (id == einzelraumRegelungId)
        return;
    // Written before the room is looked up, so a connection that supplies no room still takes the
    // new control.
    einzelraumRegelungId = id;

    const CProElement* raum = getVersorgterRaum();
    if (!raum)
        return;
    const CProElement* kessel = getParentOfType(ElementTyp::Kessel);
    // A connection that supplies the room has a zone in it.
    for (const CKreisZone* zone : raum->descendants<CKreisZone>(ElementTyp::KreisZone)) {
        // Connections can be nested, so the climb starts at the zone's own connection and goes on
        // to the outermost. Type, supplied room and boiler must all agree; a connection of another
        // boiler in the same room keeps its control.
        for (CKreisEingang* anderer = zone->getKreisEingang(); anderer;
             anderer = anderer->getParentOfClass<CKreisEingang>()) {
            if (anderer->getTyp() == getTyp() && anderer->getVersorgterRaum() == raum &&
                anderer->getParentOfType(ElementTyp::Kessel) == kessel)
                anderer->einzelraumRegelungId = id;
        }
    }
    verwirfFremdenThermostat(CElexFKHRaum::von(raum), CElexRegelung::von(regelung));
}

int CKreisEingang::getRegelungsArt(bool kuehlfall)
{
    // The checks run by precedence. A nested connection has no kind of control itself, and a
    // control with the article flag means an open valve whatever mode the manifold is in.
    if (getParentOfClass<CKreisEingang>())
        return RegelungsArt::Keine;
    if (const CElexRegelung* regelung = getEinzelraumRegelungDaten(); regelung && regelung->getArtikelFlag())
        return RegelungsArt::VentilOffen;
    const CElexVerteiler* verteiler = CElexVerteiler::von(getParentOfType(ElementTyp::Verteiler));
    if (!verteiler)
        return RegelungsArt::Voreinstellung;

    switch (verteiler->ventilModus) {
    case VentilModus::Voreinstellung:
        return getVentilText(kuehlfall, ventilEinstellung() > VentilEinstellung::JeFall, false).isEmpty()
                   ? RegelungsArt::Durchflussregler
                   : RegelungsArt::Voreinstellung;
    case VentilModus::Pumpe:
        return RegelungsArt::Pumpe;
    case VentilModus::Durchflussregler:
        return RegelungsArt::DurchflussLiterProStunde;
    default:
        return RegelungsArt::Keine;
    }
}

CString CKreisEingang::getVentilText(bool kuehlfall, bool beideFaelle, bool durchfluss) const
{
    if (beideFaelle)
        return durchfluss ? durchflussText : voreinstellungText;
    const sAnschlussFallDaten& fall = getFallDaten(kuehlfall);
    return durchfluss ? fall.durchflussText : fall.voreinstellungText;
}

CString CKreisEingang::getVentileinstellungText(bool kuehlfall, bool mitEinheit, bool mitDurchfluss)
{
    const CString durchfluss = massgebenderVentilText(*this, kuehlfall, true);
    switch (getRegelungsArt(kuehlfall)) {
    case RegelungsArt::VentilOffen:
        return "@Ventileinstellung@offen"_tr;
    case RegelungsArt::Voreinstellung: {
        const CString voreinstellung = massgebenderVentilText(*this, kuehlfall, false);
        // A presetting of 3 with a flow of 1.5 gives "3 (1.5 l/min)". `mitEinheit` plays no part
        // in this case.
        return mitDurchfluss ? voreinstellung + " (" + durchfluss + " l/min"_tr + ")" : voreinstellung;
    }
    case RegelungsArt::Durchflussregler:
        // An empty flow text stays empty, so that no unit appears without a number.
        return mitEinheit && !durchfluss.isEmpty() ? durchfluss + " l/min"_tr : durchfluss;
    case RegelungsArt::Pumpe:
        return Format(mitEinheit ? "%.0f U/min"_tr : CString("%.0f"), getFallDaten(kuehlfall).pumpenDrehzahl);
    case RegelungsArt::DurchflussLiterProStunde:
        return mitEinheit ? durchfluss + "@Liter pro Stunde@ l/h"_tr : durchfluss;
    default:
        return {};
    }
}
