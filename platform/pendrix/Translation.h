#pragma once

#include "pendrix/Text.h"

#include <cstddef>

/// The German source text in the current language, without its leading "@context@".
CString TranslateText(const CString& text);

/// Short for TranslateText: "@Kelvin@K"_tr.
CString operator""_tr(const char* text, std::size_t length);

/// The languages of the user interface and of printed output, as codes like "de".
namespace CTranslationManager {
CString GetLanguage();
CString GetActualPrintLanguage();
void SetLanguage(const CString& language);
/// Back to the language of the user interface.
void ResetLanguage();
/// A text that comes from the project or the catalogue, in the current language.
CString GetDataText(const CString& text);
} // namespace CTranslationManager
