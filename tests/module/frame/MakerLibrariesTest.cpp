/*
 * Covers libraries that are loaded on first use: a missing library or function yields a zero
 * result and a message instead of a crash, and ScriptedUser records those messages.
 */
#include "frame/MakerLibraries.h"
#include "frame/SolvantoApp.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>

namespace {

TEST(MakerLibrariesTest, FunctionsOfAMissingLibraryAnswerZeroAndAreReportedOnceForEachLoad)
{
    ScriptedUser user;
    CDelayLibrary missing("libmissing.so", kMakerLibraryHooks);
    CDelayFunction<bool(int)> first(missing, "first");
    CDelayFunction<const char*()> second(missing, "second");
    CDelayFunction<void()> third(missing, "third");

    EXPECT_FALSE(first(1));
    EXPECT_EQ(second(), nullptr);
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.saw("libmissing.so cannot be found"));

    CDelayLibrary present("libdrumvik.so", kMakerLibraryHooks);
    EXPECT_NE(present.bind("isCadAktiv").address, nullptr);
    // Loading another library does not make an already bound function search again, so it stays
    // silent. third is called for the first time only after that load, and therefore brings a new
    // message.
    EXPECT_FALSE(first(1));
    EXPECT_EQ(user.messages.size(), 1) << "a function is bound once";
    third();
    EXPECT_EQ(user.messages.size(), 2);
    EXPECT_TRUE(user.saw("Missing function: third"));
}

TEST(MakerLibrariesTest, ACallWhileTheMessageIsShownBringsNoSecondOne)
{
    // Answering the message calls the missing function again. Without a guard this would recurse,
    // each message bringing the next. missing is declared before function because function is
    // built from it.
    struct CallingUser : ScriptedUser
    {
        CDelayLibrary missing{"libmissing.so", kMakerLibraryHooks};
        CDelayFunction<int()> function{missing, "function"};

        int ask(const Message& message) override { return ScriptedUser::ask(message) + function(); }
    } user;

    EXPECT_EQ(user.function(), 0);
    EXPECT_EQ(user.messages.size(), 1);
}

TEST(MakerLibrariesTest, AFailedLoadFromASubfolderIsReportedUnlessItIsQuiet)
{
    ScriptedUser user;

    EXPECT_NE(loadDllFromSubdir("libpendrix.so", &theApp, "../lib/", false), nullptr);
    // The last argument suppresses the message, so of the two failed loads only the one below is
    // recorded.
    EXPECT_EQ(loadDllFromSubdir("libpendrix.so", &theApp, kToolsFolder, true), nullptr);
    EXPECT_EQ(loadDllFromSubdir("libpendrix.so", &theApp, kSharedToolsFolder, false), nullptr);
    EXPECT_EQ(user.messages, QStringList("\nError loading module: libpendrix.so\n2"));
}

} // namespace
