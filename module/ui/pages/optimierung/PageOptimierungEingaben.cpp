// What entries and choices do. Each ends by reloading the page, after which its row is gone.

#include "ui/pages/optimierung/PageOptimierung.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/ZonenFragen.h"
#include "koravel/elements/Raum.h"
#include "koravel/views/HostDialoge.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "ui/Eingaben.h"

#include <set>

namespace {

constexpr double kMaxTemperatur = 100; // °C or K

// Used for room temperatures as well as for spreads, so the same bounds count once in °C and once
// in K.
bool istTemperatur(const CHtZahlText& text)
{
    return text.pruefeBereich('T', 0, kMaxTemperatur);
}

void meldeAnderesSystem(std::size_t anzahl)
{
    if (anzahl > 0)
        showMessage(
            FormatText("%i Räume wurden nicht angepasst, da dort ein anderes Verlegesystem benutzt wird."_tr, anzahl));
}

/// False when the system cannot insulate the component.
bool stelleSystemUm(CElexFKHRaumbauteil& raumbauteil, const CBauteilElementFHK& system, bool kuehlfall)
{
    // Asked before anything is changed, so a refused component keeps its system and its zones.
    if (system.daemmung.getAnzahl(raumbauteil.daemmFall) <= 0)
        return false;
    raumbauteil.setBauteilElementId(system.getId());
    raumbauteil.resetArtikelSet();
    // The pipe lengths are computed once the new system is set, and before the room is optimised
    // with them.
    for (CKreisZone* zone : raumbauteil.getZonen())
        zone->berechneRohrlaenge();

    OptimierungsModus modus = OptimierungsModus::Verlegeabstand;
    // The answer is not passed on: true tells the caller that the system was switched, not how the
    // optimisation ended.
    optimiereRaum(raumbauteil.getRaum(), modus, kuehlfall);
    return true;
}

void setzeAbstand(const COptimierungRowElem& zeile, int rasterIndex, bool kuehlfall)
{
    for (CKreisZone* zone : zeile.zonen) {
        setzeRaster(*zone, rasterIndex);
        zone->berechnen(zeile.system, kuehlfall);
        // If the zone has a maximum output in either the heating or the cooling case, the output
        // is distributed anew over the zones of the component, after the zone has been computed
        // with its new spacing.
        if (zone->heizFall.maxLeistung || zone->kuehlFall.maxLeistung)
            zeile.raumbauteil->verteileAufKreiszonen(kuehlfall, Verteilung::GeaenderteBerechnen);
    }
}

} // namespace

bool CPageOptimierung::setzeMarkierung(const Zeile& zeile, const CellValue& wert)
{
    // Writes straight into the page's row through the reference. The model stays untouched and no
    // reload follows, so the row remains valid.
    zeile.werte.markiert = wert.isChecked();
    return true;
}

bool CPageOptimierung::setzeRaumtemperatur(const Zeile& zeile, const CellValue& wert)
{
    CHtWert temperatur(WertArt::Temperatur);
    // Refused before any target is touched, so a bad entry changes none of the marked rows.
    if (wert.isEmpty() || !temperatur.setText(wert.text()))
        return false;
    // A room with two marked rows is set twice to the same value, which does no harm.
    for (const COptimierungRowElem& ziel : zeile.seite.zieleVon(zeile.werte)) {
        ziel.raum->getTemperatur(zeile.kuehlfall) = temperatur;
        ziel.raum->setModified(0, true);
    }
    // Runs over all rooms below the page's element, not just the targets.
    optimiereAlleRaeume(zeile.seite.m_pElement, OptimierungsModus::Spreizung, zeile.kuehlfall);
    // Reloads the page and thereby replaces the row behind zeile.werte, which must not be read
    // after this call.
    zeile.seite.uebernehmeAenderung();
    return true;
}

bool CPageOptimierung::setzeBelag(const Zeile& zeile, const CellValue& wert)
{
    if (!pruefeBelagWiderstand(wert.text()))
        return false;
    for (const COptimierungRowElem& ziel : zeile.seite.zieleVon(zeile.werte)) {
        // The covering is handed on as text, the way it was entered, and the output is then
        // distributed over the component's zones.
        ziel.raumbauteil->setBelagWiderstandText(wert.text());
        ziel.raumbauteil->setModified();
        ziel.raumbauteil->verteileAufKreiszonen(zeile.kuehlfall, Verteilung::GeaenderteBerechnen);
    }
    zeile.seite.uebernehmeAenderung();
    return true;
}

bool CPageOptimierung::setzeSpreizung(const Zeile& zeile, const CellValue& wert)
{
    const CHtZahlText text(wert.text());
    if (!istTemperatur(text))
        return false;
    for (const COptimierungRowElem& ziel : zeile.seite.zieleVon(zeile.werte))
        for (const CKreisZone* zone : ziel.zonen)
            gibSpreizungVor(*zone->getKreisEingang(), zeile.kuehlfall, text.toDouble());
    optimiereAlleRaeume(zeile.seite.m_pElement, OptimierungsModus::Spreizung, zeile.kuehlfall);
    zeile.seite.uebernehmeAenderung();
    return true;
}

void CPageOptimierung::waehleRaumtemperatur(const Zeile& zeile)
{
    // The choice goes through the same setter as a typed value, so it also reaches all marked
    // rows.
    if (const CHtZahlText text(waehleStandardwert(u'T')); istTemperatur(text))
        setzeRaumtemperatur(zeile, text.getText());
}

void CPageOptimierung::waehleBelag(const Zeile& zeile)
{
    if (const CString text = waehleStandardwert(u'R'); !text.isEmpty())
        setzeBelag(zeile, text);
}

void CPageOptimierung::waehleSystem(const Zeile& zeile)
{
    // The targets are copied before the dialogue opens; without a choice nothing is changed.
    const Zeilen ziele = zeile.seite.zieleVon(zeile.werte);
    const CBauteilElementFHK* system = frageSystem(*zeile.werte.raumbauteil, zeile.kuehlfall);
    if (!system)
        return;

    // A component may have two rows, and counts once. A floor system must not end up on a marked wall.
    std::set<const CElexFKHRaumbauteil*> ohneDaemmung;
    std::set<const CElexFKHRaumbauteil*> andereArt;
    // Each target ends in one of four ways: another kind of system is counted and left alone, a
    // component that already has the chosen system is skipped, one that lacks the insulation is
    // counted, and the rest are switched. The component is asked for its present system, since
    // ziel.system still holds the one from when the rows were built.
    for (const COptimierungRowElem& ziel : ziele) {
        if (ziel.system->art != system->art)
            andereArt.insert(ziel.raumbauteil);
        else if (ziel.raumbauteil->getBauteilElement() != system &&
                 !stelleSystemUm(*ziel.raumbauteil, *system, zeile.kuehlfall))
            ohneDaemmung.insert(ziel.raumbauteil);
    }
    // The page is reloaded before the messages appear, which need no more than the sizes of the
    // two sets.
    zeile.seite.uebernehmeAenderung();
    if (!ohneDaemmung.empty())
        showMessage(FormatText("%i Räume konnten nicht umgestellt werden, da die benötigten Dämmvarianten im "
                               "gewählten System nicht vorhanden sind."_tr,
                               ohneDaemmung.size()));
    meldeAnderesSystem(andereArt.size());
}

void CPageOptimierung::waehleAbstand(const Zeile& zeile)
{
    const Zeilen ziele = zeile.seite.zieleVon(zeile.werte);
    const CBauteilElementFHK* system = zeile.werte.system;
    const CZestorGrid& grid = zeile.seite.m_grid;
    // The menu receives the index by reference and may leave it negative.
    int rasterIndex = -1;
    if (!zeigeVerlegeabstandMenue(rasterIndex, system,
                                  grid.GetMenuPosition(grid.GetCurrentColumn(), grid.GetCurrentRow())))
        return;

    std::set<const CElexFKHRaumbauteil*> anderesSystem;
    for (const COptimierungRowElem& ziel : ziele) {
        // An index from the menu belongs to the system of the clicked row and goes only to rows
        // with that same system. A negative one is applied to all targets. For example, with three
        // marked rows of which one has another system, index 2 reaches two rows and the third is
        // reported.
        if (rasterIndex >= 0 && ziel.system != system)
            anderesSystem.insert(ziel.raumbauteil);
        else
            setzeAbstand(ziel, rasterIndex, zeile.kuehlfall);
    }
    zeile.seite.uebernehmeAenderung();
    meldeAnderesSystem(anderesSystem.size());
}
