#pragma once

#include "pendrix/Text.h"

#include <QApplication>
#include <QTemporaryDir>

#include <iosfwd>
#include <optional>

/// An application without a display whose settings, and those of the programs it starts, lie in a scratch folder.
class TestEnvironment
{
public:
    TestEnvironment(int& argc, char** argv);

private:
    QTemporaryDir m_home;
    std::optional<QApplication> m_application;
};

/// A path below the source tree, such as "data" or "tests/fixtures/x.json".
CString sourcePath(const CString& relative);
/// A path below the build tree, such as "bin/solvanto" or "lib/libsolvanto.so".
CString buildPath(const CString& relative);

/// Lets GoogleTest show texts.
void PrintTo(const QString& text, std::ostream* out);
