/*
 * Edits the project's temperature variables, R-values and room templates in one common table
 * dialog. The data are copied into rows, the dialog edits them, and only a confirmed and real
 * change is written back, after which the project is marked as modified and the views are updated.
 * Variables keep their fixed index, while the template list is rebuilt from the rows that have a
 * name.
 */
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VarTabelle.h"
#include "koravel/views/HostDialoge.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Index 0 of the variable table is left out, so row 0 stands for index 1. The same number sets how
// many rows the template dialog offers at least.
constexpr int kZeilen = CVarTabelle::kAnzahl - 1;

struct Spalte
{
    // Untranslated; the dialog translates it when it builds the header.
    const char* titel;
    double min;
    double max;
};

/// A row without a name is not in use.
struct Zeile
{
    CString kennung;
    CString name;
    // One value for each Spalte, in the same order. The dialog indexes it without a check.
    std::vector<double> werte;

    // Decides whether anything counts as changed, both for the whole dialog and for single
    // variables.
    bool operator==(const Zeile&) const = default;
};

/// Edits rows of a name and some numbers.
class CWerteTabelleDlg : public QDialog
{
public:
    // `zeilen` is held by reference and must outlive the dialog; it is overwritten only when all
    // rows have been accepted.
    CWerteTabelleDlg(const CString& titel, std::vector<Spalte> spalten, std::vector<Zeile>& zeilen)
        : m_spalten(std::move(spalten)), m_zeilen(zeilen)
    {
        setWindowTitle(titel);
        fuelleTabelle();
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_tabelle);
        layout->addWidget(buttons);
        resize(520, 440);
    }

    void accept() override
    {
        // Leaving the cell takes over an entry that is under way.
        m_tabelle->setCurrentItem(nullptr);
        // Rows are read into a copy, so a refusal in row 5 does not leave rows 1 to 4 half
        // applied.
        std::vector<Zeile> neu = m_zeilen;
        for (int zeile = 0; zeile < m_tabelle->rowCount(); ++zeile) {
            if (!liesZeile(zeile, neu[zeile]))
                return;
        }
        m_zeilen = std::move(neu);
        QDialog::accept();
    }

private:
    void fuelleTabelle()
    {
        QStringList titel{"Name"_tr};
        for (const Spalte& spalte : m_spalten)
            titel.append(TranslateText(spalte.titel));
        m_tabelle = new QTableWidget(static_cast<int>(m_zeilen.size()), static_cast<int>(titel.size()));
        m_tabelle->setHorizontalHeaderLabels(titel);
        m_tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_tabelle->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
        m_tabelle->setSelectionMode(QTableWidget::SingleSelection);
        for (int zeile = 0; zeile < m_tabelle->rowCount(); ++zeile) {
            const Zeile& inhalt = m_zeilen[zeile];
            m_tabelle->setVerticalHeaderItem(zeile, new QTableWidgetItem(inhalt.kennung));
            m_tabelle->setItem(zeile, 0, new QTableWidgetItem(inhalt.name));
            for (int spalte = 1; spalte < m_tabelle->columnCount(); ++spalte) {
                const double wert = inhalt.werte[spalte - 1];
                auto* zelle = new QTableWidgetItem(
                    inhalt.name.isEmpty() ? CString() : CString::number(wert, 'f', QLocale::FloatingPointShortest));
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_tabelle->setItem(zeile, spalte, zelle);
            }
        }
    }

    bool liesZeile(int zeile, Zeile& inhalt)
    {
        const bool warBenutzt = !inhalt.name.isEmpty();
        inhalt.name = m_tabelle->item(zeile, 0)->text().trimmed();
        for (int spalte = 1; spalte < m_tabelle->columnCount(); ++spalte) {
            const CString text = m_tabelle->item(zeile, spalte)->text().trimmed();
            // A row that has just lost its name is passed over with its old numbers, whatever its
            // cells now say. A row that was unused and is still blank passes too; but "20" typed
            // into it without a name is refused, and the cursor goes to the name column.
            if (inhalt.name.isEmpty() && (warBenutzt || text.isEmpty()))
                continue;
            if (inhalt.name.isEmpty())
                return weiseZurueck(zeile, 0, "Bitte geben Sie einen Namen ein."_tr);
            const Spalte& grenzen = m_spalten[spalte - 1];
            const std::optional<double> wert = parseNumber(text);
            // Both limits are allowed: with -50 to 100, the entry 100 passes and 100.5 is refused.
            if (!wert || *wert < grenzen.min || *wert > grenzen.max)
                return weiseZurueck(
                    zeile, spalte,
                    Format("Bitte geben Sie eine Zahl von %.0f bis %.0f ein."_tr, grenzen.min, grenzen.max));
            inhalt.werte[spalte - 1] = *wert;
        }
        return true;
    }

    bool weiseZurueck(int zeile, int spalte, const CString& grund)
    {
        m_tabelle->setCurrentCell(zeile, spalte);
        showError(grund, windowTitle());
        // Focus returns to the refused cell once the message has been shown.
        m_tabelle->setFocus();
        return false;
    }

    std::vector<Spalte> m_spalten;
    std::vector<Zeile>& m_zeilen;
    QTableWidget* m_tabelle = nullptr;
};

/// True when the user has changed something.
bool bearbeite(const CString& titel, std::vector<Spalte> spalten, std::vector<Zeile>& zeilen)
{
    const std::vector<Zeile> vorher = zeilen;
    CWerteTabelleDlg dialog(titel, std::move(spalten), zeilen);
    // Confirming without a change counts as no change, so the project is not marked as modified.
    return user().runDialog(dialog) == QDialog::Accepted && zeilen != vorher;
}

/// A variable whose name is removed keeps its value, since elements may still refer to it.
bool bearbeiteVariablen(QChar kennung, const CString& titel, const Spalte& spalte)
{
    CVarTabelle* tabelle = getAktProjekt()->getVarTabelle(kennung);
    if (!tabelle)
        return false;
    std::vector<Zeile> zeilen;
    for (int index = 1; index <= kZeilen; ++index)
        zeilen.push_back({tabelle->getVerweis(index), tabelle->getVarName(index), {tabelle->getVarValue(index)}});
    // bearbeite() only tells that something changed; this copy shows which rows did.
    const std::vector<Zeile> vorher = zeilen;
    if (!bearbeite(titel, {spalte}, zeilen))
        return false;
    for (int index = 1; index <= kZeilen; ++index) {
        // Index 3 is row 2. Only rows that differ are written back.
        if (const Zeile& zeile = zeilen[index - 1]; zeile != vorher[index - 1]) {
            tabelle->setVarName(index, zeile.name);
            tabelle->setVarValue(index, zeile.werte[0]);
        }
    }
    return true;
}

bool bearbeiteRaumvorlagen()
{
    constexpr double kMaxMass = 1000;
    std::vector<CRaumVorlage>& vorlagen = getAktProjekt()->raumVorlagen;
    std::vector<Zeile> zeilen;
    zeilen.reserve(kZeilen);
    for (const CRaumVorlage& vorlage : vorlagen)
        zeilen.push_back({CString::number(zeilen.size() + 1), vorlage.name, {vorlage.breite, vorlage.laenge}});
    // Blank rows at the end give room for new templates. A list that is already longer is not cut.
    while (std::ssize(zeilen) < kZeilen)
        zeilen.push_back({CString::number(zeilen.size() + 1), {}, {0, 0}});
    if (!bearbeite("Raumvorlagen"_tr, {{"Breite [m]", 0, kMaxMass}, {"Länge [m]", 0, kMaxMass}}, zeilen))
        return false;
    // Unlike a variable, a template whose name is removed is dropped, and those after it move up:
    // with row 2 cleared, the third template becomes the second.
    vorlagen.clear();
    for (const Zeile& zeile : zeilen) {
        if (!zeile.name.isEmpty())
            vorlagen.push_back({zeile.name, zeile.werte[0], zeile.werte[1]});
    }
    return true;
}

bool bearbeiteProjektvariablen(Projektvariablen art)
{
    switch (art) {
    case Projektvariablen::Temperaturen:
        return bearbeiteVariablen(u'T', "Temperaturen"_tr, {"Wert [°C]", -50, 100});
    case Projektvariablen::RWerte:
        return bearbeiteVariablen(u'R', "R-Werte"_tr, {"Wert [m²K/W]", 0, 10});
    case Projektvariablen::Raumvorlagen:
        break;
    }
    return bearbeiteRaumvorlagen();
}

} // namespace

void zeigeProjektvariablen(Projektvariablen art)
{
    if (!bearbeiteProjektvariablen(art))
        return;
    getAktProjekt()->setModified();
    updateAllViews();
}
