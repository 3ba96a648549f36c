#pragma once

#include "pendrix/Text.h"

namespace printing {
class Document;
}

/// Shows the pages of a list, and lets the user save them as a PDF file or send them to a printer.
void runPrintPreview(const printing::Document& document, const CString& title);
