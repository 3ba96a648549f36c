#pragma once

#include "pendrix/Text.h"

/// Writes a line in UTF-8 to standard output.
void printLine(const CString& text);
/// Writes a line to standard error, under the program's name.
void printMessage(const CString& text);
