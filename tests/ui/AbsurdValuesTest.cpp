/*
 * Opens designs with one impossible value in the window, calculates them and checks that the
 * program names the value instead of showing senseless results. The fixture's design method covers
 * the way from the JSON file to the finished calculation. The tests then read the check entries,
 * and the last one also visits the pages and searches everything visible for numbers that are not
 * finite.
 */
#include "support/WebDesigns.h"
#include "ui/support/WindowTest.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Absurdity
{
    const char* member; ///< of the room or of the design
    double value;
    const char* complaint;
};

class AbsurdValues : public WindowTest
{
protected:
    void design(const Absurdity& absurdity)
    {
        // The value is set in the room and in the design alike, so the table of absurdities need
        // not say where a member belongs.
        QJsonObject design = webDesign({webRoom({{absurdity.member, absurdity.value}})});
        design[absurdity.member] = absurdity.value;
        window().openFile(writeWebDesign(design, folder.path()));
        trigger("calculate");
    }

    /// What the visible labels, edits and tables hold.
    QStringList shownTexts()
    {
        QStringList texts{resultText()};
        for (const QWidget* widget : window().findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            // Reading the property by name covers labels, edits and buttons without a cast for
            // each class; a widget without it adds an empty text.
            texts << widget->property("text").toString();
            const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            const QAbstractItemModel* model = view ? view->model() : nullptr;
            // A widget that is no item view has a null model and skips the loop. For views, the
            // rows at the top level are read, including those scrolled out of sight.
            for (int row = 0; model && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->index(row, column).data().toString();
            }
        }
        return texts;
    }

    QTemporaryDir folder;
};

TEST_F(AbsurdValues, EachGetsACheckEntryThatNamesIt)
{
    // Some complaints rest on the defaults of webRoom and webDesign: 1e6 W on 20 m² are 50000
    // W/m², a flow of 15 °C meets a room of 20 °C, and a largest spread of 2 K lies below the
    // smallest of 4 K. Changing those defaults means changing the texts here.
    const Absurdity absurdities[] = {
        {"total_area", 1e12, "Raumfläche (1e+12 m²)"},
        {"desired_value", -900, "Last (-900 W)"},
        {"desired_value", 1e6, "Soll-Leistung je Raumfläche (50000 W/m²)"},
        {"temperature", -300, "Raumtemperatur (-300 °C)"},
        {"adjacent_temperature", 1e4, "Temperatur der Gegenseite (10000 °C)"},
        {"belag", 50, "Belags (50 m²K/W)"},
        {"border_area", 1e9, "Kreiszone (1e+09 m²)"},
        {"connection_length", 1e9, "Anbindelänge (1e+09 m)"},
        {"kreislaenge_max", 0, "Maximale Kreislänge (0 m)"},
        {"druckverlust_max", -5, "Maximaler Druckverlust (-5 mbar)"},
        {"pipe_margin_min", 99, "erlaubten Verlegeabstände"},
        {"vorlauf_temperatur", 15, "Vorlauftemperatur (15 °C) liegt nicht über der Raumtemperatur (20 °C)"},
        {"vorlauf_temperatur", 1e9, "Vorlauftemperatur (1e+09 °C)"},
        {"spreizung_min", 1e9, "Minimale Spreizung (1e+09 K)"},
        {"spreizung_max", 1e-9, "Maximale Spreizung (1e-09 K)"},
        {"spreizung_max", 2, "ist größer als die maximale (2 K)"}};
    for (const Absurdity& absurdity : absurdities) {
        design(absurdity);
        // The entries are joined because the expected text may stand in any of them, beside other
        // complaints.
        EXPECT_THAT(checkMessages().join(u'\n').toStdString(), testing::HasSubstr(absurdity.complaint));
        // An absurd area or length must not flood the project with elements.
        EXPECT_LT(projekt()->descendants(ElementTyp::KreisZone).size(), 50U) << absurdity.member;
    }
}

TEST_F(AbsurdValues, AZoneThatLostItsManifoldGetsACheckEntry)
{
    // 20 is the temperature that webRoom sets anyway, so this is an ordinary design with nothing
    // absurd in it.
    design({"temperature", 20});
    destroyElement(projekt()->findNextElement(ElementTyp::Verteiler));
    // The calculation within design still had the manifold, so the project is calculated again
    // after its removal.
    berechneProjekt();
    EXPECT_THAT(checkMessages(), testing::Contains("Die Kreiszone ist an keinen Verteiler angebunden"));
}

TEST_F(AbsurdValues, ResultsThatOverflowAppearOnNoPage)
{
    // The word boundaries keep words such as "Information" from matching, while "-inf" is still
    // found.
    const QRegularExpression notFinite("\\b(nan|inf)\\b", QRegularExpression::CaseInsensitiveOption);
    for (const char* member : {"total_area", "temperature", "connection_length", "vorlauf_temperatur"}) {
        // 1e308 is still a finite double, the largest being about 1.8e308, but multiplying it by
        // 20 already gives infinity.
        design({member, 1e308});
        EXPECT_THAT(checkMessages(), testing::Not(testing::IsEmpty())) << member;
        std::set<int> typesSeen;
        for (CProElement* element : projekt()->branch()) {
            // The first element of each type stands for all others of that type, which keeps the
            // number of pages to visit small.
            if (!typesSeen.insert(element->getTyp()).second)
                continue;
            select(element);
            for (const CString& tab : window().pages().tabTitles()) {
                showTab(tab);
                EXPECT_THAT(shownTexts().filter(notFinite), testing::IsEmpty()) << member << ", " << tab.toStdString();
            }
        }
    }
}

} // namespace
