#pragma once

#include "CommandLine.h"

#include <QByteArray>

#include <vector>

struct OutputFile
{
    CString name;
    QByteArray bytes;
};

/// Every print list that has something to print for the open project, or for an entry of its component table.
std::vector<OutputFile> makeListFiles(CommandLine::ListFormat format, const CString& documentName);
