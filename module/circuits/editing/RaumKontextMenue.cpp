/*
 * Builds a context menu for a room as a text of keyed entries and turns the chosen key into a call
 * that adds a component or zones. The selected element decides the content: with component data
 * the zone entries come first, without it only room components are offered. The keys link both
 * halves, since their prefix picks the function to call and their ending tells that function what
 * to add. A new entry therefore needs a key that fits this scheme.
 */
#include "circuits/editing/RaumKontextMenue.h"

#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/zones/KreisZone.h"
#include "frame/Schalter.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/Bitmap.h"

#include <algorithm>

namespace {

/// The first zones of a component are offered in the plural; later ones are added singly.
CString zonenEintraege(const CElexFKHRaumbauteil& daten)
{
    const CBauteilElementFHK* bauteil = daten.getBauteilElement();
    // A floor without a build-up still offers edge zones; only a known module build-up rules them
    // out.
    const bool mitRandzonen =
        daten.getArt() == RaumbauteilArt::Fussboden && !(bauteil && bauteil->getVerlegeArt() == VerlegeArt::Module);
    // Only heating zones count here, so a component that holds nothing but other zones still gets
    // the A- entries. The H- keys add a single zone, while the A- keys lead to the functions that
    // fill the free area.
    if (std::ranges::any_of(daten.getZonen(), &CKreisZone::istHeizzone)) {
        return mitRandzonen ? Format("<H-AZ|Aufenthaltszone||%i><H-RZ|Randzone||%i>"_tr, Bitmap::Aufenthaltszone,
                                     Bitmap::Randzone)
                            : Format("<H-AZ|Heiz-/Kühlkreis||%i>"_tr, Bitmap::Aufenthaltszone);
    }
    return mitRandzonen ? Format("<A-AZ|Aufenthaltszone(n)||%i><A-RZ|mit Randzone(n)||%i>"_tr, Bitmap::Aufenthaltszone,
                                 Bitmap::MitRandzone)
                        : Format("<A-AZ|Heiz-/Kühlkreis(e)||%i>"_tr, Bitmap::Aufenthaltszone);
}

CString zuleitungsEintraege()
{
    // The ring feed line is listed only when its switch is set, and baueMenue still greys it
    // unless the build-up has a feed pipe.
    if (Schalter::istGesetzt(Schalter::Ringleitung))
        return Format("<SEPARATOR><H-ZU|Zuleitung||%i><H-ZUR|Ring-Zuleitung||%i><H-BF|Blindfläche||%i>"_tr,
                      Bitmap::Zuleitung, Bitmap::RingZuleitung, Bitmap::Blindflaeche);
    return Format("<SEPARATOR><H-ZU|Zuleitung||%i><H-BF|Blindfläche||%i>"_tr, Bitmap::Zuleitung, Bitmap::Blindflaeche);
}

CString raumbauteilEintraege(bool kuehlfall)
{
    // The case changes only the icons. The keys stay the same, and zeigeRaumKontextMenue passes
    // the case on separately.
    const int boden = kuehlfall ? Bitmap::BodenKuehlen : Bitmap::Boden;
    const int wand = kuehlfall ? Bitmap::WandKuehlen : Bitmap::Wand;
    const int decke = kuehlfall ? Bitmap::DeckeKuehlen : Bitmap::Decke;
    return Format(
        "<RB-FB|Fußboden||%i><SEPARATOR><RB-AW|Aussenwand||%i><RB-IW|Innenwand||%i><SEPARATOR><RB-DE|Decke||%i><RB-DA|Dach||%i>"_tr,
        boden, wand, wand, decke, decke);
}

CDynContextMenu baueMenue(const CElexFKHRaumbauteil* daten, const BauteilArten& arten, bool kuehlfall)
{
    CString eintraege = raumbauteilEintraege(kuehlfall);
    if (daten) {
        // The component entries move into a submenu here. The old text is read as the argument for
        // %s before the result replaces it.
        eintraege = zonenEintraege(*daten) + zuleitungsEintraege() +
                    Format("<SEPARATOR><--|Raumbauteil hinzufügen||%i%s>"_tr, Bitmap::Raumbauteil, eintraege);
    }
    CDynContextMenu menue("|CMD|" + eintraege);

    const CBauteilElementFHK* bauteil = daten ? daten->getBauteilElement() : nullptr;
    // Both wall keys depend on one permission, and so do ceiling and roof: without `arten.decke`,
    // RB-DE and RB-DA are both greyed.
    const std::pair<const char*, bool> moeglich[] = {{"H-ZUR", bauteil && bauteil->zuleitungsRohr},
                                                     {"RB-FB", arten.boden},
                                                     {"RB-AW", arten.wand},
                                                     {"RB-IW", arten.wand},
                                                     {"RB-DE", arten.decke},
                                                     {"RB-DA", arten.decke}};
    for (const auto& [schluessel, erlaubt] : moeglich)
        if (!erlaubt)
            menue.setMenuItemState(schluessel, CDynContextMenu::State::Greyed);
    return menue;
}

} // namespace

CProElement* zeigeRaumKontextMenue(CProElement* raum, CProElement* element, std::optional<QPoint> position,
                                   bool kuehlfall)
{
    if (!raum)
        return nullptr;
    const BauteilArten arten = CElexFKHProjekt::getBauteilArten();
    // In a room without components, where the project allows only floors, there is nothing to
    // choose, so the floor is added without a menu.
    if (!raum->findNextChild(ElementTyp::Raumbauteil) && arten.boden && !arten.wand && !arten.decke)
        return fuegeRaumbauteilHinzu("RB-FB", raum, kuehlfall);

    // The element may be the component itself or lie anywhere below it. Null stays null, which
    // leads to the menu without zone entries.
    CProElement* raumbauteil = !element || element->getTyp() == ElementTyp::Raumbauteil
                                   ? element
                                   : element->getParentOfType(ElementTyp::Raumbauteil);
    const CString wahl =
        baueMenue(CElexFKHRaumbauteil::von(raumbauteil), arten, kuehlfall).getCommandFromContextMenu(position);
    if (wahl.startsWith(u"RB-"))
        return fuegeRaumbauteilHinzu(wahl, raum, kuehlfall);
    // The whole key is passed on, because fuegeKreiszoneHinzu reads the zone type from its ending.
    if (wahl.startsWith(u"H-"))
        return fuegeKreiszoneHinzu(wahl, raumbauteil, kuehlfall);
    if (wahl == u"A-AZ")
        return fuegeKreisAufFreierFlaecheHinzu(raumbauteil, kuehlfall);
    // Any other result, such as that of a menu closed without a choice, adds nothing.
    return wahl == u"A-RZ" ? fuegeZonenMitRandzoneHinzu(raumbauteil, kuehlfall) : nullptr;
}
