#pragma once

#include "pendrix/Text.h"

#include <QStringList>

/// Tells which data sets are installed for a category of application ("FLH", "FLK").
class CDatensatzManager
{
public:
    static CDatensatzManager* getInstance();

    /// The short codes of the data sets of a category.
    QStringList getDatensaetze(const CString& kategorie) const;
    /// The data set's folder; empty when it is not installed for the category.
    CString getDatensatzPfad(const CString& datensatz, const CString& kategorie) const;
    /// Reads the catalogue's files again, at least those of the categories given, which are separated by ":".
    void reloadKategorien(const CString& kategorien);
};
