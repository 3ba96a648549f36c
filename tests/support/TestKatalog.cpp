/*
 * Writes the data set of a test into a temporary folder and adds that folder to the catalogue. The
 * constructor for tables wraps their text into one datensatz.json and delegates to the one for
 * files. Only the former expects loading to succeed, so damaged data goes through the latter.
 */
#include "support/TestKatalog.h"

#include "ombrell/Katalog.h"
#include "pendrix/Files.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TestKatalog::TestKatalog(const QByteArray& tabellen)
    : TestKatalog(
          {{"datensatz.json",
            R"({"kuerzel": "TEST", "titel": "Testwerk", "kategorien": ["FLH"], "tabellen": {)" + tabellen + "}}"}})
{
    EXPECT_TRUE(m_root) << matTakeLoadErrors().join('\n').toStdString();
}

TestKatalog::TestKatalog(std::initializer_list<std::pair<CString, QByteArray>> dateien)
{
    for (const auto& [name, inhalt] : dateien) {
        // A name may contain folders, as in "a/b.json", and they must exist before the file is
        // written.
        QDir().mkpath(QFileInfo(m_folder.filePath(name)).path());
        writeFileAtomically(m_folder.filePath(name), inhalt);
    }
    m_root = matAddDataSet(m_folder.path());
}

TestKatalog::~TestKatalog()
{
    matReloadCatalogue();
}

CMatTable* TestKatalog::operator[](const CString& path) const
{
    return matTable(m_root, path);
}
