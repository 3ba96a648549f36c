/*
 * Runs a dialog around a PageView, with buttons to print, save as PDF and zoom, and a page number
 * that is tied to the scroll position in both directions. The dialog is a local object that owns
 * its widgets, while the document and the title are only referred to, by the view and by the
 * buttons' functions.
 */
#include "window/PrintPreview.h"

#include "framework/WaitCursor.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "pendrix/print/Document.h"
#include "reports/PrintLists.h"
#include "window/Icons.h"
#include "window/PageView.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace {

constexpr double kZoomStep = 1.25;
constexpr QSize kPortraitSize(900, 900);
constexpr QSize kLandscapeSize(1240, 900);

void savePdf(const printing::Document& document, const CString& title)
{
    const CString path =
        user().chooseFile({"Als PDF speichern"_tr, "PDF-Dokumente (*.pdf)"_tr, asFileName(title) + ".pdf", true});
    // An empty path means that no file was chosen, and the PDF is not generated at all.
    if (path.isEmpty())
        return;
    const CWaitCursor wait;
    if (CString reason; !writeFileAtomically(path, document.toPdf(), &reason))
        showError(Format("\"%s\" lässt sich nicht schreiben: %s"_tr, path, reason));
}

void sendToPrinter(const printing::Document& document, const CString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setFullPage(true);
    printer.setPageLayout(document.pageLayout());
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, document.pageCount());
    // The dialog works on the printer it was given, so the user's choices are already in it when
    // printing starts.
    if (user().runDialog(dialog) != QDialog::Accepted)
        return;
    const CWaitCursor wait;
    if (!document.print(printer))
        showError(Format("\"%s\" lässt sich nicht drucken."_tr, title));
}

QPushButton* addButton(QBoxLayout& row, const char* name, const CString& text, const std::function<void()>& run)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default, so Enter in the page number field would otherwise
    // press one of them.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, run);
    row.addWidget(button);
    return button;
}

void addPageChooser(QBoxLayout& row, PageView* view, int pageCount)
{
    auto* page = new QSpinBox;
    page->setRange(1, pageCount);
    // The value is reported only when the entry is finished; typing 12 would otherwise jump to
    // page 1 first.
    page->setKeyboardTracking(false);
    QObject::connect(page, &QSpinBox::valueChanged, view, [view](int number) { view->showPage(number - 1); });
    view->onScrolled = [view, page] {
        // Without the blocker, setValue() would call showPage() and snap the view to the top of
        // the sheet, so that free scrolling became impossible.
        const QSignalBlocker quiet(page);
        page->setValue(view->currentPage() + 1);
    };
    row.addWidget(new QLabel("Seite"_tr));
    row.addWidget(page);
    row.addWidget(new QLabel(Format("von %i"_tr, pageCount)));
}

} // namespace

void runPrintPreview(const printing::Document& document, const CString& title)
{
    QDialog dialog;
    dialog.setWindowTitle(Format("Druckvorschau – %s"_tr, title));
    auto* view = new PageView(document);
    auto* tools = new QHBoxLayout;
    auto* layout = new QVBoxLayout(&dialog);
    // The tool row joins the dialog's layout while still empty, so that each widget added to it
    // later becomes a child of the dialog.
    layout->addLayout(tools);
    layout->addWidget(view);

    addButton(*tools, "print", "&Drucken..."_tr, [&] { sendToPrinter(document, title); })->setIcon(hostIcon("print"));
    addButton(*tools, "savePdf", "Als &PDF speichern..."_tr, [&] {
        savePdf(document, title);
    })->setIcon(hostIcon("export"));
    tools->addStretch();
    addPageChooser(*tools, view, document.pageCount());
    tools->addStretch();
    addButton(*tools, "zoomOut", "&Kleiner"_tr, [view] { view->zoomBy(1 / kZoomStep); });
    addButton(*tools, "zoomIn", "&Größer"_tr, [view] { view->zoomBy(kZoomStep); });
    addButton(*tools, "fitWidth", "Seiten&breite"_tr, [view] { view->fitWidth(); });
    tools->addStretch();
    addButton(*tools, "close", "&Schließen"_tr, [&] { dialog.reject(); });

    const bool landscape = document.pageLayout().orientation() == QPageLayout::Landscape;
    // Takes at most nine tenths of the free screen: on 1366 x 768 the limit is 1229 x 691, and the
    // portrait size shrinks to 900 x 691.
    dialog.resize((landscape ? kLandscapeSize : kPortraitSize).boundedTo(dialog.screen()->availableSize() * 0.9));
    // Lets the arrow and page keys scroll the sheets from the start instead of acting on a button.
    view->setFocus();
    user().runDialog(dialog);
}
