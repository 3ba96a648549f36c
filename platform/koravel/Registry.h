#pragma once

// What modules tell the host about themselves.

#include "framework/RuntimeClass.h"
#include "koravel/HtExtensionModule.h"
#include "pendrix/Text.h"

#include <map>
#include <set>
#include <vector>

class CDC;
class CPrintEngine;

/// An element type below one of the types that may hold it.
struct CHtElementTypEntry
{
    int parentTyp = 0;
    int typ = 0;
    const CRuntimeClass* klasse = nullptr;
    CString storageKey;
    CString anzeigeName;
    bool anlegbar = false; ///< the user may create one below the parent
};

struct CHtPageEntry
{
    int modul = 0;      ///< a design case, or Modul::Bauteile
    int elementTyp = 0; ///< ElementTyp::Projekt for the pages of the whole project
    CString titel;
    CString gruppe;
    const CRuntimeClass* klasse = nullptr;
    bool flagA = false;
    bool flagB = false;
    bool gruppiert = false; ///< came through addGroupPage
    int rang = 0;           ///< its second argument
};

/// A probe call (no device context, no print context) answers whether there is anything to print.
using PrintListCallback = bool (*)(CDC* dc, void* printContext, CPrintEngine* engine);

/// A print list, or the group of the lists of one design case.
struct CHtPrintListEntry
{
    static constexpr int kJedesElement = -1;

    CString name;
    int modulCode = 0;
    int elementTyp = kJedesElement;
    CPrintEngine* engine = nullptr;
    PrintListCallback callback = nullptr;
    std::vector<CHtPrintListEntry*> listen;
    bool istModulEintrag = false;
    int modulNummer = 0;
};

/// A strip of tree images, whose first has the index `basis`.
struct CHtTreeImages
{
    int bild = 0;
    int basis = 0;
    int anzahl = 0;
};

/// Everything registered, in the order it came. The host's own element types are there from the start.
struct CRegistry
{
    std::vector<CHtExtensionModule*> module;
    std::vector<CHtModuleEntry*> modulEintraege;
    std::vector<CHtElementTypEntry> elementTypen;
    std::multimap<int, const CRuntimeClass*> elexKlassen;
    std::map<int, const CRuntimeClass*> refElementKlassen;
    std::set<int> neuNummerierteTypen;
    std::vector<CHtPageEntry> seiten;
    std::vector<const CRuntimeClass*> optionsSeiten;
    std::vector<int> befehlsBilder;
    std::vector<CHtTreeImages> baumBilder;
    std::vector<CHtPrintListEntry*> druckModule;

    const CHtElementTypEntry* findElementTyp(int typ) const;
    const CHtElementTypEntry* findElementTyp(const CString& storageKey) const;
    bool isPairRegistered(int parentTyp, int typ) const;
    CHtModuleEntry* findModulEintrag(int modul) const;
};

const CRegistry& getRegistry();

/// Has the module register itself and its print lists.
void registerExtensionModule(CHtExtensionModule& module);
/// Forgets all that modules registered. No project may be open.
void clearRegistry();

int nextEntryNumber();
void registerModuleEntry(CHtModuleEntry* entry);
void registerElementType(const CHtElementTypEntry& entry);
void registerElexClass(int elementTyp, const CRuntimeClass* klasse);
/// Elements of the type stand for the element they are linked with.
void registerRefElementClass(int elementTyp, const CRuntimeClass* klasse);
/// CProElement::neunummerierung closes the gaps between elements of the type.
void resetNummerierung(int elementTyp);
void addElementPage(CHtPageEntry entry);
void addGroupPage(CHtPageEntry entry, int rang);
void addOptionsPage(const CRuntimeClass* klasse);
/// The command has a toolbar image: the resource with its number.
void registerCommandImage(int befehl);
/// Answers the index of the strip's first image.
int addTreeImages(int bild, int anzahl);
void registerPrintListModule(CHtPrintListEntry* entry);

/// Null for a type that is not registered.
const CRuntimeClass* getElementKlasse(int typ);
