#include "window/ResultPane.h"

#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <QScrollBar>

namespace {

/// Plain text, except for the subscripts of formula symbols.
CString html(const CString& text)
{
    return text.trimmed().toHtmlEscaped().replace("&lt;sub&gt;", "<sub>").replace("&lt;/sub&gt;", "</sub>");
}

CString cells(const CString& line, bool first)
{
    if (line.trimmed().isEmpty())
        return "<td colspan=3 class=gap>&nbsp;</td>";
    const CString label = line.section(u'\t', 0, 0);
    const CString rest = line.section(u'\t', 1);
    const qsizetype unitMark = rest.lastIndexOf(" $");
    if (unitMark < 0 && (first || rest.isEmpty())) {
        const char* style = first ? "heading" : "remark";
        return Format("<td colspan=3 class=%s>%s %s</td>", style, html(label), html(rest));
    }
    const CString value = unitMark < 0 ? rest : rest.left(unitMark);
    const CString unit = unitMark < 0 ? CString() : rest.mid(unitMark + 2);
    return Format("<td>%s</td><td align=right class=value>%s</td><td width=56 class=unit>%s</td>", html(label),
                  html(value), html(unit));
}

CString table(QStringList lines, bool withHeading)
{
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Plain key figures, which have no units, have no heading either.
    const bool keyFigures = lines.filter(" $").isEmpty() && lines.filter("\t").size() > 1;
    // Their empty lines keep both lists in step, as do those of a list that begins with one.
    const bool inStep = keyFigures || lines.value(0).isEmpty();
    CString rows;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Stripes lead the eye from a label to its distant value.
        const bool striped = index % 2 == 1 && lines[index].contains(u'\t');
        const CString content = inStep && lines[index].isEmpty()
                                    ? "<td>&nbsp;</td>"
                                    : cells(lines[index], withHeading && !keyFigures && index == 0);
        rows += (striped ? "<tr bgcolor='#f1f4f7'>" : "<tr>") + content + "</tr>";
    }
    return "<table width='100%' cellspacing=0 cellpadding=1>" + rows + "</table>";
}

} // namespace

ResultPane::ResultPane()
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPlaceholderText("Diese Seite zeigt keine Ergebnisse."_tr);
    document()->setDocumentMargin(8);
    document()->setDefaultStyleSheet(".heading, .value { font-weight: 600; } .value { white-space: pre; }"
                                     ".unit { color: #66727e; padding-left: 6px; } .gap { font-size: 4px; }");
}

void ResultPane::showLines(const QStringList& left, const QStringList& right)
{
    // Laying the text out is the dearest part of a reload, and a change reloads its page twice.
    if (left == m_left && right == m_right)
        return;
    m_left = left;
    m_right = right;
    if (left.isEmpty() && right.isEmpty()) {
        clear();
        return;
    }
    // Stepping through the rows of a grid keeps the same figures in view.
    const int position = verticalScrollBar()->value();
    // A scroll bar that went with the old text and came back with the new one would have it laid out twice.
    setVerticalScrollBarPolicy(verticalScrollBar()->isVisible() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    setHtml(Format("<table width='100%%' cellspacing=0><tr><td width='49%%'>%s</td><td width='2%%'></td>"
                   "<td width='49%%'>%s</td></tr></table>",
                   table(left, true), table(right, false)));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setValue(position);
}
