#include "framework/WinApp.h"

#include "pendrix/TavrinLib.h"

#include <QSettings>

namespace {

/// The settings of an application name "Program\Group": one file for the program, the rest as a group in it.
class CProfile : public QSettings
{
public:
    CProfile(const CString& company, const CString& application) : QSettings(company, application.section('\\', 0, 0))
    {
        beginGroup(application.section('\\', 1));
    }
};

} // namespace

CString CWinApp::GetProfileString(const CString& section, const CString& key, const CString& fallback) const
{
    return CProfile(m_company, m_application).value(section + '/' + key, fallback).toString();
}

void CWinApp::WriteProfileString(const CString& section, const CString& key, const CString& value) const
{
    CProfile(m_company, m_application).setValue(section + '/' + key, value);
}

CString CWinApp::getModuleFileName() const
{
    return ::getModuleFileName(this);
}

void CWinApp::SetRegistryKey(const CString& company, const CString& application)
{
    m_company = company;
    m_application = application;
}

CString CRegUtil::getRegCompany()
{
    return "Solvanto";
}

CString CRegUtil::getRegApplikation()
{
    return "solvanto";
}
