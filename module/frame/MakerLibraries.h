#pragma once

// How the module finds the maker's libraries that it binds late, and what it tells the user when one fails.

#include "framework/DelayLoad.h"

/// Loads the library from a folder below that of the instance, or from a "Common Files" above it.
LibraryHandle loadDllFromSubdir(const CString& name, const void* instance, const CString& subfolder, bool quiet);

/// Takes a library from the process when the host has loaded it, so that both share its state; else searches for it.
LibraryHandle delayLoadNotifyHook(DelayLoadEvent event, const DelayLoadInfo& info);
/// Reports the first failure after each attempt to load a library, and lets the function answer 0.
DelayLoadSubstitute delayLoadFailureHook(DelayLoadEvent event, const DelayLoadInfo& info);

inline constexpr DelayLoadHooks kMakerLibraryHooks{&delayLoadNotifyHook, &delayLoadFailureHook};
