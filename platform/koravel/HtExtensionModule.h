#pragma once

#include "ombrell/MatArtikelListe.h"
#include "pendrix/Text.h"

#include <QStringList>

#include <memory>

class CHtExtensionModule;

/// One design case as the host lists it.
struct CHtModuleEntry
{
    static constexpr int kAktiv = 0x1;     ///< the case is switched on for the project; set by the host
    static constexpr int kBerechnet = 0x2; ///< the last run met something to calculate; set by the module

    CString titel;
    CString kurzTitel;
    int modulCode = 0;
    int nummer = 0;
    int status = 0;
    CHtExtensionModule* owner = nullptr;
    int bild = 0; ///< resource id of the icon
    QStringList zusammenfassung;
    QStringList leistungsZeilen;

    bool isAktiv() const { return (status & kAktiv) != 0; }
};

/// The interface through which the host drives a module.
class CHtExtensionModule
{
public:
    int modulCode = 0;
    int modulFlags = 0;
    std::unique_ptr<CMatArtikelListe> projektZubehoer; ///< null until the project has accessories
    CString anzeigeName;
    int zweiterModulCode = 0;
    bool registriert = false;
    CHtModuleEntry heizEntry;

    virtual ~CHtExtensionModule() = default;

    /// Before a project is made or read.
    virtual void ResetModule() = 0;
    virtual void hostOperation01() {}
    virtual void RegisterPrintLists() = 0;
    virtual void RegisterModule() = 0;
    /// A design case was switched on or off.
    virtual void ActivateModule(int modul, bool active) = 0;
    /// After a project was made or read.
    virtual void OnProjectLoaded() = 0;
    virtual bool hostOperation07(int, int) = 0;
    virtual bool hostOperation08(int, int) = 0;
    virtual bool hostOperation09(int, int) = 0;
    /// The preparation pass answers whether there is anything to list; the list pass adds it.
    virtual bool CollectMaterials(bool vorbereitung) = 0;
    virtual void hostOperation11() {}
    virtual int GetElementImageIndex(int elementTyp) const = 0;
    virtual void LoadSystemCatalogue(bool force) = 0;
    virtual int hostOperation14(const CString&, const CString&, int) = 0;

    /// Lets the user edit the project accessories.
    void zeigeZubehoer(const CString& titel);
};
