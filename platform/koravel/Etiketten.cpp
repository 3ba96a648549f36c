/*
 * Turns the label lines of the plant's data objects into a PDF of adhesive labels.
 * erstelleEtiketten calculates first, then sammleEtiketten splits the flat list of lines into
 * labels, and alsPdf places them on the sheets in the same order. All drawing is done in tenths of
 * a millimetre, which the resolution of the PDF writer makes its own unit.
 */
#include "koravel/Etiketten.h"

#include "koravel/Berechnung.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr QStringView kNeuesEtikett = u"ETIKETT";
constexpr QStringView kTextzeile = u"TL ";

// The sheet, in tenths of a millimetre.
constexpr int kPunkteProZoll = 254;
// The grid is centred on A4, 2100 by 2970 units: across, 72 + 2 * 660 + 635 = 2027 leaves 73 on
// the right; down, 151 + 7 * 381 = 2818 leaves 152 at the bottom. Columns are 25 apart, while rows
// touch each other.
constexpr int kSpalten = 3;
constexpr int kReihen = 7;
constexpr QPoint kErstesEtikett{72, 151};
constexpr QSize kEtikett{635, 381};
constexpr int kSpaltenAbstand = 660;
constexpr int kInnenrand = 25;
constexpr int kGroessteSchrift = 9; // pt
constexpr int kKleinsteSchrift = 5; // pt

void zeichneEtikett(QPainter& painter, const QRect& etikett, const QStringList& zeilen)
{
    painter.setPen(Qt::lightGray);
    painter.drawRoundedRect(etikett, kInnenrand, kInnenrand);
    painter.setPen(Qt::black);

    const QRect flaeche = etikett.adjusted(kInnenrand, kInnenrand, -kInnenrand, -kInnenrand);
    const CString text = zeilen.join('\n');
    QFont schrift = painter.font();
    // Tries 9 pt down to 5 pt and stops at the first size whose wrapped text is low enough. When
    // none is, the loop ends with 5 pt set, and the text is drawn at that size.
    for (int punkte = kGroessteSchrift; punkte >= kKleinsteSchrift; --punkte) {
        schrift.setPointSize(punkte);
        painter.setFont(schrift);
        if (painter.boundingRect(flaeche, Qt::TextWordWrap, text).height() <= flaeche.height())
            break;
    }
    painter.drawText(flaeche, Qt::TextWordWrap, text);
}

QByteArray alsPdf(const std::vector<QStringList>& etiketten, const CString& titel)
{
    QBuffer datei;
    datei.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&datei);
    pdf.setTitle(titel);
    pdf.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    // 254 dots per inch are 10 per millimetre. With the empty page margins, coordinates count from
    // the corner of the paper.
    pdf.setResolution(kPunkteProZoll);

    QPainter painter(&pdf);
    for (int index = 0; index < std::ssize(etiketten); ++index) {
        // Labels fill a sheet row by row. Index 25 gives place 4 on the second sheet, which is
        // column 1, row 1, with its corner at (732, 532).
        const int platz = index % (kSpalten * kReihen);
        if (index > 0 && platz == 0)
            pdf.newPage();
        const QPoint ecke =
            kErstesEtikett + QPoint(platz % kSpalten * kSpaltenAbstand, platz / kSpalten * kEtikett.height());
        zeichneEtikett(painter, {ecke, kEtikett}, etiketten[index]);
    }
    // Ending the painter completes the PDF, so it must come before the buffer is read.
    painter.end();
    return datei.data();
}

} // namespace

// A data object writes "ETIKETT" to open a label and then lines beginning with "TL ". So
// "ETIKETT", "TL Bad", "TL 3" becomes one label with the lines "Bad" and "3". Other lines are
// skipped, as are text lines before the first marker.
std::vector<QStringList> sammleEtiketten()
{
    QStringList zeilen;
    if (const CProElement* anlage = getAktProjekt()->getAnlagenWurzel())
        for (const CProElement* element : anlage->descendants())
            for (const auto& daten : element->getElexListe())
                daten->getLabelLines(zeilen);

    std::vector<QStringList> etiketten;
    for (const CString& zeile : zeilen) {
        if (zeile == kNeuesEtikett)
            etiketten.emplace_back();
        else if (zeile.startsWith(kTextzeile) && !etiketten.empty())
            etiketten.back().append(zeile.mid(kTextzeile.size()));
    }
    return etiketten;
}

void erstelleEtiketten(int modul)
{
    // The labels show valve settings, which only a calculation run brings up to date.
    berechneProjekt();
    updateAllViews();
    const std::vector<QStringList> etiketten = sammleEtiketten();
    if (etiketten.empty()) {
        showMessage("Das Projekt hat keine Verteiler, für die Etiketten erstellt werden können."_tr);
        return;
    }
    const CHtModuleEntry* fall = getRegistry().findModulEintrag(modul);
    const CString titel = Format("Etiketten %s"_tr, fall ? fall->kurzTitel : CString()).trimmed();
    const CString pfad = user().chooseFile({titel, "PDF-Dokumente (*.pdf)"_tr, titel + ".pdf", true});
    // An empty path means that no file was chosen; the PDF is then not even built.
    if (CString fehler; !pfad.isEmpty() && !writeFileAtomically(pfad, alsPdf(etiketten, titel), &fehler))
        showError(Format("Die Datei \"%s\" konnte nicht geschrieben werden: %s"_tr, pfad, fehler));
}
