/*
 * Opens the print menu of the real window and checks which lists it offers and what they print.
 * The selected element and the active modules decide on the entries, so a test selects first and
 * then asks for the menu. preview() triggers an entry and presses a button in the preview dialog.
 * The output goes into a PDF in a temporary folder, whose text is then read back.
 */
#include "module/support/VariedDesign.h"
#include "pendrix/Files.h"
#include "support/Pdf.h"
#include "ui/support/WindowTest.h"

#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

using testing::ElementsAre;

namespace {

class PrintMenuTest : public WindowTest
{
protected:
    PrintMenuTest() { refresh(); }

    QList<QAction*> openMenu()
    {
        auto* menu = window().findChild<QMenu*>("printLists");
        // The entries are made when the menu is about to show. Emitting the signal brings them up
        // to date without opening a popup that would block the test.
        Q_EMIT menu->aboutToShow();
        return menu->actions();
    }

    /// Those that have nothing to print stand in brackets.
    QStringList offered(const CString& part)
    {
        QStringList texts;
        for (const QAction* item : openMenu())
            texts << (item->isEnabled() ? item->text() : "(" + item->text() + ")");
        return texts.filter(part);
    }

    /// Opens the list's preview, and presses one of its buttons.
    void preview(const CString& list, const char* button)
    {
        // Goes to the front of the queue, because the preview opens before any dialog the test has
        // queued, such as the print dialog.
        user.dialogs.push_front([this, button](QDialog& dialog) {
            screenshot("druckvorschau", &dialog);
            dialog.findChild<QPushButton*>(button)->click();
        });
        for (QAction* item : openMenu()) {
            // The menu texts end in dots, so the beginning is enough. Returning here skips the
            // failure below, which reports a list that is not offered.
            if (item->text().startsWith(list))
                return item->trigger();
        }
        FAIL() << list.toStdString();
    }

    QStringList savedPages() const { return pdfPages(readFile(pdf).value_or("")); }

    VariedDesign design = addVariedDesign();
    QTemporaryDir folder;
    // Built from folder, which must therefore be declared first.
    const CString pdf = folder.filePath("liste.pdf");
};

TEST_F(PrintMenuTest, OffersTheListsOfTheSelectedElement)
{
    select(design.bath);
    EXPECT_THAT(offered("Raumliste"), ElementsAre("Raumliste im Heizfall...", "(Raumliste im Kühlfall...)"));
    EXPECT_THAT(offered("Schicht-Bauteil"), ElementsAre());

    select(design.houseManifold);
    EXPECT_THAT(offered("Raumliste"), ElementsAre());
    EXPECT_THAT(offered("Gesamtbilanz"), ElementsAre("Gesamtbilanz Heizen...", "Gesamtbilanz Kühlen..."));

    // Without the heating module its balance leaves the menu altogether and is not just disabled.
    projekt()->setModulAktiv(Modul::Heizen, false);
    select(referenceSystem());
    EXPECT_THAT(offered("Gesamtbilanz"), ElementsAre("Gesamtbilanz Kühlen..."));
    EXPECT_THAT(offered("Schicht-Bauteil"), ElementsAre("Schicht-Bauteil detailliert, mit Grafik..."));
}

TEST_F(PrintMenuTest, SavesTheSelectedRoomsAsPdf)
{
    select(design.bath);
    user.files = {pdf};
    preview("Raumliste im Heizfall", "savePdf");

    const CString text = savedPages().join(u'\n');
    EXPECT_TRUE(text.contains("Projekt: Neues Projekt"));
    EXPECT_TRUE(text.contains("Summe (2 Heizkreiszonen in 1 Räumen): 11.00")) << text.toStdString();
    // Printing only the bath must not cost the other rooms their print mark.
    EXPECT_TRUE(design.hall->druckMarke);

    // The subfolder does not exist, so the file cannot be created and the user has to be told.
    user.files = {folder.filePath("fehlt/liste.pdf")};
    preview("Raumliste im Heizfall", "savePdf");
    EXPECT_TRUE(user.saw("liste.pdf\" lässt sich nicht schreiben"));
}

TEST_F(PrintMenuTest, SendsTheChosenPagesToThePrinter)
{
    user.dialogs = {[this](QDialog& dialog) {
        QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
        // Sends the output to the PDF instead of a device, and the range limits it to the second
        // page. The single saved page must still count itself as 2 of 2.
        printer->setOutputFileName(pdf);
        printer->setFromTo(2, 2);
        dialog.done(QDialog::Accepted);
    }};
    preview("Strangaufteilung im Heizfall - detailliert", "print");

    const QStringList pages = savedPages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.front().endsWith("Seite 2 von 2")) << pages.front().toStdString();
}

} // namespace
