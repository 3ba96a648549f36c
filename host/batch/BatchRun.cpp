/*
 * Takes a project from opening through calculation to written files and a printed summary, without
 * a window. The BatchUser of the run collects what the koravel code would ask or report; its
 * refusal decides whether files are written at all, and its notices are printed in two batches,
 * after loading the data sets and before writing. Errors and notices go through printMessage, the
 * summary through printLine.
 */
#include "batch/BatchRun.h"

#include "CommandLine.h"
#include "Console.h"
#include "ProjectOpening.h"
#include "batch/BatchLists.h"
#include "batch/BatchUser.h"
#include "koravel/Berechnung.h"
#include "koravel/Host.h"
#include "koravel/ProjektDatei.h"
#include "koravel/StListeManager.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "reports/CheckReport.h"
#include "reports/MaterialCsv.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// Everything is made before anything is written, so that a run that fails on the way leaves no files.
std::vector<OutputFile> makeOutputs(const CommandLine& commandLine)
{
    std::vector<OutputFile> files;
    files.push_back({"project.solvanto", writeProjekt()});
    files.push_back({"material.csv", materialCsv(CStListeManager::erstellen())});
    files.push_back({"checks.txt", checkReport().toUtf8()});
    for (OutputFile& list : makeListFiles(commandLine.listFormat, QFileInfo(commandLine.file).completeBaseName()))
        files.push_back(std::move(list));
    return files;
}

bool writeOutputs(const std::vector<OutputFile>& files, const CString& folder)
{
    if (!QDir().mkpath(folder)) {
        printMessage(Format("Der Ausgabeordner \"%s\" lässt sich nicht anlegen."_tr, folder));
        return false;
    }
    // The first file that fails ends the loop; those written before it stay in the folder.
    for (const OutputFile& file : files) {
        const CString path = QDir(folder).filePath(file.name);
        if (CString reason; !writeFileAtomically(path, file.bytes, &reason)) {
            printMessage(Format("\"%s\" lässt sich nicht schreiben: %s"_tr, path, reason));
            return false;
        }
    }
    return true;
}

void printNotices(BatchUser& batchUser)
{
    for (const CString& notice : batchUser.takeNotices())
        printMessage(notice);
}

} // namespace

int runBatch(const CommandLine& commandLine)
{
    BatchUser batchUser;
    const UserScope scope(batchUser);
    const CCommandScope command;

    // A damaged data set may be the reason for a refusal, so it is reported in any case.
    loadDataSets();
    printNotices(batchUser);

    std::vector<OutputFile> files;
    // Opening comes first because it can itself raise a refusal: a project that opened but drew
    // one is not calculated.
    if (openProjectFile(commandLine.file) && batchUser.refusal().isEmpty()) {
        berechneProjekt();
        files = makeOutputs(commandLine);
    }
    // Asked again because calculating and making the files can refuse too; the files then exist
    // only in memory and are dropped.
    if (!batchUser.refusal().isEmpty()) {
        printMessage(batchUser.refusal());
        return ExitStatus::Failure;
    }

    printNotices(batchUser);
    if (!writeOutputs(files, commandLine.outFolder))
        return ExitStatus::Failure;
    for (const CString& line : summaryLines())
        printLine(line);
    printLine(checkCountText());
    return ExitStatus::Success;
}
