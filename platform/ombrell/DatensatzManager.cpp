/*
 * Answers by category which data sets are installed and where they lie; it asks MatStore on each
 * call and keeps no copy that a reload could make stale.
 */
#include "ombrell/DatensatzManager.h"

#include "ombrell/MatStore.h"

CDatensatzManager* CDatensatzManager::getInstance()
{
    static CDatensatzManager manager;
    return &manager;
}

QStringList CDatensatzManager::getDatensaetze(const CString& kategorie) const
{
    QStringList kuerzel;
    for (const MatDataSet* dataSet : MatStore::instance().installed()) {
        if (dataSet->categories.contains(kategorie))
            kuerzel << dataSet->root.name;
    }
    return kuerzel;
}

CString CDatensatzManager::getDatensatzPfad(const CString& datensatz, const CString& kategorie) const
{
    const MatDataSet* dataSet = MatStore::instance().findDataSet(datensatz);
    // An unknown short code and one installed for other categories give the same empty path.
    return dataSet && dataSet->categories.contains(kategorie) ? dataSet->folder : CString();
}

void CDatensatzManager::reloadKategorien(const CString& /*kategorien*/)
{
    // Records are shared between data sets, so all of them are read again.
    MatStore::instance().reload();
}
