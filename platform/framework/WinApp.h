#pragma once

#include "pendrix/Text.h"

/// The application object of a library: its start-up, its shut-down and its profile.
class CWinApp
{
public:
    virtual ~CWinApp() = default;

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }

    CString GetProfileString(const CString& section, const CString& key, const CString& fallback) const;
    void WriteProfileString(const CString& section, const CString& key, const CString& value) const;

    /// The file of the library or program that holds this static object.
    CString getModuleFileName() const;

protected:
    /// Says where the profile is kept. A backslash in the application name leads into a group.
    void SetRegistryKey(const CString& company, const CString& application);

private:
    CString m_company;
    CString m_application;
};

/// The names under which the host keeps its settings.
namespace CRegUtil {
CString getRegCompany();
CString getRegApplikation();
} // namespace CRegUtil
