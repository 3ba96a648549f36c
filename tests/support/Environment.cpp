/*
 * Sets up Qt for tests without a display and resolves paths in the source and build trees. The
 * constructor sets the environment before it creates the application, because Qt chooses its
 * platform at that moment, and programs started later inherit the variables.
 */
#include "support/Environment.h"

#include <QDir>

#include <ostream>

namespace {

QtMessageHandler printMessage = nullptr;

/// The platform without a display remarks on every window that is shown.
void dropWindowRemarks(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        printMessage(type, context, text);
}

} // namespace

TestEnvironment::TestEnvironment(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, m_home.path().toLocal8Bit());
    printMessage = qInstallMessageHandler(dropWindowRemarks);
    m_application.emplace(argc, argv);
}

CString sourcePath(const CString& relative)
{
    return QDir(SOURCE_DIR).filePath(relative);
}

CString buildPath(const CString& relative)
{
    // Needs the application to exist. From a test program in "build/tests", "lib/x.so" becomes
    // "build/lib/x.so".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relative);
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
