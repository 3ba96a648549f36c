/*
 * Finds the files that belong to the catalogue: images and other data files. Both searches walk
 * the data set folders in the store's search order, so a file of the current data set hides one of
 * the same name elsewhere.
 */
#include "ombrell/DataSetReader.h"
#include "ombrell/Katalog.h"
#include "ombrell/MatStore.h"
#include "pendrix/DataFolder.h"
#include "pendrix/Files.h"

#include <QFileInfo>

namespace {

CString existingFile(const CString& folder, const CString& name)
{
    const CString path = nativePath(folder + '/' + name);
    return staysInsideFolder(name) && QFileInfo(path).isFile() ? path : CString();
}

} // namespace

CString matResolveImage(const CString& name)
{
    const CString stem = name.left(name.lastIndexOf('.'));
    for (const MatDataSet* dataSet : MatStore::instance().searchOrder()) {
        // "Pumpe.bmp" is tried as itself, then as Pumpe.svg and Pumpe.png, before the next data
        // set gets its turn. A name without a dot is its own stem.
        for (const CString& file : QStringList{name, stem + ".svg", stem + ".png"}) {
            if (const CString path = existingFile(dataSet->folder + "/Bilder", file); !path.isEmpty())
                return path;
        }
    }
    return {};
}

int matFindDataFile(CString& out, const CString& name, const CString& folder, const CString& extension)
{
    const CString file = name + extension;
    if (file.isEmpty()) {
        out = matDataFolder();
        return kMatOk;
    }

    QStringList bases;
    for (const MatDataSet* dataSet : MatStore::instance().searchOrder())
        bases << dataSet->folder + '/';
    // The common folder comes last, as the fallback for what no data set brings along.
    bases << matDataFolder();
    for (const CString& base : bases) {
        out = existingFile(base + folder, file);
        if (out.isEmpty() && extension.compare(".dwg", Qt::CaseInsensitive) == 0)
            out = existingFile(base + folder, name + ".dxf");
        if (!out.isEmpty())
            return kMatOk;
    }
    // On failure the caller still gets the bare file name, not an empty string.
    out = file;
    return kMatFehlt;
}

CString matDataFolder()
{
    return dataFolder() + "Katalog/";
}
