/*
 * Resolves paths whose letter case or separators differ from those on disk, and reads and writes
 * whole files. fileExists, readFile and the localizer go through nativePath, whereas
 * writeFileAtomically takes its path as given. Failures are reported as text through an optional
 * pointer.
 */
#include "pendrix/Files.h"

#include "pendrix/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

CString matchLetterCase(const CString& path)
{
    const QFileInfo file(path);
    // A path that is its own parent, such as "/" or ".", ends the recursion.
    if (path.isEmpty() || file.exists() || file.path() == path)
        return path;
    // The folder is settled first, so names are matched from the nearest existing ancestor
    // downwards: with "/d/Katalog/A.txt" on disk, "/d/KATALOG/a.txt" first finds "Katalog", then
    // "A.txt".
    const QDir folder(matchLetterCase(file.path()));
    for (const CString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.compare(file.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    // An unmatched name is kept, so the path of a file yet to be made still gets its folders
    // corrected.
    return folder.filePath(file.fileName());
}

void report(CString* error, const CString& reason)
{
    if (error)
        *error = reason;
}

} // namespace

CString nativePath(const CString& path)
{
    // The path is tried unchanged first, because a backslash may be part of a file name here.
    return QFileInfo::exists(path) ? path : matchLetterCase(CString(path).replace(u'\\', u'/'));
}

bool fileExists(const CString& path)
{
    return QFileInfo(nativePath(path)).isFile();
}

std::optional<QByteArray> readFile(const CString& path, CString* error)
{
    if (!fileExists(path)) {
        report(error, "Die Datei ist nicht vorhanden"_tr);
        return std::nullopt;
    }
    QFile file(nativePath(path));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Failures to open and to read both show up in error(), which also tells an empty file from an
    // unreadable one.
    if (file.error() == QFile::NoError)
        return bytes;
    report(error, file.errorString());
    return std::nullopt;
}

bool writeFileAtomically(const CString& path, const QByteArray& bytes, CString* error)
{
    // The bytes go to a temporary file that only commit puts in place of the target; leaving
    // earlier discards it. flush belongs to the check below because write may merely fill a
    // buffer.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        report(error, file.errorString());
        return false;
    }
    // When a write stops short, Qt gives no reason if some of it was written, and the system's own words otherwise;
    // the causes are the same few either way.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        report(error, "Der Datenträger ist voll. Dasselbe meldet das System, wenn das Speicherkontingent erschöpft "
                      "ist, die Datei die erlaubte Größe überschreitet, der Datenträger entfernt wurde oder ein "
                      "Ein-/Ausgabefehler auftritt."_tr);
        return false;
    }
    if (!file.commit()) {
        report(error, file.errorString());
        return false;
    }
    return true;
}

CString CLocalizer::GetLocalizedFileEx(const CString& path, const CString& language)
{
    const QFileInfo file(nativePath(path));
    const CString variant = file.dir().filePath(language + u'/' + file.fileName());
    // An empty language must be ruled out: "/" plus the file name would count as an absolute path.
    return !language.isEmpty() && fileExists(variant) ? nativePath(variant) : file.filePath();
}

CString CLocalizer::GetLocalizedFile(const CString& path)
{
    return GetLocalizedFileEx(path, CTranslationManager::GetLanguage());
}
