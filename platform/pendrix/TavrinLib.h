#pragma once

// Where the maker's libraries lie. A loaded file is named by its instance: the address of any static object in it.

#include "pendrix/Text.h"

/// What dlopen answers; null for a library that was not loaded.
using LibraryHandle = void*;

/// The folders of the maker's libraries, seen from a module's folder, in the order in which they are searched.
inline constexpr const char* kToolsFolder = "Tools/";
inline constexpr const char* kSharedToolsFolder = "../Tools/";

/// The path under which the file was loaded; empty for an address in no file.
CString getModuleFileName(const void* instance);
/// The same path as it stands on disk: absolute, without links and "..".
CString getModuleLongPath(const void* instance);
/// Its folder, with a closing separator.
CString getModuleDirectory(const void* instance);

/// The library in the folder, else in "Common Files/Dll" one or two levels up, else, untested, three levels up.
CString findMakerDll(const CString& folder, const CString& name);

/// Loads a library for good. A bare file name is left to the system's search.
LibraryHandle loadLibrary(const CString& path);
/// Holds a library that is in the process already once more; null for any other.
LibraryHandle holdLoadedLibrary(const CString& name);

/// Loads one of the maker's libraries for a module: from beside it, else by way of the two tools folders.
LibraryHandle LoadTavrinLib(const CString& name, const void* instance);
