#pragma once

#include "pendrix/Text.h"

class CHtExtensionModule;

/// A module's library, loaded into the process.
class CModuleLibrary
{
public:
    CModuleLibrary() = default;
    /// Closes the open project, clears the registry and shuts the module down, which writes its configuration.
    ~CModuleLibrary();
    Q_DISABLE_COPY_MOVE(CModuleLibrary)

    /// Opens the library, starts the module, takes its interface and has it register. Null, with the reason in
    /// `error`, when that fails.
    CHtExtensionModule* load(const CString& path, CString& error);

private:
    CHtExtensionModule* m_module = nullptr;
};
