/*
 * Writes the groups of a material list as semicolon-separated UTF-8 text, one row for each summed
 * position. The group's titles are repeated in every row.
 */
#include "reports/MaterialCsv.h"

#include "koravel/StListeManager.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

CString cell(const CString& text)
{
    CString content = text.simplified();
    // A spreadsheet would run a text from the catalogue or the project that begins like a formula.
    if (!content.isEmpty() && QStringView(u"=+-@").contains(content.front()))
        content.prepend(u'\'');
    // Only a cell with a separator or a quote needs quoting, and inner quotes are doubled: 1/2"
    // Rohr becomes "1/2"" Rohr". Line breaks are already gone through simplified().
    if (content.contains(u';') || content.contains(u'"'))
        return u'"' + content.replace(u'"', "\"\"") + u'"';
    return content;
}

} // namespace

QByteArray materialCsv(const std::vector<CStListeGruppe>& groups)
{
    // The byte order mark lets spreadsheets recognise the encoding, so that umlauts survive.
    CString csv = QChar(QChar::ByteOrderMark) + "Titel;Gruppe;Artikelnummer;Bezeichnung;Menge;Einheit"_tr + "\r\n";
    for (const CStListeGruppe& group : groups) {
        for (const CStListePosition& position : group.summen()) {
            const QStringList cells{cell(group.titel),
                                    cell(group.untertitel),
                                    cell(position.artikelNummer),
                                    cell(position.text),
                                    Format("%.2f", position.menge).replace(u'.', u','),
                                    cell(position.einheit)};
            csv += cells.join(u';') + "\r\n";
        }
    }
    return csv.toUtf8();
}
