/*
 * Chooses the print lists offered for an element and runs a chosen one to get a typeset document
 * or its data as JSON. A PrintSelection marks the element's branch; a list's callback then
 * attaches a data tree to the list's engine, and typeset() and json() read it from there. The
 * marks sit on the project's elements, not in the object, so one selection has to end before the
 * next begins: its destructor marks the whole project again.
 */
#include "reports/PrintLists.h"

#include "koravel/HtProjekt.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "pendrix/print/Document.h"

#include <QRegularExpression>

namespace {

/// The building and its parts have no lists of their own.
int printedAs(const CProElement& element)
{
    const int type = element.getTyp();
    return type == ElementTyp::Gebaeude || type == ElementTyp::Gebaeudeteil ? ElementTyp::Projekt : type;
}

void setMarks(CProElement& top, bool marked)
{
    for (CProElement* element : top.branch())
        element->druckMarke = marked;
}

CString groupName(const CHtPrintListEntry& list)
{
    for (const CHtPrintListEntry* group : getRegistry().druckModule) {
        if (group->modulCode == list.modulCode)
            return group->name;
    }
    return {};
}

} // namespace

std::vector<const CHtPrintListEntry*> printListsFor(const CHtPrintListEntry& group, const CProElement& element)
{
    const bool caseIsOn = getAktProjekt()->isModulAktiv(group.modulCode);
    const bool isComponent = element.isBelow(getAktProjekt()->getBauteilTabelle());
    std::vector<const CHtPrintListEntry*> lists;
    for (const CHtPrintListEntry* list : group.listen) {
        const bool ownList = list->elementTyp == printedAs(element);
        // The conditional takes in both whole alternatives, since ?: binds more weakly than || and
        // &&. With the case off, a list for every element is dropped even below the component
        // table.
        if (caseIsOn ? ownList || list->elementTyp == CHtPrintListEntry::kJedesElement : ownList && isComponent)
            lists.push_back(list);
    }
    return lists;
}

CString printListTitle(const CHtPrintListEntry& list)
{
    // The blank belongs to the prefix: "... Rooms" becomes "Rooms", while "...Rooms" stays as it
    // is.
    constexpr QStringView kDots = u"... ";
    return list.name.startsWith(kDots) ? list.name.sliced(kDots.size()) : list.name;
}

CString asFileName(const CString& text)
{
    constexpr qsizetype kMaxLength = 80;
    static const QRegularExpression forbidden(R"([\x00-\x1f/\\:*?"<>|])");
    // Each forbidden character gives one underscore, so the cut to 80 still holds afterwards:
    // "a/b: c" becomes "a_b_ c".
    return text.left(kMaxLength).replace(forbidden, "_");
}

PrintSelection::PrintSelection(CProElement& element, const CString& documentName)
{
    const CString name = getAktProjekt()->getName();
    m_dc.project = name.isEmpty() || name == "Projekt"_tr ? documentName : name;
    setMarks(*getAktProjekt(), false);
    // Has to follow the clearing, which runs over the whole project and would wipe these marks
    // too.
    setMarks(element, true);
}

PrintSelection::~PrintSelection()
{
    setMarks(*getAktProjekt(), true);
}

bool PrintSelection::hasContent(const CHtPrintListEntry& list) const
{
    // Without a device and a selection the callback is only queried, and here its answer does
    // count, unlike in fill().
    return list.callback(nullptr, nullptr, list.engine);
}

bool PrintSelection::fill(const CHtPrintListEntry& list)
{
    m_dc.subject = groupName(list);
    // Drops the tree of an earlier run; otherwise data() could be non-null below although this
    // call attached nothing.
    list.engine->SetDataPtr(nullptr);
    list.engine->SetEngineDC(&m_dc);
    // Most lists answer a print call with false. What counts is whether they have attached their tree.
    list.callback(&m_dc, this, list.engine);
    if (!list.engine->data())
        showError(Format("Die Liste \"%s\" lässt sich nicht erstellen."_tr, printListTitle(list)));
    return list.engine->data() != nullptr;
}

std::unique_ptr<printing::Document> PrintSelection::typeset(const CHtPrintListEntry& list)
{
    if (!fill(list))
        return nullptr;
    CString error;
    std::unique_ptr<printing::Document> document = list.engine->typeset(error);
    if (!document)
        showError(error);
    return document;
}

QByteArray PrintSelection::json(const CHtPrintListEntry& list)
{
    return fill(list) ? list.engine->dataAsJson() : QByteArray();
}
