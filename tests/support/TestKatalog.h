#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <QTemporaryDir>

/// A data set of a test, installed beside the sample catalogue for as long as it lives.
class TestKatalog
{
public:
    /// A data set "TEST" for surface heating, given by what stands inside its "tabellen": `"Rohrdaten": {...}, ...`.
    explicit TestKatalog(const QByteArray& tabellen);
    /// A data set given by its files: name and content.
    TestKatalog(std::initializer_list<std::pair<CString, QByteArray>> dateien);
    ~TestKatalog();

    /// Null when the data set is damaged.
    CMatTable* root() const { return m_root; }
    /// A table below the root.
    CMatTable* operator[](const CString& path) const;

private:
    QTemporaryDir m_folder;
    CMatTable* m_root = nullptr;
};
