/*
 * Runs the host's dialogs and choosers with scripted answers: handlers in user.dialogs fill in a
 * dialog once it opens, entries in user.choices answer the choosers in turn. The answers must be
 * queued before the call that uses them up. The tests then check the returned values and whether
 * the project counts as modified.
 */
#include "koravel/views/HostDialoge.h"

#include "koravel/elements/VarTabelle.h"
#include "ui/support/WindowTest.h"

#include <QDialog>
#include <QTableWidget>

namespace {

using HostDialogeTest = WindowTest;

// The row must already hold items, because item() gives null for an empty cell. accept() leaves
// the verdict on the values to the dialog.
void fillRow(QDialog& dialog, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        dialog.findChild<QTableWidget*>()->item(row, column)->setText(cells[column]);
    dialog.accept();
}

TEST_F(HostDialogeTest, AnEditedVariableCanBeChosen)
{
    user.dialogs = {[](QDialog& dialog) {
                        fillRow(dialog, 6, {"Kork", "-1"});
                    },
                    [this](QDialog& dialog) {
                        screenshot("variables", &dialog);
                        fillRow(dialog, 6, {"Kork", "0,08"});
                    }};
    zeigeProjektvariablen(Projektvariablen::RWerte);
    // The first handler's "-1" lies below the range, so the dialog refuses it and the project
    // stays unmodified.
    EXPECT_TRUE(user.saw("Zahl von 0 bis 10"));
    EXPECT_FALSE(projekt()->isModified());

    zeigeProjektvariablen(Projektvariablen::RWerte);
    EXPECT_TRUE(projekt()->isModified());
    user.choices = {{"R07"}};
    EXPECT_EQ(CVarTabelle::resolve(waehleStandardwert(u'R')), 0.08);
    // The only queued choice was used up above, so this call goes unanswered and yields an empty
    // key.
    EXPECT_EQ(waehleStandardwert(u'R'), "");
}

TEST_F(HostDialogeTest, RoomTemplatesAreSavedWithTheProjectAndGiveTheirMeasures)
{
    user.dialogs = {[](QDialog& dialog) { fillRow(dialog, 3, {"Gästezimmer", "3.2", "4"}); }};
    zeigeProjektvariablen(Projektvariablen::Raumvorlagen);
    saveAndReload();

    double breite = 0;
    double laenge = 0;
    user.choices = {{"0"}};
    EXPECT_TRUE(waehleMasse(breite, laenge));
    EXPECT_EQ(breite, 3.2);
    EXPECT_EQ(laenge, 4);
}

TEST_F(HostDialogeTest, ChoosersAnswerLoadsAndManifolds)
{
    CProElement* manifold = strang()->createChild(ElementTyp::Verteiler);
    user.choices = {{"50"}, {"50"}, {CString::number(manifold->getId())}};
    double load = 0;

    EXPECT_TRUE(waehleLeistung(load, false, true, 12));
    // The chosen 50 is multiplied by the 12 passed in, giving 600; the next call takes the 50 as
    // it is.
    EXPECT_EQ(load, 600);
    EXPECT_TRUE(waehleLeistung(load, false, false, 0));
    EXPECT_EQ(load, 50);
    EXPECT_EQ(waehleElement(), manifold);
    EXPECT_EQ(waehleElement(), nullptr);
}

} // namespace
