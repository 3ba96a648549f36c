#pragma once

#include "pendrix/Text.h"

/// The project page's command that imports a web design.
inline constexpr int kWebImportCommand = 30253;

bool isWebDesign(const CString& path);

/// Replaces the open project by the one in the file, or by a new one into which the web design in the file is imported.
/// A failure is shown as an error. After a refused project the former one is still open; after a refused web design,
/// the new one.
bool openProjectFile(const CString& path);

/// Has the modules load their data sets, and warns of every catalogue file that could not be read.
void loadDataSets();
