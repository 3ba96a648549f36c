/*
 * Loads a module through its exported entry function and registers it; the destructor undoes this.
 */
#include "koravel/ModuleLibrary.h"

#include "framework/WinApp.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <QFile>

#include <dlfcn.h>

CModuleLibrary::~CModuleLibrary()
{
    if (!m_module)
        return;
    // The project goes first because its elements hold data objects made from registered classes.
    closeProjekt();
    clearRegistry();
    // Only a module that is also a CWinApp has an exit step.
    if (auto* application = dynamic_cast<CWinApp*>(m_module))
        application->ExitInstance();
}

CHtExtensionModule* CModuleLibrary::load(const CString& path, CString& error)
{
    using Entry = CHtExtensionModule* (*)();

    // Never closed again: the platform keeps callbacks and resources of the module until the process ends.
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    // Without a library dlsym is skipped, so dlerror still gives the reason why dlopen failed.
    const auto entry = library ? reinterpret_cast<Entry>(dlsym(library, "_TavrinHTFunc10")) : nullptr;
    if (!entry) {
        error = Format("Das Modul „%s“ konnte nicht geladen werden: %s"_tr, path, CString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    m_module = entry();
    registerExtensionModule(*m_module);
    return m_module;
}
