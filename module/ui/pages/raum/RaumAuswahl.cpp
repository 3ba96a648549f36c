/*
 * Runs the menus and dialogs in which the user picks a value for a cell of the room page. Each
 * chooser first tests whether the row has what it needs, then asks, writes the choice into the
 * component, zone or connection, and hands a RaumAenderung to uebernehmeAenderung where the design
 * depends on it. Some choices spread to other zones: to the marked rows if several are marked,
 * otherwise, after a question, to zones of the same kind on the same room component. Covering and
 * temperature go through the setters for typed entries, so both ways share one check.
 */
#include "ui/pages/raum/RaumAuswahl.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/ZonenFragen.h"
#include "framework/DlgInput.h"
#include "koravel/HtProjekt.h"
#include "koravel/views/HostDialoge.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexRegelung.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/Bitmap.h"
#include "ui/Eingaben.h"
#include "ui/pages/raum/PageRaumFHK.h"
#include "ui/pages/raum/RaumAenderung.h"
#include "ui/pages/raum/RaumAnbindung.h"
#include "ui/pages/raum/RaumEingaben.h"

#include <algorithm>

namespace {

// Lies outside the indices of a system's spacing entries, which start at 0, so it must not be
// passed to getRasterDaten.
constexpr int kAbstandAutomatisch = -1;

/// The other zones of the same kind on the same room component.
ZonenListe gleichartigeZonen(const CKreisZone& zone)
{
    ZonenListe zonen = zone.getParent()->children<CKreisZone>();
    std::erase_if(zonen,
                  [&](const CKreisZone* andere) { return andere == &zone || andere->kreisTyp != zone.kreisTyp; });
    return zonen;
}

/// Cabinet sets and control systems come with the system of the circuits they serve.
void bestimmeAnlagenArtikelNeu()
{
    const CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    if (!anlage)
        return;
    for (const CProElement* verteiler : anlage->descendants(ElementTyp::Verteiler))
        if (CElexVerteiler* daten = CElexVerteiler::von(verteiler))
            daten->getMaterial(true);
    for (const CProElement* regelung : anlage->descendants(ElementTyp::Regelung))
        if (CElexRegelung* daten = CElexRegelung::von(regelung))
            daten->getMaterial(true);
}

// The new id has to be stored before anything is taken over. The component follows first, then
// each of its zones is designed anew, and the articles of manifolds and controls are determined
// last because they depend on the circuits.
void waehleSystem(const RaumZeile& zeile)
{
    const CBauteilElementFHK* system = frageSystem(*zeile.bauteil, zeile.kuehlfall);
    if (!system)
        return;

    zeile.bauteil->setBauteilElementId(system->getId());
    uebernehmeAenderung(*zeile.bauteil, zeile.kuehlfall, {.bBauteilEinstellung = true});
    for (CKreisZone* zone : zeile.bauteil->getZonen())
        uebernehmeAenderung(*zone, zeile.kuehlfall, {.bZoneNeuBerechnen = true});
    bestimmeAnlagenArtikelNeu();
    zeile.seite.zeigeAenderung();
}

void waehleVerteiler(const RaumZeile& zeile)
{
    // The manifold dialog opens only for a row with a zone that can move; otherwise the null
    // pointer ends the function at the next test.
    CProElement* verteiler = hatVerschiebbareZone(zeile) ? waehleElement(ElementTyp::Verteiler) : nullptr;
    if (verteiler && verschiebeKreise(zeile, *verteiler))
        zeile.seite.zeigeAenderung();
}

// A zone without a system sets no limits, so every pattern passes.
bool erlaubtMuster(const CKreisZone& zone, enVerlegemuster muster)
{
    const CBauteilElementFHK* system = zone.getBauteilElement();
    return !system || system->isVerlegemusterErlaubt(muster);
}

// The abbreviation of a pattern is also its key in the menu: the same text serves to grey an entry
// and to find the pattern that was picked. Patterns the system does not allow stay visible but
// greyed. The result is empty when the answer matches no pattern, as after a cancelled menu.
std::optional<enVerlegemuster> frageVerlegemuster(const RaumZeile& zeile)
{
    CDynContextMenu menue(Format(getVerlegemusterMenue(), Bitmap::Maeander, Bitmap::Doppelmaeander, Bitmap::Schnecke));
    for (const auto muster : {Verlegemuster::Maeander, Verlegemuster::Doppelmaeander, Verlegemuster::Schnecke})
        if (!erlaubtMuster(*zeile.zone, muster))
            menue.setMenuItemState(getVerlegemusterKuerzel(muster, true), CDynContextMenu::State::Greyed);
    return findeVerlegemuster(menue.getCommandFromContextMenu(zeile.seite.getMenuePosition()), true);
}

/// The other zones that take over the pattern of the row's zone.
ZonenListe zonenFuerMuster(const RaumZeile& zeile, enVerlegemuster muster)
{
    if (zeile.seite.sindMehrereZeilenMarkiert()) {
        ZonenListe markierte = zeile.seite.getMarkierteZonen();
        // Marked rows may belong to components with other systems, so each zone is tested against
        // its own.
        std::erase_if(markierte, [muster](const CKreisZone* zone) {
            return !zone->istHeizzone() || !erlaubtMuster(*zone, muster);
        });
        return markierte;
    }
    ZonenListe gleichartige = gleichartigeZonen(*zeile.zone);
    // Zones that have the pattern already are dropped first, so the question does not appear when
    // a yes would change nothing.
    std::erase_if(gleichartige, [muster](const CKreisZone* zone) { return zone->verlegemuster == muster; });
    if (!gleichartige.empty() && !askYesNo("Sollen die Kreise gleichen Typs das Verlegemuster übernehmen?"_tr))
        gleichartige.clear();
    return gleichartige;
}

/// The entry of the zone's own build-up that has the spacing of entry `index` of `system`, if there is one.
std::optional<int> entsprechendesRaster(const CKreisZone& zone, const CBauteilElementFHK& system, int index)
{
    const CBauteilElementFHK* eigenes = zone.getBauteilElement();
    if (!eigenes || eigenes->getVerlegeArt() == VerlegeArt::Module)
        return std::nullopt;
    // Within the same system the index means the same entry, and the automatic choice names no
    // entry at all, so neither needs a search.
    if (eigenes == &system || index == kAbstandAutomatisch)
        return index;
    const int abstand = system.getRasterDaten(index).verlegeabstand;
    const int eigenerIndex = eigenes->findRasterZuAbstand(abstand);
    // The search may end at an entry with a different spacing. If 15 is wanted and the entry found
    // has 20, the zone gets no match and keeps what it has.
    if (eigenes->getRasterDaten(eigenerIndex).verlegeabstand != abstand)
        return std::nullopt;
    return eigenerIndex;
}

} // namespace

// Offers four kinds; the ring feed line can be typed in setzeKreisTyp but is not in this menu. The
// keys differ from one another, so at most one entry of the table matches, and a cancelled menu
// matches none. The page is refreshed only if aendereZonenTyp reports a change.
void waehleKreisTyp(const RaumZeile& zeile)
{
    constexpr std::pair<const char*, enKreisTyp> kSchluessel[] = {{"A", KreisTyp::Aufenthaltszone},
                                                                  {"R", KreisTyp::Randzone},
                                                                  {"Z", KreisTyp::Zuleitung},
                                                                  {"B", KreisTyp::Blindflaeche}};
    if (!zeile.zone)
        return;
    const CDynContextMenu menue(
        Format("|CMD|<A|Aufenthaltszone||%i><R|Randzone||%i><SEPARATOR><Z|Zuleitung||%i><B|Blindfläche||%i>"_tr,
               Bitmap::Aufenthaltszone, Bitmap::Randzone, Bitmap::Zuleitung, Bitmap::Blindflaeche));
    const CString wahl = menue.getCommandFromContextMenu(zeile.seite.getMenuePosition());
    for (const auto& [schluessel, typ] : kSchluessel)
        if (wahl == schluessel && aendereZonenTyp(*zeile.zone, typ, zeile.kuehlfall))
            zeile.seite.zeigeAenderung();
}

void waehleSystemOderVerteiler(const RaumZeile& zeile)
{
    if (zeile.bauteil)
        waehleSystem(zeile);
    else
        waehleVerteiler(zeile);
}

void waehleVerlegemuster(const RaumZeile& zeile)
{
    // hatRohrverlegung has to be tested first, because the zone is used right after it without a
    // null check of its own.
    if (!zeile.hatRohrverlegung() || zeile.zone->istVorgeschaltet())
        return;
    const std::optional<enVerlegemuster> muster = frageVerlegemuster(zeile);
    if (!muster)
        return;
    zeile.zone->verlegemuster = *muster;
    setGemerktesVerlegemuster(*muster);
    // The row's own zone has its pattern by now, so a no to the question only spares the others.
    for (CKreisZone* zone : zonenFuerMuster(zeile, *muster))
        zone->verlegemuster = *muster;
    projektGeaendert();
}

void waehleBelagWiderstand(const RaumZeile& zeile)
{
    // Where the covering has a resistance of its own, the cell is a plain display and there is
    // nothing to choose.
    if (!zeile.bauteil || zeile.hatEigenenBelag())
        return;
    const CHtZahlText wahl(waehleStandardwert(u'R'));
    // The range from 0 to kMaxBelagWiderstand is checked here on the number; setzeBelagWiderstand
    // then checks the text again, stores it and takes the change over.
    if (!wahl.isEmpty() && wahl.pruefeBereich('R', 0, kMaxBelagWiderstand) &&
        setzeBelagWiderstand(zeile, wahl.getText()))
        zeile.seite.zeigeAenderung();
}

void waehleDaemmung(const RaumZeile& zeile)
{
    // chooseDaemmung works on the component directly, so after a true answer only the takeover and
    // the refresh remain.
    if (!zeile.bauteil || !zeile.system || !zeile.system->chooseDaemmung(*zeile.bauteil))
        return;
    uebernehmeAenderung(*zeile.bauteil, zeile.kuehlfall, {.bBauteilEinstellung = true});
    zeile.seite.zeigeAenderung();
}

void waehleTemperaturGegenseite(const RaumZeile& zeile)
{
    // A row without a component gets an empty text, so the test below covers that case and a
    // cancelled choice alike.
    const CString wahl = zeile.bauteil ? waehleStandardwert(u'T') : CString();
    if (!wahl.isEmpty() && setzeTemperaturGegenseite(zeile, wahl))
        zeile.seite.zeigeAenderung();
}

void waehleVerlegeabstand(const RaumZeile& zeile)
{
    int index = 0;
    // The menu writes the chosen entry into index, which is either a position in the system's
    // spacing table or kAbstandAutomatisch.
    if (!zeile.hatRohrverlegung() || !zeigeVerlegeabstandMenue(index, zeile.system, zeile.seite.getMenuePosition()))
        return;
    CKreisZone& gewaehlte = *zeile.zone;
    setzeRaster(gewaehlte, index);

    const bool markiert = zeile.seite.sindMehrereZeilenMarkiert();
    // The marked zones can be of any kind and can include the chosen zone, which is why the loop
    // below filters them once more.
    const ZonenListe weitere = markiert ? zeile.seite.getMarkierteZonen() : gleichartigeZonen(gewaehlte);
    const bool mehrere = markiert || !weitere.empty();
    // With several zones involved, the component's output has to be shared out again too. A feed
    // line given by one side is as wide as its pipes lie, so a new spacing also changes its
    // geometry.
    const RaumAenderung aenderung{.bLeistungNeuVerteilen = mehrere,
                                  .bBauteilEinstellung = mehrere,
                                  .bZoneGeometrie = gewaehlte.istZuleitung(),
                                  .bZoneNeuBerechnen = true};
    if (markiert || (mehrere && askYesNo("Sollen die Kreise gleichen Typs den Verlegeabstand übernehmen?"_tr))) {
        for (CKreisZone* zone : weitere) {
            // The index belongs to the row's system. A zone with another system needs the entry
            // with the same spacing there, and is skipped if it has none.
            const std::optional<int> eigenerIndex = entsprechendesRaster(*zone, *zeile.system, index);
            if (zone == &gewaehlte || zone->kreisTyp != gewaehlte.kreisTyp || !eigenerIndex)
                continue;
            setzeRaster(*zone, *eigenerIndex);
            uebernehmeAenderung(*zone, zeile.kuehlfall, aenderung);
        }
    }
    // The chosen zone got its spacing before the question but is taken over last, when the other
    // zones already have theirs.
    uebernehmeAenderung(gewaehlte, zeile.kuehlfall, aenderung);
    zeile.seite.zeigeAenderung();
}

void waehleSpreizung(const RaumZeile& zeile)
{
    if (!zeile.zone || !zeile.anschluss)
        return;
    // The dialog works in whole kelvin: a spread of 7.6 is offered as 8, and the answer is read as
    // an integer. Fractions can only be entered in the cell itself, through setzeSpreizung.
    CDlgInput dialog("Neue Spreizung:"_tr, {}, "@Kelvin@K"_tr,
                     Format("%.0f", zeile.anschluss->getSpreizungFuerEingabe(zeile.kuehlfall)));
    if (dialog.DoModal() != IDOK)
        return;
    const int spreizung = toInt(dialog.text());
    if (!pruefeGroesse(spreizung))
        return;

    gibSpreizungVor(*zeile.anschluss, zeile.kuehlfall, spreizung);
    // The row's own circuit may turn up again among the marked ones, or several marked zones may
    // share one; they then get the same value twice. Zones without a connection are skipped.
    for (const CKreisZone* zone : zeile.seite.getMarkierteZonen())
        if (CKreisEingang* anschluss = zone->getKreisEingang())
            gibSpreizungVor(*anschluss, zeile.kuehlfall, spreizung);
    zeile.seite.zeigeAenderung();
}
