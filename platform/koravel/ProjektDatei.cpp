/*
 * Keeps the one open project in g_projekt and takes it through creating, reading, saving and
 * closing. newProjekt and readProjekt each run a temporary CProjektAufbau: its constructor closes
 * the former project and sets up an empty one, then makeNew or read fills it. readProjekt parses
 * the bytes before that, so a damaged file never costs the user the open project. writeProjekt and
 * saveProjekt need an open project, while getAktProjekt answers null when there is none.
 */
#include "koravel/ProjektDatei.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProjektFormat.h"
#include "koravel/Registry.h"
#include "koravel/StListeManager.h"
#include "koravel/elements/VarTabelle.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <span>

namespace {

/// Freed only by closeProjekt: when the process ends, the module whose objects it holds may be gone already.
CHtProjekt* g_projekt = nullptr;

struct Variable
{
    const char* name;
    double wert;
};

constexpr Variable kTemperaturen[] = {{"Wohnraum", 20}, {"Bad", 24}, {"Nebenraum", 15}};
constexpr Variable kBelagWiderstaende[] = {
    {"Fliesen", 0.01}, {"Parkett", 0.05}, {"Teppich", 0.1}, {"Teppich, dick", 0.15}};

/// The parent's first child of the type; one with the type's name is made when there is none.
CProElement* ensureChild(CProElement* parent, int typ)
{
    CProElement* child = parent->findNextChild(typ);
    if (!child) {
        child = parent->createChild(typ);
        // The type has to be registered, as its registry entry supplies the name.
        child->setBezeichnung(getRegistry().findElementTyp(typ)->anzeigeName);
    }
    return child;
}

// A table is recognised by its letter, not by its name, so one that came from a file keeps its
// rows and the defaults fill only a new one.
void ensureVarTabelle(CProElement* variablen, QChar kennung, const CString& name, std::span<const Variable> vorgaben)
{
    if (g_projekt->getVarTabelle(kennung))
        return;
    auto* tabelle = variablen->createChild<CVarTabelle>();
    tabelle->setKurzbezeichnung(kennung);
    tabelle->setBezeichnung(name);
    // Rows count from 1: "Wohnraum" with 20 goes to row 1, "Bad" with 24 to row 2. The index moves
    // on in the second call, so name and value share a row.
    for (int index = 1; const Variable& vorgabe : vorgaben) {
        tabelle->setVarName(index, TranslateText(vorgabe.name));
        tabelle->setVarValue(index++, vorgabe.wert);
    }
}

/// What every project has, and all code may count on.
void ensureRoots()
{
    CProElement* katalog = ensureChild(g_projekt, ElementTyp::BauteilKatalog);
    ensureChild(katalog, ElementTyp::BaustoffTabelle);
    CProElement* variablen = ensureChild(katalog, ElementTyp::Variablen);
    ensureVarTabelle(variablen, 'T', "Temperaturen"_tr, kTemperaturen);
    ensureVarTabelle(variablen, 'R', "R-Werte"_tr, kBelagWiderstaende);
    ensureChild(katalog, ElementTyp::BauteilTabelle);
    ensureChild(g_projekt, ElementTyp::Gebaeude);
    ensureChild(g_projekt, ElementTyp::Kessel);
}

// For new projects only, and after ensureRoots, which makes the building used here. A project that
// is read keeps the strands and controls it has, even if it has none.
void addFirstElements()
{
    g_projekt->getGebaeude()->legeErstenGebaeudeteilAn();
    ensureChild(g_projekt->getAnlagenWurzel(), ElementTyp::Strang);
    ensureChild(g_projekt->getAnlagenWurzel(), ElementTyp::Regelung);
}

void completeElements()
{
    // The catalogue is relinked before any element refreshes its state.
    for (CProElement* element : g_projekt->getBauteilKatalog()->descendants())
        element->relink();
    // The later passes walk this one list, even if a step changes the tree. Elements removed
    // meanwhile stay in it and are passed over by the isRemoved test, which is repeated for each
    // elex because the one before may have removed the element.
    const std::vector<CProElement*> elements = g_projekt->descendants();
    for (CProElement* element : elements)
        element->refreshState();
    // The step is the outermost loop, so the references of all elements are checked before the
    // first afterLoad runs.
    for (const auto step : {&CProElex::checkReferences, &CProElex::afterLoad})
        for (const CProElement* element : elements)
            for (const auto& elex : element->getElexListe())
                if (!element->isRemoved())
                    (*elex.*step)();
}

} // namespace

/// The stages of opening a project, new or read.
class CProjektAufbau
{
public:
    // The old project goes before the modules are reset, and both happen before the new one
    // exists. m_loading then stays set until finish.
    CProjektAufbau()
    {
        closeProjekt();
        for (CHtExtensionModule* module : getRegistry().module)
            module->ResetModule();
        g_projekt = new CHtProjekt;
        g_projekt->m_loading = true;
    }

    void makeNew()
    {
        g_projekt->enrol(*g_projekt);
        g_projekt->setBezeichnung("Projekt"_tr);
        g_projekt->m_aktiveModule = {Modul::Heizen};
        ensureRoots();
        addFirstElements();
        activateModules();
        finish();
        // Cleared last, so nothing done while building leaves a new project marked as modified.
        g_projekt->setModified(false);
    }

    void read(CProjektInhalt& inhalt)
    {
        g_projekt->m_dateiVersion = inhalt.dateiVersion;
        // Set before anything can be enrolled, so that numbering continues behind the file's own
        // ids: a highest id of 57 gives 58.
        g_projekt->m_nextId = inhalt.hoechsteId + 1;
        g_projekt->loadFromNode(inhalt.projekt, LadeArt::Projekt);
        if (g_projekt->getId() == 0)
            g_projekt->enrol(*g_projekt);
        ensureRoots();
        activateModules();
        // Cleared before completeElements and finish, unlike in makeNew: what these mark as
        // modified in a project from a file stays marked.
        g_projekt->setModified(false);
        completeElements();
        finish();
    }

private:
    static void activateModules()
    {
        // Switches on again what the project already lists as active, for the effects of
        // setModulAktiv beyond that list. Active codes without a registered entry are left alone.
        for (const CHtModuleEntry* entry : getRegistry().modulEintraege)
            if (g_projekt->isModulAktiv(entry->modulCode))
                g_projekt->setModulAktiv(entry->modulCode, true);
    }

    // Loading has ended by the time the modules are told, and tree and views come last so that
    // they show what the modules changed.
    static void finish()
    {
        g_projekt->m_loading = false;
        for (CHtExtensionModule* module : getRegistry().module)
            module->OnProjectLoaded();
        updateProjektBaum();
        updateAllViews();
    }

    // As a member it is constructed before the constructor's body runs and destroyed with the
    // temporary, so it spans the closing of the old project and the whole build.
    CCommandScope m_command;
};

CHtProjekt* getAktProjekt()
{
    return g_projekt;
}

CHtProjekt* newProjekt()
{
    CProjektAufbau().makeNew();
    return g_projekt;
}

void closeProjekt()
{
    if (!g_projekt)
        return;
    // Listeners hear of the closing while the project is still there; then the current element and
    // the pending updates are let go before their objects are deleted.
    hostListener().onProjektClosing();
    setAktElement(nullptr);
    discardPendingUpdates();
    showMeldungsText({});
    CStListeManager::clear();
    // The module entries outlive the project, so its results have to be wiped from them.
    for (CHtModuleEntry* entry : getRegistry().modulEintraege) {
        entry->status = 0;
        entry->zusammenfassung.clear();
        entry->leistungsZeilen.clear();
    }
    // The pointer is null before the destructor starts, so getAktProjekt answers null to code
    // called from there.
    delete std::exchange(g_projekt, nullptr);
}

bool readProjekt(const QByteArray& bytes, CString& error)
{
    std::optional<CProjektInhalt> inhalt = parseProjekt(bytes, error);
    if (inhalt)
        CProjektAufbau().read(*inhalt);
    return inhalt.has_value();
}

QByteArray writeProjekt()
{
    return formatProjekt(*g_projekt->saveToNode());
}

bool loadProjekt(const CString& path, CString& error)
{
    // Filled by whichever of the two steps fails, then wrapped together with the path. On success
    // `error` is not touched.
    CString reason;
    const std::optional<QByteArray> bytes = readFile(path, &reason);
    if (bytes && readProjekt(*bytes, reason))
        return true;
    error = Format("„%s“ konnte nicht geöffnet werden: %s"_tr, path, reason);
    return false;
}

bool saveProjekt(const CString& path, CString& error)
{
    // A file that could not be opened again must not take the place of one that can.
    const ProNodePtr projekt = g_projekt->saveToNode();
    // Preset for the nesting test, which gives no reason of its own. That test comes first, so a
    // tree too deep never reaches the disk.
    CString reason = "Zu viele Elemente sind hintereinander angeschlossen."_tr;
    if (isNestedTooDeeply(*projekt) || !writeFileAtomically(path, formatProjekt(*projekt), &reason)) {
        error = Format("„%s“ konnte nicht gespeichert werden: %s"_tr, path, reason);
        return false;
    }
    // Only after the file is written do the present CAD keys become the last saved ones.
    for (CProElement* element : g_projekt->descendants())
        saveElementLastSavedCADKey(element, getElementCADKey(element));
    g_projekt->setModified(false);
    return true;
}
