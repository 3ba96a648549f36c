#pragma once

// Every kind of file that comes from outside, taken as far as a user would take it: read, designed, calculated, saved,
// and made into the material list and the print lists. The fuzzer drives these, and the tests replay what it found.

#include "pendrix/Text.h"

#include <QByteArrayList>

#include <span>

struct FileReader
{
    CString name;
    /// Replaces the open project. Aborts when a result is unsound: a saved file that cannot be read again, or a number
    /// that is not finite in a list.
    void (*read)(const QByteArray& input);
    /// Good inputs to start from.
    QByteArrayList (*seeds)();
};

/// The module must be registered.
std::span<const FileReader> fileReaders();

/// Closes the project and reads the catalogue afresh. The reader of catalogues leaves a changed one behind.
void useDataFolder(const CString& folder);
