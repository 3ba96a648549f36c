#pragma once

#include "pendrix/Text.h"

namespace ExitStatus {
inline constexpr int Success = 0;
inline constexpr int Failure = 1;
inline constexpr int WrongUsage = 2;
} // namespace ExitStatus

/// What the program was asked to do.
struct CommandLine
{
    enum class Job { Window, Design, Help, Version, WrongUsage };
    enum class ListFormat { Pdf, Json };

    Job job = Job::Window;
    CString file;
    CString outFolder;
    ListFormat listFormat = ListFormat::Pdf;
    CString dataFolder; ///< empty: the one beside the program
    CString complaint;  ///< why the usage is wrong

    /// `arguments` begin with the program's name.
    static CommandLine parse(const QStringList& arguments);
    static CString help();
};
