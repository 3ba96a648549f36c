/*
 * Runs the built program on a project file while a limit on file sizes cuts its output short, and
 * checks that the file on disk is still the former one. SetUp designs once without the limit to
 * create that file and notes its content and its neighbours; each test then designs the file into
 * its own folder again. One test lets the write fail and expects a message, the other lets the
 * signal of the limit kill the program.
 */
#include "pendrix/Files.h"
#include "support/Environment.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>

namespace {

/// The program designs a project into the folder where it lies, and gets only half of the file written.
class InterruptedSave : public testing::Test
{
protected:
    void SetUp() override
    {
        design(sourcePath("examples/einfamilienhaus.webpro"));
        ASSERT_EQ(program.exitCode(), 0);
        former = *readFile(project);
        formerFiles = files();
    }

    void design(const CString& file)
    {
        program.start(buildPath("bin/solvanto"), {"design", file, "--out", folder.path(), "--format", "json"});
        ASSERT_TRUE(program.waitForFinished(120'000));
    }

    void designWithoutRoom()
    {
        // A child process inherits the limit, so it must be set before the start and last until
        // design has seen the program end. A former file of 10000 bytes leaves room for 5000.
        const FileSizeLimit limit(former.size() / 2);
        design(project);
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    const CString project = folder.filePath("project.solvanto");
    QProcess program;
    QByteArray former;
    QStringList formerFiles;
};

TEST_F(InterruptedSave, AFullDiskIsReportedAndLeavesTheFormerFileWhole)
{
    designWithoutRoom();

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_THAT(program.readAllStandardError().toStdString(),
                testing::HasSubstr("project.solvanto\" lässt sich nicht schreiben: Der Datenträger ist voll."));
    EXPECT_TRUE(readFile(project) == former);
    // Nothing half-written may stay beside the project; hidden files count too.
    EXPECT_EQ(files(), formerFiles);
}

TEST_F(InterruptedSave, AProgramThatIsKilledInTheMiddleOfTheFileLeavesTheFormerOneWhole)
{
    program.setChildProcessModifier([] {
        // FileSizeLimit ignores SIGXFSZ in the test process, and an ignored signal stays ignored
        // across exec. Only with the default action does the write beyond the limit kill the
        // program.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCoreDump{};
        setrlimit(RLIMIT_CORE, &noCoreDump);
    });
    designWithoutRoom();

    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(readFile(project) == former);
}

} // namespace
