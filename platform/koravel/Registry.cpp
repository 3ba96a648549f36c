/*
 * Keeps the one registry of the process, created on first use with the host's element types
 * already in it. registerExtensionModule lets a module add to it through the register functions,
 * and other code reads it through getRegistry. Modules, module entries and print lists are held as
 * bare pointers, so they must live as long as they are registered. Element types are held by value
 * in a vector: a pointer from findElementTyp may dangle once another type is registered.
 */
#include "koravel/Registry.h"

#include "koravel/HostElementTypen.h"

#include <algorithm>

namespace {

CRegistry hostOnly()
{
    CRegistry registry;
    registry.elementTypen = getHostElementTypen();
    return registry;
}

CRegistry& registry()
{
    static CRegistry instance = hostOnly();
    return instance;
}

} // namespace

const CHtElementTypEntry* CRegistry::findElementTyp(int typ) const
{
    // A type has one entry for each parent it is registered under; the first one registered is
    // answered, whatever its parent.
    const auto found = std::ranges::find(elementTypen, typ, &CHtElementTypEntry::typ);
    return found == elementTypen.end() ? nullptr : &*found;
}

const CHtElementTypEntry* CRegistry::findElementTyp(const CString& storageKey) const
{
    const auto found = std::ranges::find(elementTypen, storageKey, &CHtElementTypEntry::storageKey);
    return found == elementTypen.end() ? nullptr : &*found;
}

bool CRegistry::isPairRegistered(int parentTyp, int typ) const
{
    return std::ranges::any_of(elementTypen, [&](const CHtElementTypEntry& entry) {
        return entry.parentTyp == parentTyp && entry.typ == typ;
    });
}

CHtModuleEntry* CRegistry::findModulEintrag(int modul) const
{
    const auto found = std::ranges::find(modulEintraege, modul, &CHtModuleEntry::modulCode);
    return found == modulEintraege.end() ? nullptr : *found;
}

const CRegistry& getRegistry()
{
    return registry();
}

void registerExtensionModule(CHtExtensionModule& module)
{
    // Listed before its hooks run, so the module already finds itself in the registry there.
    registry().module.push_back(&module);
    module.RegisterModule();
    module.RegisterPrintLists();
}

void clearRegistry()
{
    // The contents are replaced in place: references from getRegistry stay valid, pointers to
    // single element types do not.
    registry() = hostOnly();
}

int nextEntryNumber()
{
    // With three entries registered this answers 4, and it goes on doing so until another entry is
    // added.
    return static_cast<int>(registry().modulEintraege.size()) + 1;
}

void registerModuleEntry(CHtModuleEntry* entry)
{
    registry().modulEintraege.push_back(entry);
}

void registerElementType(const CHtElementTypEntry& entry)
{
    registry().elementTypen.push_back(entry);
}

void registerElexClass(int elementTyp, const CRuntimeClass* klasse)
{
    // One element type can collect several classes here, whereas registerRefElementClass keeps
    // just the last one given.
    registry().elexKlassen.emplace(elementTyp, klasse);
}

void registerRefElementClass(int elementTyp, const CRuntimeClass* klasse)
{
    registry().refElementKlassen[elementTyp] = klasse;
}

void resetNummerierung(int elementTyp)
{
    registry().neuNummerierteTypen.insert(elementTyp);
}

void addElementPage(CHtPageEntry entry)
{
    entry.gruppiert = false;
    registry().seiten.push_back(std::move(entry));
}

void addGroupPage(CHtPageEntry entry, int rang)
{
    entry.gruppiert = true;
    entry.rang = rang;
    registry().seiten.push_back(std::move(entry));
}

void addOptionsPage(const CRuntimeClass* klasse)
{
    registry().optionsSeiten.push_back(klasse);
}

void registerCommandImage(int befehl)
{
    registry().befehlsBilder.push_back(befehl);
}

int addTreeImages(int bild, int anzahl)
{
    std::vector<CHtTreeImages>& strips = registry().baumBilder;
    // Index 0 is left to elements that have no image of their own.
    const int basis = strips.empty() ? 1 : strips.back().basis + strips.back().anzahl;
    strips.push_back({bild, basis, anzahl});
    return basis;
}

void registerPrintListModule(CHtPrintListEntry* entry)
{
    std::vector<CHtPrintListEntry*>& module = registry().druckModule;
    // Registering the same entry again has no effect.
    if (std::ranges::find(module, entry) == module.end())
        module.push_back(entry);
}

const CRuntimeClass* getElementKlasse(int typ)
{
    const CHtElementTypEntry* entry = registry().findElementTyp(typ);
    return entry ? entry->klasse : nullptr;
}
