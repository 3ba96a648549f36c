/*
 * Builds the options dialog from a page of switches and the pages that the modules have
 * registered. The widgets are filled from the global data when the dialog is constructed, and
 * nothing is written back before the user confirms. Then each module page applies its values
 * first, and the switches are stored only if all pages agree. After a confirmed dialog all views
 * are updated.
 */
#include "window/OptionsDialog.h"

#include "HostSwitches.h"
#include "koravel/Host.h"
#include "koravel/Registry.h"
#include "koravel/views/OptionsPage.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The name is the key under which a switch is looked up and stored, and it doubles as the box's
// object name and tip. The text is what the user reads.
struct Switch
{
    const char* name;
    const char* text;
};

// An asterisk in a text refers to the note at the foot of the page.
constexpr Switch kSwitches[] = {
    {"TURBULENTESTROEMUNG", "Massenstrom bis zur turbulenten Strömung erhöhen *"},
    {"RINGLEITUNG", "Ring-Zuleitungen anbieten"},
    {"PUMPENSYSTEME", "Pumpensysteme mit Förderhöhenreserve"},
    {"ALTE_BAUSTELLENLISTE", "Baustellenliste in der älteren Form *"},
    {"FHK_OLD_UPDATE", "Älterer Abgleich mit der Zeichnung"},
};

class OptionsDialog : public QDialog
{
public:
    OptionsDialog()
    {
        setWindowTitle("Optionen"_tr);
        m_tabs->addTab(createSwitchPage(), "Allgemein"_tr);
        for (const CRuntimeClass* pageClass : getRegistry().optionsSeiten) {
            // A class that yields no options page is passed over. The dialog owns the page object
            // through m_pages, while its widget goes to the tab widget.
            if (auto page = pageClass->create<CHtOptionsPage>()) {
                QWidget* widget = page->Create();
                m_tabs->addTab(widget, page->GetWindowText());
                m_pages.push_back(std::move(page));
            }
        }
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_tabs);
        layout->addWidget(buttons);
    }

    void accept() override
    {
        // The first page that refuses comes to the front, and the dialog stays open with the
        // switches not yet stored.
        for (const auto& page : m_pages) {
            if (!page->OnApply()) {
                m_tabs->setCurrentWidget(page->widget());
                return;
            }
        }
        storeSwitches();
        QDialog::accept();
    }

private:
    QWidget* createSwitchPage()
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        for (const Switch& entry : kSwitches) {
            auto* box = new QCheckBox(TranslateText(entry.text));
            box->setObjectName(entry.name);
            box->setToolTip(entry.name);
            box->setChecked(getHtGlobalData()->CheckBetaCode(entry.name));
            layout->addWidget(box);
            m_switches.push_back(box);
        }
        m_internalMode->setObjectName("internalMode");
        m_internalMode->setChecked(isInternerModus());
        layout->addSpacing(10);
        layout->addWidget(m_internalMode);
        layout->addStretch();
        layout->addSpacing(10);
        auto* note = new QLabel("* gilt ab dem nächsten Programmstart"_tr);
        note->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(note);
        return page;
    }

    void storeSwitches() const
    {
        HT_GLOBAL_DATA& data = *getHtGlobalData();
        // The set holds the names of the switches that are on. Names without a box here stay as
        // they are.
        for (const QCheckBox* box : m_switches) {
            if (box->isChecked())
                data.schalter.insert(box->objectName());
            else
                data.schalter.remove(box->objectName());
        }
        data.internerModus = m_internalMode->isChecked();
        saveHostSwitches();
    }

    // Created without a parent; the layouts that take in this widget and the next give them one.
    // Both exist before the constructor's body runs, which uses them.
    QTabWidget* m_tabs = new QTabWidget;
    QCheckBox* m_internalMode = new QCheckBox("Interner Modus: interne Systemparameter und Katalogeinträge *"_tr);
    std::vector<QCheckBox*> m_switches;
    std::vector<std::unique_ptr<CHtOptionsPage>> m_pages;
};

} // namespace

void runOptionsDialog()
{
    OptionsDialog dialog;
    if (user().runDialog(dialog) == QDialog::Accepted)
        updateAllViews();
}
