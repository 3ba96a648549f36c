/*
 * Sends a PDF through the program pdftotext and cuts its output into pages and rows with tidy
 * blanks.
 */
#include "support/Pdf.h"

#include <QProcess>

#include <gtest/gtest.h>

QStringList pdfPages(const QByteArray& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-layout", "-", "-"});
    process.write(pdf);
    // The end of the input tells pdftotext that the document is complete; without it both sides
    // would wait.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << "pdftotext, of poppler-utils, failed";

    QStringList pages;
    // A form feed ends each page. Empty parts are skipped, so a page without any text gets no
    // entry.
    for (const CString& page : CString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts)) {
        QStringList rows;
        for (const CString& row : page.split(u'\n', Qt::SkipEmptyParts))
            rows << row.simplified();
        pages << rows.join(u'\n');
    }
    return pages;
}
