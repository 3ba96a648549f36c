// The least of a host that makes a module call both of its late-bound libraries: it opens a project and synchronises
// it with a drawing. A process loads a library only once, so each arrangement of the files needs a run of its own.
//
//     library_probe MODULE PROJECT

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/ModuleLibrary.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "koravel/views/PageHost.h"
#include "pendrix/TavrinLib.h"
#include "support/EmptyCad.h"
#include "support/ScriptedUser.h"

#include <iostream>

#include <dlfcn.h>

namespace {

constexpr int kSynchronise = 30209;
constexpr auto kStart = "0";

void report(const char* topic, const CString& text)
{
    std::cout << topic << ": " << CString(text).replace(u'\n', u' ').toStdString() << std::endl;
}

/// Has nothing to offer, and tells what it is sent.
class ListeningCad : public EmptyCad
{
    bool offers(const QString&) const override { return true; }
    std::unique_ptr<CNode> call(const QString& function, const CNode& parameter) override
    {
        if (function == "writeFhkResults")
            report("results", parameter.ToString());
        return std::make_unique<CNode>();
    }
};

void synchronise()
{
    const ListeningCad cad;
    PageHost pages;
    setAktModulId(Modul::Heizen);
    setAktElement(getAktProjekt());
    for (const CHtPageEntry& entry : getRegistry().seiten) {
        if (entry.elementTyp != ElementTyp::Projekt || entry.modul != Modul::Heizen)
            continue;
        pages.showPage(entry.klasse);
        if (pages.runCommand(kSynchronise))
            return;
    }
}

CString halvestaFile()
{
    LibraryHandle library = holdLoadedLibrary("libhalvesta.so");
    return library ? getModuleLongPath(dlsym(library, "halvestaResolveBauteil")) : "none";
}

} // namespace

int main(int argc, char** argv)
{
    const TestEnvironment environment(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    setDatenVerzeichnis(sourcePath("data"));
    ScriptedUser user;
    user.menuKeys = {kStart};
    CModuleLibrary module;
    if (CString error; !module.load(arguments.value(1), error) || !loadProjekt(arguments.value(2), error)) {
        report("error", error);
        return 1;
    }

    report("before", halvestaFile());
    synchronise();
    report("after", halvestaFile());
    for (const CString& message : user.messages)
        report("message", message);
}
