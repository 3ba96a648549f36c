/*
 * Loads the built module library as a host does, and checks what a start and a shut-down leave in
 * the settings and how files that are no module are refused. The function runHost plays one
 * complete run; the configuration test calls it twice and changes a value in between.
 */
#include "koravel/ModuleLibrary.h"
#include "framework/WinApp.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "support/ScriptedUser.h"

#include <QSettings>

#include <gmock/gmock.h>

namespace {

/// One run of a host: loads the built library, opens a project and shuts down.
void runHost()
{
    // No call for the shut-down follows: it comes when this object goes out of scope. The settings
    // it writes can therefore be checked only after runHost has returned.
    CModuleLibrary library;
    CString error;
    const CHtExtensionModule* module = library.load(buildPath("lib/libsolvanto.so"), error);
    ASSERT_NE(module, nullptr) << error.toStdString();
    EXPECT_EQ(module->modulCode, Modul::Heizen);
    EXPECT_EQ(module->anzeigeName, "Flächenheizung/-kühlung");
    EXPECT_EQ(getRegistry().modulEintraege.size(), 2u);
    EXPECT_NE(newProjekt()->getGebaeude()->getElex("FKHGD"), nullptr);
}

TEST(ModuleLibraryTest, TheConfigurationSurvivesARestart)
{
    QSettings profile(CRegUtil::getRegCompany(), CRegUtil::getRegApplikation());
    profile.beginGroup("libsolvanto/SOLVANTO-Config");
    profile.remove("");

    runHost();
    EXPECT_EQ(profile.value("acColorFbTexte").toString(), "weiss");
    EXPECT_EQ(profile.value("acLayerFbTexte").toString(), "H____TEXTE");
    EXPECT_EQ(profile.value("acHkrtextg").toString(), "KR_TEXTG");
    EXPECT_EQ(profile.value("acVetextg").toString(), "VE_TEXTG");

    // The second shut-down writes what the second start has read.
    profile.setValue("acVetextg", "VERTEILER, groß");
    runHost();
    EXPECT_EQ(profile.value("acVetextg").toString(), "VERTEILER, groß");
    profile.remove("");
}

TEST(ModuleLibraryTest, ALibraryThatIsNoModuleIsReported)
{
    for (const char* file : {"lib/libmissing.so", "lib/libpendrix.so"}) {
        CString error;
        // One library object for each file, so the second attempt does not depend on the first.
        // Either way the result is null and the error has to name the file.
        EXPECT_EQ(CModuleLibrary().load(buildPath(file), error), nullptr);
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(file));
    }
}

} // namespace
