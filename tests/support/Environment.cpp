#include "support/Environment.h"

#include <QDir>

#include <ostream>

TestEnvironment::TestEnvironment(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, m_home.path().toLocal8Bit());
    m_application.emplace(argc, argv);
}

CString sourcePath(const CString& relative)
{
    return QDir(SOURCE_DIR).filePath(relative);
}

CString buildPath(const CString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relative);
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
