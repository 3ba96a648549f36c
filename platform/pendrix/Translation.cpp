#include "pendrix/Translation.h"

#include <QCoreApplication>

namespace {

const CString kSourceLanguage = QStringLiteral("de");
CString currentLanguage = kSourceLanguage;

CString withoutContext(const CString& text)
{
    return text.startsWith(u'@') ? text.mid(text.indexOf(u'@', 1) + 1) : text;
}

} // namespace

CString TranslateText(const CString& text)
{
    if (currentLanguage == kSourceLanguage)
        return withoutContext(text);
    return withoutContext(QCoreApplication::translate(qUtf8Printable(currentLanguage), qUtf8Printable(text)));
}

CString operator""_tr(const char* text, std::size_t length)
{
    return TranslateText(CString::fromUtf8(text, static_cast<qsizetype>(length)));
}

namespace CTranslationManager {

CString GetLanguage()
{
    return currentLanguage;
}

CString GetActualPrintLanguage()
{
    return kSourceLanguage;
}

void SetLanguage(const CString& language)
{
    currentLanguage = language;
}

void ResetLanguage()
{
    currentLanguage = kSourceLanguage;
}

CString GetDataText(const CString& text)
{
    return TranslateText(text);
}

} // namespace CTranslationManager
