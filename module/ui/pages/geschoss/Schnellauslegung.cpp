#include "ui/pages/geschoss/Schnellauslegung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/BodenBelegung.h"
#include "circuits/editing/Optimierung.h"
#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "ui/pages/PageProjektFHK.h"

#include <algorithm>

namespace {

constexpr double kKleinsteFlaeche = 0.0001; // m²

/// Clears the floor for new circuits, and answers the manifold of the former ones. Modules stay as the user laid them.
CProElement* raeumeBodenAb(const RaumHlpStruct& zeile)
{
    const CBauteilElementFHK* bauteil = zeile.pFussbodenDaten->getBauteilElement();
    if (bauteil && bauteil->getVerlegeArt() == VerlegeArt::Module)
        return nullptr;
    CProElement* verteiler = entferneHeizzonen(*zeile.pFussboden);
    zeile.pFussbodenDaten->resetArtikelSet();
    return verteiler;
}

bool hatFlaecheUndLast(const RaumHlpStruct& zeile, bool kuehlfall)
{
    const double flaeche = zeile.pFussbodenDaten->getFlaeche();
    return std::isfinite(flaeche) && flaeche >= kKleinsteFlaeche &&
           !isNearlyZero(zeile.pRaumDaten->getSollLeistungFlaechenheizung(kuehlfall));
}

} // namespace

bool pruefeSysteme(bool fragen, bool kuehlfall)
{
    const BauteilArten arten = CElexFKHProjekt::getBauteilArten();
    if ((kuehlfall ? arten.kuehlen : arten.heizen) && (arten.boden || arten.wand || arten.decke))
        return true;
    if (!fragen ||
        !askYesNo(kuehlfall ? "Es sind keine geeigneten Kühlsysteme vorhanden.\nWollen Sie Systeme hinzufügen?"_tr
                            : "Es sind keine geeigneten Heizsysteme vorhanden.\nWollen Sie Systeme hinzufügen?"_tr))
        return false;
    CPageProjektFHK::zeigeAlsDialog();
    return pruefeSysteme(false, kuehlfall);
}

bool legeFussbodenAn(RaumHlpStruct& zeile, bool kuehlfall)
{
    if (!zeile.pFussbodenDaten && pruefeSysteme(true, kuehlfall)) {
        zeile.pFussboden = elementCast<RaumBauteil>(fuegeRaumbauteilHinzu("RB-FB", zeile.pRaum, kuehlfall));
        zeile.pFussbodenDaten = CElexFKHRaumbauteil::von(zeile.pFussboden);
        updateProjektBaum();
    }
    return zeile.pFussbodenDaten != nullptr;
}

bool schnellAuslegen(RaumHlpStruct& zeile, bool kuehlfall)
{
    if (!pruefeSysteme(true, kuehlfall) || !legeFussbodenAn(zeile, kuehlfall))
        return false;

    CProElement* verteiler = raeumeBodenAb(zeile);
    zeile.pRaum->setModified(modulCode(kuehlfall));
    getAktProjekt()->setModified();
    updateProjektBaum();

    // Settled before the output is shared out, or a floor that stays empty would keep its share from the other
    // surfaces.
    zeile.pFussbodenDaten->aktiv = hatFlaecheUndLast(zeile, kuehlfall);
    zeile.pRaumDaten->verteileLeistung(kuehlfall, Verteilung::NurMarkieren);
    if (zeile.pFussbodenDaten->aktiv) {
        // In a case that is off no spacing gives any output, and the floor would get the narrowest.
        zeile.pRaumDaten->setActive(modulCode(kuehlfall), true);
        belegeBoden(*zeile.pFussboden, randzoneAufFreierFlaeche(*zeile.pFussbodenDaten, zeile.dRandzonenFlaeche),
                    kuehlfall, verteiler);
        setzeAnbindelaenge(*zeile.pFussboden, zeile.dAnbindelaenge);
    }
    // No calculation run shares the output out, so the new zones would be asked for nothing in the other case.
    if (zeile.pRaumDaten->isFallAktiv(!kuehlfall))
        zeile.pRaumDaten->verteileLeistung(!kuehlfall, Verteilung::NurMarkieren);
    erneuereKreisErgebnisse(*zeile.pRaum);
    return zeile.pFussbodenDaten->aktiv;
}

int alleSchnellAuslegen(std::vector<RaumHlpStruct> zeilen, bool kuehlfall)
{
    // A user who wants no system is asked once, and not for each room.
    if (!pruefeSysteme(true, kuehlfall))
        return 0;
    int ausgelegt = 0;
    for (RaumHlpStruct& zeile : zeilen)
        if (schnellAuslegen(zeile, kuehlfall) &&
            std::ranges::any_of(zeile.pFussbodenDaten->getZonen(), &CKreisZone::istHeizzone))
            ++ausgelegt;
    return ausgelegt;
}

void haengeBodenUm(const RaumHlpStruct& zeile, CProElement& verteiler, bool kuehlfall)
{
    for (CKreisZone* zone : zeile.pFussboden->descendants<CKreisZone>(ElementTyp::KreisZone)) {
        const CRefKreisZone* referenz = zone->getReferenz();
        const auto* anschluss = referenz ? elementCast<CKreisEingang>(referenz->getParent()) : nullptr;
        const CProElement* bisher = anschluss ? anschluss->getParent() : nullptr;
        if (!bisher || bisher->getTyp() != ElementTyp::Verteiler || bisher == &verteiler)
            continue;
        // The new connection would start without a length, and its pipe would miss from the material list.
        const double anbindelaenge = anschluss->anbindelaenge;
        if (zone->anbinden(&verteiler))
            zone->getKreisEingang()->anbindelaenge = anbindelaenge;
    }
    zeile.pFussbodenDaten->verteileAufKreiszonen(kuehlfall, Verteilung::GeaenderteBerechnen);
    updateProjektBaum();
}

void meldeAuslegung(int ausgelegt, int nichtAusgelegt)
{
    QStringList zeilen;
    if (ausgelegt > 0)
        zeilen << Format(ausgelegt == 1 ? "%i Raum wurde erfolgreich neu ausgelegt."_tr
                                        : "%i Räume wurden erfolgreich neu ausgelegt."_tr,
                         ausgelegt);
    if (nichtAusgelegt > 0)
        zeilen << Format(nichtAusgelegt == 1 ? "%i Raum konnte nicht ausgelegt werden, da Angaben fehlen."_tr
                                             : "%i Räume konnten nicht ausgelegt werden, da Angaben fehlen."_tr,
                         nichtAusgelegt);
    showMessage(zeilen.join(u'\n'));
}
