/*
 * Works out the data folder on first use and keeps it for later calls.
 */
#include "pendrix/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

CString g_dataFolder;

CString defaultFolder()
{
    if (const CString named = qEnvironmentVariable("SOLVANTO_DATA"); !named.isEmpty())
        return named;

    const QDir programFolder = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).dir();
    QDir folder = programFolder;
    // A "data" folder without "Katalog" in it is passed over; the climb ends at the root, where
    // cdUp fails.
    while (!folder.exists("data/Katalog")) {
        if (!folder.cdUp())
            return programFolder.filePath("data");
    }
    return folder.filePath("data");
}

} // namespace

CString dataFolder()
{
    if (g_dataFolder.isEmpty())
        setDataFolder(defaultFolder());
    return g_dataFolder;
}

void setDataFolder(const CString& folder)
{
    // The empty text is kept without a slash, so that dataFolder sees it and works out the default
    // anew.
    g_dataFolder = folder.isEmpty() ? CString() : QDir(folder).absolutePath() + '/';
}
