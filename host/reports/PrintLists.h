#pragma once

// The print lists that the modules have registered, for the window and the batch run.

#include "koravel/Registry.h"
#include "pendrix/PrintEngine.h"

class CProElement;

/// The lists of a registered group that are offered for the element. Those of a design case that is switched off are
/// not, unless they print an entry of the component table, which belongs to no case.
std::vector<const CHtPrintListEntry*> printListsFor(const CHtPrintListEntry& group, const CProElement& element);

/// The list's name without its leading dots.
CString printListTitle(const CHtPrintListEntry& list);
/// The text with everything replaced that a file name must not hold.
CString asFileName(const CString& text);

/// While it lives, the element and what lies below it are marked for printing, and nothing else is.
class PrintSelection
{
public:
    /// `documentName` stands on the pages while the user has not named the project.
    PrintSelection(CProElement& element, const CString& documentName);
    ~PrintSelection();
    Q_DISABLE_COPY_MOVE(PrintSelection)

    bool hasContent(const CHtPrintListEntry& list) const;
    /// Null, after an error message, when the list cannot be printed.
    std::unique_ptr<printing::Document> typeset(const CHtPrintListEntry& list);
    /// The list's data tree; empty, after an error message, when there is none.
    QByteArray json(const CHtPrintListEntry& list);

private:
    bool fill(const CHtPrintListEntry& list);

    CDC m_dc;
};
