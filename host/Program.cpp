/*
 * Leads from the raw arguments to an exit status. Help, version and wrong usage are answered
 * straight away, without a QApplication. The window and the batch run share one path that checks
 * the surroundings, creates the application, loads the settings and then the module library, and
 * only then parts into runWindow or runBatch. That order matters, as each step relies on the one
 * before.
 */
#include "Program.h"

#include "CommandLine.h"
#include "Console.h"
#include "HostSwitches.h"
#include "ProjectOpening.h"
#include "batch/BatchRun.h"
#include "framework/WinApp.h"
#include "koravel/Host.h"
#include "koravel/ModuleLibrary.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "window/Appearance.h"
#include "window/MainWindow.h"
#include "window/WindowUser.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Decodes the arguments as file names, since some of them are paths.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QFile::decodeName(argv[index]));
    return arguments;
}

bool hasDisplay()
{
#ifdef Q_OS_LINUX
    // A platform chosen by hand counts as a display, so that "offscreen" works without a desktop.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

/// The batch run builds pages and lays out texts, but needs nothing of a desktop.
void leaveDesktopAlone()
{
    // These variables are read when the QApplication is created, so this must run before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qputenv("QT_IM_MODULE", "none");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        // Qt misses the folder of a desktop session, which is nothing to tell the user of.
        if (!text.contains("XDG_RUNTIME_DIR"))
            printMessage(text);
    });
}

int runWindow(const CommandLine& commandLine)
{
    applyAppearance();
    MainWindow window;
    WindowUser windowUser(&window);
    const UserScope scope(windowUser);
    window.show();
    // Runs once the event loop has started, after the window has been shown. The data sets are
    // loaded before a file is opened. The captured references stay valid because exec() returns
    // before this function does.
    QTimer::singleShot(0, &window, [&] {
        loadDataSets();
        if (!commandLine.file.isEmpty())
            window.openFile(commandLine.file);
    });
    return QApplication::exec();
}

int runWithModule(const CommandLine& commandLine, char* programName)
{
    const bool batch = commandLine.job == CommandLine::Job::Design;
    if (batch) {
        // Has to come before the QApplication below. The display is checked here for a like
        // reason: Qt would abort the program if it found none.
        leaveDesktopAlone();
    } else if (!hasDisplay()) {
        printMessage("Es gibt keinen Bildschirm für das Fenster. Ohne Fenster rechnet \"solvanto design\"."_tr);
        return ExitStatus::Failure;
    }
    if (!commandLine.dataFolder.isEmpty() && !QDir(commandLine.dataFolder).exists()) {
        printMessage(Format("Den Datenordner \"%s\" gibt es nicht."_tr, commandLine.dataFolder));
        return ExitStatus::Failure;
    }

    // QApplication keeps a reference to the count, so the variable must outlive it. Only the
    // program's name is passed on, which keeps Qt from reading the user's options as its own.
    int argumentCount = 1;
    const QApplication application(argumentCount, &programName);
    // Both names must be set before loadHostSwitches, whose QSettings are found by them.
    QApplication::setOrganizationName(CRegUtil::getRegCompany());
    QApplication::setApplicationName(CRegUtil::getRegApplikation());
    setDatenVerzeichnis(commandLine.dataFolder);
    // Must precede the loading of the module, which reads some switches only when it registers.
    loadHostSwitches();

    // Declared after the application, so it is destroyed first.
    CModuleLibrary module;
    if (CString error; !module.load(QApplication::applicationDirPath() + "/../lib/libsolvanto.so", error)) {
        printMessage(error);
        return ExitStatus::Failure;
    }
    return batch ? runBatch(commandLine) : runWindow(commandLine);
}

} // namespace

int runProgram(int argc, char** argv, const char* version)
{
    QApplication::setApplicationVersion(version);
    const CommandLine commandLine = CommandLine::parse(argumentsOf(argc, argv));
    switch (commandLine.job) {
    case CommandLine::Job::Help:
        printLine(CommandLine::help().trimmed());
        return ExitStatus::Success;
    case CommandLine::Job::Version:
        printLine(Format("Solvanto %s", version));
        return ExitStatus::Success;
    case CommandLine::Job::WrongUsage:
        printMessage(Format("%s \"solvanto --help\" erklärt den Aufruf."_tr, commandLine.complaint));
        return ExitStatus::WrongUsage;
    case CommandLine::Job::Window:
    case CommandLine::Job::Design:
        break;
    }
    return runWithModule(commandLine, argv[0]);
}
