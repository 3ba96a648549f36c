/*
 * Announces the module to the host: it sets the fields that describe the module, then registers
 * pages, the two module entries for heating and cooling, data objects, element types, images and
 * the options page. The last step connects the dialogs and the CAD exchange to the core.
 */
#include "frame/ElementTyp.h"
#include "frame/Schalter.h"
#include "frame/SolvantoApp.h"
#include "frame/registration/Registration.h"
#include "koravel/Registry.h"
#include "pendrix/Translation.h"
#include "resources/Befehl.h"
#include "resources/Bitmap.h"
#include "resources/Ressourcen.h"

namespace {

constexpr int kModulFlags = 0x200C;

constexpr int kToolbarBefehle[] = {
    Befehl::KreiseZeichnen, Befehl::VerteilerZeichnen,     Befehl::KreisAnbinden,   Befehl::DehnungsfugeZeichnen,
    Befehl::Etiketten,      Befehl::ZusaetzlichesMaterial, Befehl::Flaechenanteile, Befehl::Uebergangsmaterial,
    Befehl::NeueKreise,     Befehl::KreiseHolen,           Befehl::WebImport,       Befehl::RaumHinzufuegen,
};

// The entry is handed over by address and must outlive the call, so it belongs to the application
// object. All fields are filled before the host sees it.
void registerFall(CHtModuleEntry& entry, int modul, const CString& titel, const CString& kurzTitel)
{
    entry.titel = titel;
    entry.kurzTitel = kurzTitel;
    entry.nummer = nextEntryNumber();
    entry.bild = Bitmap::Modul;
    entry.owner = &theApp;
    entry.modulCode = modul;
    registerModuleEntry(&entry);
}

} // namespace

void CSolvantoApp::RegisterModule()
{
    registriereRessourcen();
    modulFlags = kModulFlags;
    turbulenteStroemung = Schalter::istGesetzt(Schalter::TurbulenteStroemung);
    anzeigeName = "Flächenheizung/-kühlung"_tr;
    zweiterModulCode = Modul::Heizen;
    registriert = true;

    registerPages();
    // Each call draws the next entry number, so heating is numbered before cooling.
    registerFall(heizEntry, Modul::Heizen, "Flächenheizung\nEN1264/EN15377"_tr, "Flächenheizung"_tr);
    registerFall(kuehlEntry, Modul::Kuehlen, "Flächenkühlung\nEN1264/EN15377"_tr, "Flächenkühlung"_tr);
    registerDataObjects();
    registerElementTypes();
    for (const int typ : {ElementTyp::KreisEingang, ElementTyp::Tichelmann, ElementTyp::KreisZone})
        resetNummerierung(typ);
    for (const int befehl : kToolbarBefehle)
        registerCommandImage(befehl);
    // The result is kept as the base for the module's own tree images.
    baumBildBasis = addTreeImages(Bitmap::BaumBilder, Bitmap::AnzahlBaumBilder);
    registerOptionsPage();
    connectSeams();
}
