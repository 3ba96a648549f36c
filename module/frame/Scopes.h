#pragma once

#include "pendrix/Translation.h"

/// While it lives, texts are translated into the print language.
class CPrintLanguageScope
{
public:
    CPrintLanguageScope() { CTranslationManager::SetLanguage(CTranslationManager::GetActualPrintLanguage()); }
    ~CPrintLanguageScope() { CTranslationManager::ResetLanguage(); }
    Q_DISABLE_COPY_MOVE(CPrintLanguageScope)
};
