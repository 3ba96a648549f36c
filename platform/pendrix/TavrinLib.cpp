#include "pendrix/TavrinLib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

CString getModuleFileName(const void* instance)
{
    Dl_info info{};
    return dladdr(instance, &info) != 0 ? QFile::decodeName(info.dli_fname) : CString();
}

CString getModuleLongPath(const void* instance)
{
    const CString fileName = getModuleFileName(instance);
    const CString onDisk = QFileInfo(fileName).canonicalFilePath();
    return onDisk.isEmpty() ? fileName : onDisk;
}

CString getModuleDirectory(const void* instance)
{
    const CString path = getModuleLongPath(instance);
    return path.contains(u'/') ? path.left(path.lastIndexOf(u'/') + 1) : path;
}

CString findMakerDll(const CString& folder, const CString& name)
{
    CString path;
    for (const char* place : {"", "../Common Files/Dll/", "../../Common Files/Dll/", "../../../Common Files/Dll/"}) {
        // Cleaned, because the system cannot go up from a folder that does not exist.
        path = QDir::cleanPath(folder + place + name);
        if (QFile::exists(path))
            break;
    }
    return path;
}

LibraryHandle loadLibrary(const CString& path)
{
    // A library that misses something it needs is to fail here, and not in the middle of a call.
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

LibraryHandle holdLoadedLibrary(const CString& name)
{
    return dlopen(QFile::encodeName(name).constData(), RTLD_LAZY | RTLD_NOLOAD);
}

LibraryHandle LoadTavrinLib(const CString& name, const void* instance)
{
    const CString folder = getModuleDirectory(instance);
    LibraryHandle library = loadLibrary(folder + name);
    for (const char* subfolder : {kToolsFolder, kSharedToolsFolder})
        if (!library)
            library = loadLibrary(findMakerDll(folder + subfolder, name));
    return library;
}
