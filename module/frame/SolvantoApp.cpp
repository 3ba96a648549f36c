// Start-up, hand-over to the host, configuration and shut-down.

#include "frame/SolvantoApp.h"

#include "koravel/ElementTyp.h"

#include <QFileInfo>

CSolvantoApp theApp;

namespace {

constexpr auto kAbschnitt = "SOLVANTO-Config";

struct Einstellung
{
    const char* key;
    const char* vorgabe;
    CString CSolvantoApp::*wert;
};

// Loading and saving both run over this table, so a new setting needs just a member and a row
// here.
constexpr Einstellung kEinstellungen[] = {
    {"acColorFbTexte", "weiss", &CSolvantoApp::acColorFbTexte},
    {"acLayerFbTexte", "H____TEXTE", &CSolvantoApp::acLayerFbTexte},
    {"acHkrtextg", "KR_TEXTG", &CSolvantoApp::acHkrtextg},
    {"acVetextg", "VE_TEXTG", &CSolvantoApp::acVetextg},
};

} // namespace

bool CSolvantoApp::InitInstance()
{
    if (!CWinApp::InitInstance())
        return false;
    const CString baseName = QFileInfo(getModuleFileName()).completeBaseName();
    // The key ends in the library's file name without its last suffix: "abc.so" gives "abc". It
    // must be set before the configuration is read, as the profile functions work below it.
    SetRegistryKey(CRegUtil::getRegCompany(), CRegUtil::getRegApplikation() + '\\' + baseName);
    return true;
}

int CSolvantoApp::ExitInstance()
{
    for (const Einstellung& einstellung : kEinstellungen)
        WriteProfileString(kAbschnitt, einstellung.key, this->*einstellung.wert);
    return CWinApp::ExitInstance();
}

void CSolvantoApp::ladeKonfiguration()
{
    for (const Einstellung& einstellung : kEinstellungen)
        this->*einstellung.wert = GetProfileString(kAbschnitt, einstellung.key, einstellung.vorgabe);
}

CHtExtensionModule* _TavrinHTFunc10()
{
    // The static variable makes the start-up run on the first call only, while the configuration
    // is read on each call.
    [[maybe_unused]] static const bool started = theApp.InitInstance();
    theApp.modulCode = Modul::Heizen;
    theApp.ladeKonfiguration();
    return &theApp;
}
