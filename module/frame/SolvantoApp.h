#pragma once

#include "framework/WinApp.h"
#include "koravel/HtExtensionModule.h"
#include "ombrell/MatTypen.h"

#include <array>

/// The module's one application object, and its interface to the host.
class CSolvantoApp : public CWinApp, public CHtExtensionModule
{
public:
    // Configuration
    CString acColorFbTexte; ///< colour of the labels in the drawing
    CString acLayerFbTexte; ///< their layer
    CString acHkrtextg;     ///< label block of circuits
    CString acVetextg;      ///< label block of manifolds

    int baumBildBasis = 0; ///< the index of the module's first tree image
    bool turbulenteStroemung = false;
    bool alteDatenGefunden = false; ///< the project read last holds floor heating of the older format
    CHtModuleEntry kuehlEntry;

    CHtModuleEntry& getModuleEntry(bool kuehlung) { return kuehlung ? kuehlEntry : heizEntry; }
    /// Whether the design case is switched on for the project.
    bool isFallAktiv(bool kuehlung) const { return (kuehlung ? kuehlEntry : heizEntry).isAktiv(); }

    bool InitInstance() override;
    int ExitInstance() override;
    void ladeKonfiguration();

    void ResetModule() override;
    void RegisterPrintLists() override;
    void RegisterModule() override;
    void ActivateModule(int modul, bool active) override;
    void OnProjectLoaded() override;
    bool hostOperation07(int, int) override { return true; }
    bool hostOperation08(int, int) override { return true; }
    bool hostOperation09(int, int) override { return true; }
    bool CollectMaterials(bool vorbereitung) override;
    int GetElementImageIndex(int elementTyp) const override;
    void LoadSystemCatalogue(bool force) override;
    int hostOperation14(const CString&, const CString&, int) override { return -1; }

    /// The element id of the project's building material with that catalogue number, or 0.
    static int findBaustoffElementId(MatRecord katalogNummer);
    /// The measures of an article in mm. False when the catalogue has no table of measures.
    static bool getAbmessungenLBH(MatRecord record, double& laenge, double& breite, double& hoehe,
                                  double* wert4 = nullptr, double* wert5 = nullptr);
    /// The version of the module's functions on the CAD side; 0 without a connection.
    double getCadModulVersion();

private:
    static void konvertiereFussbodenheizung();

    std::array<bool, 2> m_ersteAktivierung{true, true};
    double m_cadModulVersion = 0;
};

extern CSolvantoApp theApp;

/// The library's one export: hands the interface to the host, with the configuration read afresh.
extern "C" CHtExtensionModule* _TavrinHTFunc10();
