/*
 * Makes the print lists of the open project as files in memory, for the caller to write. The lists
 * of the project itself come first, then those of each component in the table. Both pass through
 * add, which finds a free name and produces JSON or PDF. Lists without content are left out. The
 * names given so far are kept in the collected files themselves, so a later list yields to an
 * earlier one.
 */
#include "batch/BatchLists.h"

#include "koravel/HtProjekt.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/print/Document.h"
#include "reports/PrintLists.h"

#include <algorithm>

namespace {

using Lists = std::vector<const CHtPrintListEntry*>;

/// A list that stands in several groups is taken once.
Lists listsFor(const CProElement& element)
{
    Lists lists;
    for (const CHtPrintListEntry* group : getRegistry().druckModule) {
        for (const CHtPrintListEntry* list : printListsFor(*group, element)) {
            // The callback identifies a list, not its name: heating and cooling may have lists of
            // the same name.
            if (std::ranges::count(lists, list->callback, &CHtPrintListEntry::callback) == 0)
                lists.push_back(list);
        }
    }
    return lists;
}

class ListFiles
{
public:
    ListFiles(CommandLine::ListFormat format, CString documentName)
        : m_json(format == CommandLine::ListFormat::Json), m_documentName(std::move(documentName))
    {}

    void addProject()
    {
        PrintSelection selection(*getAktProjekt(), m_documentName);
        Lists lists = listsFor(*getAktProjekt());
        // Removed before names are compared, so a list gets a suffix only if another of that name
        // is really printed. Two lists of one name become "X (Heizen)" and "X (Kühlen)"; if the
        // cooling one is empty, the other stays plain "X".
        std::erase_if(lists, [&](const CHtPrintListEntry* list) { return !selection.hasContent(*list); });
        for (const CHtPrintListEntry* list : lists) {
            const bool ambiguous = std::ranges::count(lists, list->name, &CHtPrintListEntry::name) > 1;
            const CString designCase = list->modulCode == Modul::Kuehlen ? "Kühlen"_tr : "Heizen"_tr;
            add(selection, *list, ambiguous ? designCase : CString());
        }
    }

    void addComponent(CProElement& component)
    {
        for (const CHtPrintListEntry* list : listsFor(component)) {
            // Skips lists meant for another type of element, which would otherwise be repeated for
            // this component.
            if (list->elementTyp != component.getTyp())
                continue;
            if (PrintSelection selection(component, m_documentName); selection.hasContent(*list))
                add(selection, *list, component.getBezeichnung());
        }
    }

    // Empties the collector, so it can only be called on one that is given up, hence the std::move
    // at the call.
    std::vector<OutputFile> files() && { return std::move(m_files); }

private:
    void add(PrintSelection& selection, const CHtPrintListEntry& list, const CString& suffix)
    {
        const CString name = freeName(printListTitle(list) + (suffix.isEmpty() ? "" : " (" + asFileName(suffix) + ")"));
        // JSON always gives a file here, while typeset may answer null, and then nothing is added.
        if (m_json)
            m_files.push_back({name, selection.json(list)});
        else if (const std::unique_ptr<printing::Document> document = selection.typeset(list))
            m_files.push_back({name, document->toPdf()});
    }

    /// Two components may share a designation.
    CString freeName(const CString& stem) const
    {
        const char* extension = m_json ? "json" : "pdf";
        CString name = Format("%s.%s", stem, extension);
        // The second file of a name gets the number 2: after "X.pdf" come "X 2.pdf" and "X 3.pdf".
        for (int number = 2; std::ranges::count(m_files, name, &OutputFile::name) > 0; ++number)
            name = Format("%s %i.%s", stem, number, extension);
        return name;
    }

    const bool m_json;
    const CString m_documentName;
    std::vector<OutputFile> m_files;
};

} // namespace

std::vector<OutputFile> makeListFiles(CommandLine::ListFormat format, const CString& documentName)
{
    ListFiles lists(format, documentName);
    lists.addProject();
    // A project may have no component table; then only its own lists are made.
    if (const CProElement* table = getAktProjekt()->getBauteilTabelle()) {
        for (CProElement* component : table->descendants())
            lists.addComponent(*component);
    }
    return std::move(lists).files();
}
