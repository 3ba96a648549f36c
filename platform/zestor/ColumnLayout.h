#pragma once

#include "pendrix/Text.h"

#include <QList>

/// What the user has made of a grid's columns.
struct ColumnLayout
{
    /// In pixels, by column; 0 where the column follows its contents.
    QList<int> widths;
    /// The columns from left to right.
    QList<int> order;

    /// The plain layout when nothing that suits this many columns is kept under the key, or the key is empty.
    static ColumnLayout load(const CString& key, int columns);
    static void remove(const CString& key);
    void save(const CString& key) const;
};
