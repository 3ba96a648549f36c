/*
 * Prints text as UTF-8; messages are first folded into a single line.
 */
#include "Console.h"

#include <cstdio>

void printLine(const CString& text)
{
    std::puts(qUtf8Printable(text));
}

void printMessage(const CString& text)
{
    std::fprintf(stderr, "solvanto: %s\n", qUtf8Printable(text.simplified()));
}
