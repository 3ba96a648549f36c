#include "frame/MakerLibraries.h"

#include "frame/SolvantoApp.h"
#include "pendrix/Format.h"
#include "pendrix/User.h"

#include <QFile>

#include <cerrno>
#include <utility>

namespace {

constexpr auto kCommonLibrary = "libpendrix.so";

bool g_messageShown = false;

std::intptr_t emptyFunction()
{
    return 0;
}

CString failureText(DelayLoadEvent event, const DelayLoadInfo& info)
{
    const CString module = getModuleLongPath(&theApp);
    if (event == DelayLoadEvent::LibraryNotLoaded)
        return Format("Error in %s!\nRequired program part %s cannot be found.", module, info.library);
    return Format("Error in %s!\nRequired program part %s is not compatible with the current program version.\n"
                  "Missing function: %s",
                  module, info.library, info.function);
}

} // namespace

LibraryHandle loadDllFromSubdir(const CString& name, const void* instance, const CString& subfolder, bool quiet)
{
    const CString path = findMakerDll(getModuleDirectory(instance) + subfolder, name);
    // The message ends in an error number chosen here: on Linux 8 (ENOEXEC) if the file exists but
    // does not load, 2 (ENOENT) if there is no such file.
    LibraryHandle library = loadLibrary(path);
    // dlopen sets no error code of its own.
    if (!library && !quiet)
        showError(Format("\nError loading module: %s\n%i", name, QFile::exists(path) ? ENOEXEC : ENOENT));
    return library;
}

LibraryHandle delayLoadNotifyHook(DelayLoadEvent event, const DelayLoadInfo& info)
{
    if (event != DelayLoadEvent::AboutToLoad)
        return nullptr;
    g_messageShown = false;

    const CString name = info.library;
    if (LibraryHandle loaded = holdLoadedLibrary(name))
        return loaded;
    if (name != kCommonLibrary)
        return LoadTavrinLib(name, &theApp);
    // The first search is quiet, because the shared folder may still have the library; only the
    // second reports a failure.
    LibraryHandle library = loadDllFromSubdir(name, &theApp, kToolsFolder, true);
    return library ? library : loadDllFromSubdir(name, &theApp, kSharedToolsFolder, false);
}

DelayLoadSubstitute delayLoadFailureHook(DelayLoadEvent event, const DelayLoadInfo& info)
{
    if (event != DelayLoadEvent::LibraryNotLoaded && event != DelayLoadEvent::FunctionNotFound)
        return nullptr;
    // A warning, since the work goes on without the library.
    if (!std::exchange(g_messageShown, true))
        showMessage(failureText(event, info), MessageKind::Warning, "DLL Error");
    return &emptyFunction;
}
