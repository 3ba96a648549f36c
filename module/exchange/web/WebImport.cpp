/*
 * Turns a web design file into elements of the open project. The file is read into a WebAuslegung,
 * its keys are looked up in the catalogue, and a single floor build-up is made from the records
 * found. Only when both steps have succeeded are the project's settings changed and the storeys,
 * flats and rooms inserted. Each floor refers to the shared build-up by its id, and circuits are
 * laid out while the room is being imported, so build-up and settings must be complete before the
 * first room.
 */
#include "exchange/web/WebImport.h"

#include "circuits/editing/BodenBelegung.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "exchange/web/WebAuslegung.h"
#include "frame/ElementTyp.h"
#include "framework/WaitCursor.h"
#include "koravel/ElementBefehle.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/Schicht.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/FkhQds.h"
#include "model/catalogue/SystemErzeugung.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <algorithm>

namespace {

// The design case is passed as a bool, as in CSolvantoApp::getModuleEntry, where false selects
// heating and true cooling.
constexpr bool kHeizfall = false;
constexpr double kNormAussenTemperatur = -14.0; // °C

/// The catalogue records that a web design names.
struct WebSystem
{
    // In a WebSystem that findeSystem returns, both tables are non-null and the pipe is not 0;
    // callers rely on this and do not test again.
    CMatTable* gruppe = nullptr;
    CMatTable* satz = nullptr;
    MatRecord rohr = 0;
};

/// Unlike the names of tables, these keys must match in letter case too.
CMatTable* findeEintrag(const CMatTable* tabelle, const CString& schluessel)
{
    for (CMatTable* eintrag : matSubTables(tabelle)) {
        if (matGetRecordKey(matGetDataSet(eintrag)) == schluessel)
            return eintrag;
    }
    return nullptr;
}

MatRecord findeRohr(const CMatTable* gruppe, const CString& schluessel)
{
    // The result 0 stands for "not found". Where the group has a table "Rohrdaten", the record
    // counts only if its row there yields a text in column 0, so a pipe known to the catalogue but
    // not offered by this group is turned down. Without that table the record is taken as it was
    // found.
    const MatRecord rohr = matFindRecord(schluessel);
    const CMatTable* rohrdaten = matTable(gruppe, "Rohrdaten");
    return !rohrdaten || matRow(rohrdaten, rohr).text(0) ? rohr : 0;
}

// Returns an empty optional, so that findeSystem can report a key and leave in one statement.
std::nullopt_t meldeNichtInstalliert(const CString& kuerzel)
{
    showError(Format("Fehler beim Import: Ein Datensatz mit dem Kürzel \"%s\" ist nicht installiert"_tr, kuerzel));
    return std::nullopt;
}

// Works from the outside in: manufacturer, group, then set and pipe, which both belong to the
// group. It stops at the first key without a record, so the user sees one message, and that names
// the missing key.
std::optional<WebSystem> findeSystem(const WebAuslegung& auslegung)
{
    const CMatTable* systeme = findSystemTabelle(auslegung.hersteller);
    if (!systeme)
        return meldeNichtInstalliert(auslegung.hersteller);
    WebSystem system{findeEintrag(systeme, auslegung.systemGruppe)};
    if (!system.gruppe)
        return meldeNichtInstalliert(auslegung.systemGruppe);
    system.satz = findeEintrag(matTable(system.gruppe, "Systemsets"), auslegung.system);
    if (!system.satz)
        return meldeNichtInstalliert(auslegung.system);
    system.rohr = findeRohr(system.gruppe, auslegung.rohr);
    if (system.rohr == 0)
        return meldeNichtInstalliert(auslegung.rohr);
    return system;
}

void waehleEstrich(CBauteilElementFHK& bauteil, MatRecord estrich)
{
    CHtSchicht* schicht = bauteil.schichtaufbau ? bauteil.schichtaufbau->findSchicht(SchichtArt::Estrich) : nullptr;
    // The build-up stays as it was created when the design's screed was not found, when there is
    // no screed layer, when that layer has no material, or when it already has the wanted one. The
    // costly refresh below is skipped then too.
    if (estrich == 0 || !schicht || schicht->baustoff == 0 || schicht->baustoff == estrich)
        return;
    // The layer is exchanged at its former thickness. The pointer is replaced by the result,
    // because the limits further down must come from the new layer and not from the old one.
    schicht = schicht->waehleAlternative({}, estrich, schicht->getDicke());
    if (!schicht)
        return;
    bauteil.uebernimmVorlaufGrenzen(*schicht);
    // Resistances and curves were worked out for the former screed.
    bauteil.refreshState();
    bauteil.loadSystemDaten();
}

/// The articles of a set; a list without a source when the group has no such set.
CMatArtikelListe artikelSatz(const CMatTable* gruppe, const char* tabelle, const CString& name)
{
    CMatArtikelListe liste;
    // An empty name skips the lookup, so a design that names no set gets a list with a null
    // source.
    liste.m_quellSatz = name.isEmpty() ? nullptr : matTable(matTable(gruppe, tabelle), name);
    matListExpand(liste);
    return liste;
}

void richteBauteilEin(CBauteilElementFHK& bauteil, const CMatTable* gruppe, const WebAuslegung& auslegung)
{
    waehleEstrich(bauteil, matFindRecord(auslegung.estrich));
    // The design's limits are written after the screed has been exchanged, since that step loads
    // the system data again; this way the design has the last word.
    bauteil.maxDruckverlust = auslegung.maxDruckverlust;
    bauteil.maxKreislaenge = auslegung.maxKreislaenge;
    bauteil.erstesErlaubtesRaster = auslegung.erstesRaster;
    bauteil.letztesErlaubtesRaster = auslegung.letztesRaster;
    bauteil.estrichZusatz = artikelSatz(gruppe, "EstrichZusaetze", auslegung.estrichZusatzmittel);
    bauteil.setEinzelraumregelung(artikelSatz(gruppe, "Einzelraumregelung", auslegung.regelung));
    bauteil.setVerteilerSchrankSets(artikelSatz(gruppe, "VerteilerSchrankSets", auslegung.verteiler));
}

// The outside temperature is set to the constant of -14 °C, whatever the project held. A spread
// replaces the project's value only when it is above 0, so a design with 0 keeps the present one.
// The two switches at the end are overwritten in any case.
void uebernimmVorgaben(const WebAuslegung& auslegung)
{
    getAktProjekt()->setNormAussenTemperatur(kNormAussenTemperatur);
    getAktProjekt()->getGebaeude()->setDefaultVerteilerVorlaufTemperatur(auslegung.vorlaufTemperatur, kHeizfall);

    CElexFKHProjekt& projekt = *CElexFKHProjekt::aktuell();
    if (auslegung.maxSpreizung > 0)
        projekt.heizen.maxSpreizung = auslegung.maxSpreizung;
    if (auslegung.minSpreizung > 0)
        projekt.heizen.minSpreizung = auslegung.minSpreizung;
    projekt.verteilerProEinheit = auslegung.verteilerJeBereich;
    projekt.randzonenEigeneKreise = auslegung.eigeneRandzonen;
}

/// Children are numbered from 1 in the order they come.
CProElement& haengeAn(CProElement& parent, int typ, const CString& name)
{
    CProElement* element = createElement(typ);
    // The count is taken before the insertion and does not include the new element: under a parent
    // with two children it gets number 3.
    element->setNummer(parent.getChildCount() + 1);
    element->setBezeichnung(name);
    return *parent.insertChild(element);
}

void setzeRaumwerte(Raum& raum, const WebRaum& vorgabe)
{
    // A room that is no rectangle keeps the area of the design, and its width and length all the same.
    raum.setMasse(vorgabe.breite, vorgabe.laenge, vorgabe.flaeche, true);
    raum.temperatur.setValue(vorgabe.temperatur);
    raum.setLastManuell(vorgabe.last, kHeizfall);
    raum.nutzungsArt = vorgabe.bad ? NutzungsArt::Bad : NutzungsArt::Wohnen;
}

void richteBodenEin(RaumBauteil& boden, const Raum& raum, const WebRaum& vorgabe, const CBauteilElementFHK& bauteil)
{
    boden.flags |= ElementFlag::FlaecheEingegeben;
    // Width and length are read back from the room, so setzeRaumwerte must have run. The area
    // comes from the design, because it need not be their product: an L-shaped room of 4 by 5 may
    // have 17 instead of 20.
    boden.breite = raum.breite;
    boden.laenge = raum.laenge;
    boden.flaeche = vorgabe.flaeche;
    setzeGroessenName(&boden);

    CElexFKHRaumbauteil& daten = *CElexFKHRaumbauteil::von(&boden);
    daten.setBauteilElementId(bauteil.getId());
    // When the insulation option is not accepted, the same type is tried again with option 0.
    if (!daten.setDaemmung(vorgabe.daemmTyp, vorgabe.daemmOption))
        daten.setDaemmung(vorgabe.daemmTyp, 0);
    // Both values are handed over as text and lose digits on the way: a resistance of 0.148
    // arrives as 0.15, a temperature of 12.34 as 12.3.
    daten.setTemperaturGegenseite(Format("%.1f", vorgabe.temperaturGegenseite), kHeizfall);
    daten.setBelagWiderstandText(Format("%.2f", vorgabe.belagWiderstand));
}

void importiereRaum(CProElement& wohnung, const WebRaum& vorgabe, const CBauteilElementFHK& bauteil)
{
    // The cast relies on createElement making a Raum for this type number.
    auto& raum = static_cast<Raum&>(haengeAn(wohnung, ElementTyp::Raum, vorgabe.name));
    setzeRaumwerte(raum, vorgabe);
    CElexFKHRaum& daten = *CElexFKHRaum::von(&raum);
    RaumBauteil* boden = daten.neuesRaumbauteil(RaumbauteilArt::Fussboden);
    // Without a floor the room itself stays in the project, with its values but without build-up
    // or circuits.
    if (!boden)
        return;
    richteBodenEin(*boden, raum, vorgabe, bauteil);

    // New circuits are divided with the project's mean connection length in mind.
    if (vorgabe.anbindeLaenge > 0)
        CElexFKHProjekt::aktuell()->mittlereAnbindelaenge = vorgabe.anbindeLaenge;
    // The floor has its build-up and area by now, which the layout needs. The connection length is
    // set last, after belegeBoden has filled the floor.
    daten.verteileLeistung(kHeizfall, Verteilung::NurMarkieren);
    belegeBoden(*boden, vorgabe.randzonenFlaeche, kHeizfall);
    setzeAnbindelaenge(*boden, vorgabe.anbindeLaenge);
}

void importiereGebaeudeteil(const WebAuslegung& auslegung, const CBauteilElementFHK& bauteil)
{
    CGebaeude& gebaeude = *getAktProjekt()->getGebaeude();
    // Has to run before the new part is created, because that one is still untouched itself.
    gebaeude.entferneUnberuehrtenGebaeudeteil();
    CProElement& teil = *gebaeude.createChild(ElementTyp::Gebaeudeteil);
    // A project that works without building parts still gets one, as the storeys need a parent; it
    // is merely hidden.
    if (getAktProjekt()->mitGebaeudeteil == 0)
        teil.flags |= ElementFlag::Verborgen;
    // Hidden flats of one storey would share a manifold, and their rooms would repeat each other's numbers.
    if (std::ranges::any_of(auslegung.geschosse, [](const WebGeschoss& g) { return g.wohnungen.size() > 1; }))
        getAktProjekt()->setMitWohnungen(true);

    // Numbers start again at 1 under each parent, so the first room of every flat has number 1.
    for (const WebGeschoss& webGeschoss : auslegung.geschosse) {
        CProElement& geschoss = haengeAn(teil, ElementTyp::Geschoss, webGeschoss.name);
        for (const WebWohnung& webWohnung : webGeschoss.wohnungen) {
            CProElement& wohnung = haengeAn(geschoss, ElementTyp::Wohnung, webWohnung.name);
            for (const WebRaum& raum : webWohnung.raeume)
                importiereRaum(wohnung, raum, bauteil);
        }
    }
}

void importiere(const WebAuslegung& auslegung)
{
    const std::optional<WebSystem> system = findeSystem(auslegung);
    if (!system)
        return;
    CBauteilElementFHK* bauteil =
        createSystemBauteil(system->gruppe, matGetDataSet(system->satz), system->rohr, BauteilArt::Boden);
    if (!bauteil) {
        showError(
            Format("Fehler beim Import: Das System \"%s\" lässt sich nicht als Fußboden anlegen"_tr, auslegung.system));
        return;
    }
    richteBauteilEin(*bauteil, system->gruppe, auslegung);
    uebernimmVorgaben(auslegung);
    importiereGebaeudeteil(auslegung, *bauteil);

    // Announced once after the whole import, not for each inserted element.
    baumGeaendert();
}

} // namespace

void webAuslegungImportieren()
{
    const CString pfad = user().chooseFile({"Import Web-Auslegung"_tr, "Webauslegung (*.webpro)"_tr});
    if (pfad.isEmpty())
        return;
    // Set only after the file dialog has closed; it lasts until the function returns.
    const CWaitCursor warten;
    CString fehler;
    if (const std::optional<WebAuslegung> auslegung = leseWebAuslegung(pfad, fehler))
        importiere(*auslegung);
    else
        showError(Format("Fehler beim Import von \"%s\": %s"_tr, pfad, fehler));
}
