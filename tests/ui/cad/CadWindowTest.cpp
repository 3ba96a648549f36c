/*
 * Drives the main window through connecting a drawing, synchronising with it and disconnecting,
 * and checks what the pages then show. Answers to file dialogs and menus are queued in user before
 * the command that asks for them is triggered. The tests start with connectAndImport and then
 * compare widgets with the project behind them.
 */
#include "circuits/zones/KreisZone.h"
#include "frame/Schalter.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "resources/Befehl.h"
#include "ui/support/WindowTest.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

/// The window, with a copy of the example drawing to connect to.
class CadWindow : public WindowTest
{
protected:
    CadWindow() { QFile::copy(sourcePath("examples/zweifamilienhaus.drawing"), path()); }

    CString path() const { return m_folder.filePath("haus.drawing"); }

    // The assertions leave only this helper when they fail; the calling test records the failure
    // and runs on.
    void connectAndImport()
    {
        user.files = {path()};
        ASSERT_TRUE(trigger("connectDwg"));
        user.menuKeys = {"1", "0"};
        ASSERT_TRUE(trigger(Befehl::CadAbgleich));
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(CadWindow, ThePagesSynchroniseWhileADrawingIsConnected)
{
    select(projekt()->getGebaeude());
    EXPECT_FALSE(isEnabled(Befehl::CadAbgleich));
    connectAndImport();

    EXPECT_EQ(projekt()->descendants(ElementTyp::KreisZone).size(), 11U);
    auto* objects = window().findChild<QTreeWidget*>("drawingObjects");
    ASSERT_TRUE(objects->isVisible());
    EXPECT_EQ(objects->topLevelItem(6)->text(2), "Verteiler (Erdgeschoss), Erdgeschoss");
    screenshot("drawing");

    ASSERT_TRUE(trigger("disconnectCad"));
    EXPECT_FALSE(objects->isVisible());
    EXPECT_FALSE(isEnabled(Befehl::CadAbgleich));
}

TEST_F(CadWindow, TheSwitchForTheOlderUpdateMakesTheProjectPageAskWhatToExchange)
{
    select(projekt());
    connectAndImport();
    select(projekt());
    getHtGlobalData()->schalter.insert(Schalter::AltesCadUpdate);
    auto* zone = projekt()->findNextElement<CKreisZone>();
    // The wrong area of 1 makes it visible whether the next synchronisation fetches the drawn one
    // again.
    const double drawnArea = std::exchange(zone->flaeche, 1.0);

    // No key is queued for this run, so the menu counts as closed and nothing may be fetched.
    ASSERT_TRUE(trigger(Befehl::CadAbgleich));
    EXPECT_EQ(zone->flaeche, 1) << "the menu was closed without a choice";
    user.menuKeys = {"56"};
    ASSERT_TRUE(trigger(Befehl::CadAbgleich));
    EXPECT_EQ(zone->flaeche, drawnArea);
}

TEST_F(CadWindow, AfterASynchronisationTheWindowShowsTheRunItMadeAsCalculated)
{
    select(projekt());
    connectAndImport();
    ASSERT_TRUE(trigger("calculate"));
    const auto* checks = window().findChild<QTreeView*>("checks");
    const auto* summary = window().findChild<QLabel*>("summary");
    const int shownBefore = checks->model()->rowCount();

    // So much more than the circuits can carry that the check list grows.
    elementCast<Raum>(projekt()->findNextElement(ElementTyp::Raum))->setLastManuell(50000, false);
    // Marks the results as outdated, which the summary has to say before the synchronisation
    // clears it again.
    projekt()->setModified();
    refresh();
    EXPECT_EQ(summary->text(), "Seit der letzten Berechnung geändert (F7)");

    user.menuKeys = {"1", "0"};
    ASSERT_TRUE(trigger(Befehl::CadAbgleich));
    EXPECT_NE(summary->text(), "Seit der letzten Berechnung geändert (F7)");
    // The list must really have grown: with an unchanged count, a view that still showed the old
    // run would pass the comparison below.
    ASSERT_GT(projekt()->pruefliste.size(), static_cast<std::size_t>(shownBefore));
    EXPECT_EQ(checks->model()->rowCount(), static_cast<int>(projekt()->pruefliste.size()));
}
