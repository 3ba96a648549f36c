#pragma once

// The stages of CSolvantoApp::RegisterModule that name the module's classes, one file each.

/// The property pages, by design case and element type.
void registerPages();
/// The data objects that hang on the host's elements.
void registerDataObjects();
/// The module's own elements, each below the types that may hold it.
void registerElementTypes();
void registerOptionsPage();
/// Plugs the user interface and the CAD exchange into the seams that the core declares.
void connectSeams();
