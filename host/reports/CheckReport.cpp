/*
 * Puts the current project's check list into words: a line per message with tab-separated cells,
 * followed by the count of errors and warnings. It also gathers the summary lines of the active
 * modules. Nothing is kept between calls, so each text reflects the list as it is at that moment.
 */
#include "reports/CheckReport.h"

#include "elements/ElementNames.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

CString checkKindText(const CPruefMeldung& message)
{
    return message.art == CPruefMeldung::Art::Fehler ? "Fehler"_tr : "Warnung"_tr;
}

CString checkCaseText(const CPruefMeldung& message)
{
    if (message.modul == Modul::Heizen)
        return "Heizen"_tr;
    return message.modul == Modul::Kuehlen ? "Kühlen"_tr : CString();
}

CString checkPlaceText(const CPruefMeldung& message)
{
    const CProElement* element = findElementById(message.elementId);
    return element ? elementPath(*element, " / ") : CString();
}

CString checkCountText()
{
    const std::vector<CPruefMeldung>& messages = getAktProjekt()->pruefliste;
    if (messages.empty())
        return "Keine Fehler, keine Warnungen"_tr;
    // Whatever is not an error counts as a warning, just as in checkKindText: three messages with
    // one error give "1 Fehler, 2 Warnungen".
    const auto errors = std::ranges::count(messages, CPruefMeldung::Art::Fehler, &CPruefMeldung::art);
    const auto warnings = std::ssize(messages) - errors;
    return Format(warnings == 1 ? "%d Fehler, %d Warnung"_tr : "%d Fehler, %d Warnungen"_tr, errors, warnings);
}

CString checkReport()
{
    CString report;
    for (const CPruefMeldung& message : getAktProjekt()->pruefliste) {
        // simplified() turns tabs and line breaks within the message into blanks, which would
        // otherwise split its cell or its line.
        const QStringList cells{checkKindText(message), checkCaseText(message), checkPlaceText(message),
                                message.text.simplified()};
        report += cells.join(u'\t') + u'\n';
    }
    return report + checkCountText() + u'\n';
}

QStringList summaryLines()
{
    QStringList lines;
    for (const CHtModuleEntry* entry : getRegistry().modulEintraege) {
        if (entry->isAktiv())
            lines << entry->zusammenfassung << entry->leistungsZeilen;
    }
    return lines;
}
