/*
 * Checks how the built module and program cope with Halvesta being bound at run time: found in one
 * of several folders, missing, or lacking functions. Each test gets a fresh installation in a
 * temporary folder, from which the fixture leaves Halvesta out; the test then adds it whole, adds
 * an altered one or does without. The run method starts a program of that installation and keeps
 * its output, which linesAfter cuts into the texts to compare. Each run replaces the output of the
 * one before, so expectations belong directly behind their run.
 */
#include "pendrix/Files.h"
#include "support/Environment.h"

#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

const CString kHalvesta = "libhalvesta.so";
const CString kSystemFolder = "../System";
const CString kProject = "tests/fixtures/alte-fussbodenheizung.solvanto";

// What reaches the drawing only through one function of Halvesta each
constexpr auto kBaseInfo = "[TAV_BA_SYSTEM_NAME]";
constexpr auto kSystemKey = "VNOPPE";

/// An installation of the built files without Halvesta. The module lies in a folder of its own, beside a second
/// Drumvik that no drawing is connected to: results arrive only if it uses the host's.
class LateBindingTest : public testing::Test
{
protected:
    LateBindingTest()
    {
        for (const CString& name : QDir(buildPath("lib")).entryList({"*.so"}))
            if (name != kHalvesta)
                install("lib/" + name, "../lib");
        install("bin/solvanto", "../bin");
        install("bin/library_probe", "../bin");
        install("lib/libsolvanto.so", ".");
        // A copy instead of a hard link: the dynamic loader recognises a library by its inode as
        // well as by its path, so a link would count as the same Drumvik and not as a second one.
        QFile::copy(buildPath("lib/libdrumvik.so"), path("libdrumvik.so"));
    }

    /// Seen from the module's folder.
    CString path(const CString& relative) const
    {
        // Both steps make the path equal, as text, to the one a program reports: links in the
        // temporary root are resolved and ".." is taken out. "../System" becomes
        // "Maker/Programs/System" below the root.
        return QDir::cleanPath(QDir(m_root.path()).canonicalPath() + "/Maker/Programs/Modules/" + relative);
    }

    void install(const CString& built, const CString& folder) const
    {
        QDir().mkpath(path(folder));
        // A hard link has no target to resolve, so a program that asks for its own folder gets the
        // one in the installation; a symbolic link would lead back to the build tree. The call
        // throws if the folder is missing or the name is taken, hence mkpath first.
        std::filesystem::create_hard_link(buildPath(built).toStdString(),
                                          path(folder + '/' + QFileInfo(built).fileName()).toStdString());
    }

    /// Halvesta as a version that knows these functions under other names.
    void installHalvestaWithout(const QList<QByteArray>& functions) const
    {
        // Starts from the built library every time, so a second call replaces the changes of the
        // first instead of adding to them.
        QByteArray library = readFile(buildPath("lib/" + kHalvesta)).value();
        for (const QByteArray& function : functions)
            library.replace(function, function.toUpper());
        // Upper case keeps the length of each name, so all offsets within the library file stay
        // valid and it can still be loaded; only a lookup of the former name fails.
        ASSERT_TRUE(writeFileAtomically(path(kHalvesta), library));
    }

    void run(const CString& program, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes the System folder one that the dynamic loader searches by itself. It is the last
        // place in the list of the first test.
        environment.insert("LD_LIBRARY_PATH", path(kSystemFolder));
        QProcess process;
        process.setProcessEnvironment(environment);
        // Results and complaints are looked up in one text, whichever channel they were written
        // to.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(path("../bin/" + program), arguments);
        ASSERT_TRUE(process.waitForFinished(120'000));
        m_output = CString::fromUtf8(process.readAll());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << m_output.toStdString();
    }

    void synchronise() { run("library_probe", {path("libsolvanto.so"), sourcePath(kProject)}); }

    /// The rest of each line of the last run that has the text in it.
    std::vector<std::string> linesAfter(const CString& text) const
    {
        std::vector<std::string> lines;
        // Lines without the text are dropped, the others lose everything up to its first
        // occurrence: "before: none" gives "none" for "before: ".
        for (const CString& line : m_output.split(u'\n').filter(text))
            lines.push_back(line.section(text, 1).toStdString());
        return lines;
    }
    std::vector<std::string> complaints() const { return linesAfter("Error in "); }
    std::string complaint(const char* text) const
    {
        // The text after "Error in ", as complaints returns it, starts with the full path of the
        // module, so the comparison also shows which copy of it complained.
        return (path("libsolvanto.so") + "! Required program part " + kHalvesta + ' ' + text).toStdString();
    }

private:
    // Within the build tree, since links cannot leave a file system.
    QTemporaryDir m_root{buildPath("installation-XXXXXX")};
    CString m_output;
};

TEST_F(LateBindingTest, ALibraryIsLoadedAtItsFirstCallFromTheFirstPlaceThatHasIt)
{
    // The order is the expected order of the search. All places hold the library at first; each
    // turn of the loop expects the first one left and then removes it, so the next turn must find
    // the following place.
    const CString places[] = {".",
                              "Tools",
                              "Common Files/Dll",
                              "../Common Files/Dll",
                              "../../Common Files/Dll",
                              "../Tools",
                              "../../../Common Files/Dll",
                              kSystemFolder};
    for (const CString& place : places)
        install("lib/" + kHalvesta, place);

    for (const CString& place : places) {
        const CString file = path(place + '/' + kHalvesta);
        synchronise();
        EXPECT_THAT(linesAfter("before: "), ElementsAre("none"));
        EXPECT_THAT(linesAfter("after: "), ElementsAre(file.toStdString()));
        EXPECT_THAT(linesAfter("results: "), ElementsAre(AllOf(HasSubstr(kBaseInfo), HasSubstr(kSystemKey))));
        EXPECT_THAT(complaints(), IsEmpty());

        // The way to the places further up must not depend on the folders it starts from.
        QFile::remove(file);
        // Only an empty folder can be removed, so the module's own folder survives the first turn:
        // libsolvanto.so still lies in it.
        QDir().rmdir(path(place));
    }
}

TEST_F(LateBindingTest, AMissingLibraryGetsOneMessageAndTheWorkGoesOn)
{
    synchronise();

    EXPECT_THAT(complaints(), ElementsAre(complaint("cannot be found.")));
    // One line of results is still expected, merely without the two texts that need Halvesta.
    EXPECT_THAT(linesAfter("results: "), ElementsAre(Not(AnyOf(HasSubstr(kBaseInfo), HasSubstr(kSystemKey)))));
}

TEST_F(LateBindingTest, MissingFunctionsGetOneMessageAndTheOthersWork)
{
    const std::string incompatible =
        complaint("is not compatible with the current program version. Missing function: ");

    installHalvestaWithout({"halvestaAddBaseInfo"});
    synchronise();
    EXPECT_THAT(complaints(), ElementsAre(incompatible + "halvestaAddBaseInfo"));
    EXPECT_THAT(linesAfter("results: "), ElementsAre(AllOf(Not(HasSubstr(kBaseInfo)), HasSubstr(kSystemKey))));

    installHalvestaWithout({"halvestaAddBaseInfo", "halvestaKeyForVerlegeflaeche"});
    synchronise();
    // Two functions are missing now, yet ElementsAre with one matcher allows only one message.
    // Which of the two it names is left open, so only its beginning is compared.
    EXPECT_THAT(complaints(), ElementsAre(StartsWith(incompatible)));
    EXPECT_THAT(linesAfter("results: "), ElementsAre(Not(HasSubstr(kSystemKey))));
}

TEST_F(LateBindingTest, TheProgramConvertsAndDesignsWithoutALibraryThatItDoesNotCall)
{
    run("solvanto", {"design", sourcePath(kProject), "--out", path("out"), "--data", sourcePath("data")});

    EXPECT_THAT(complaints(), IsEmpty());
    // Shows that the design was really worked out: exactly one line holds this area, followed by
    // its label.
    EXPECT_THAT(linesAfter("63.0 m² "), ElementsAre("Heizfläche in Fußböden"));
}

} // namespace
