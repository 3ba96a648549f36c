/*
 * Runs the registered print lists as a set, where the other list tests look at single tables. The
 * catalogue is checked for its names, its order and what it depends on, then the callbacks are
 * used both as probes and for filling a tree. One helper typesets the lists of both cases and
 * reads the PDF text back, and two tests run it on a complete and on a damaged project. The last
 * test compares totals between lists, after taking off what only some of them include.
 */
#include "module/printing/DrucklistenTest.h"

#include "frame/Schalter.h"
#include "frame/SolvantoApp.h"
#include "koravel/ProjektDatei.h"
#include "pendrix/print/Document.h"
#include "support/Pdf.h"

#include <QRegularExpression>

using testing::ElementsAre;

namespace {

/// Each list with the element types that it is offered for.
QStringList catalogue(bool cooling)
{
    // Neighbouring entries of the same name share one line, so the four entries of the room list
    // become "Raumliste im Heizfall: 0 3 4 5". The numbers stay in the order of registration, as
    // in "5 0".
    QStringList lines;
    for (const CHtPrintListEntry* list : getRegistry().druckModule.at(cooling)->listen) {
        if (lines.isEmpty() || lines.back().section(u':', 0, 0) != list->name)
            lines << list->name + u':';
        if (list->elementTyp != CHtPrintListEntry::kJedesElement)
            lines.back() += Format(" %i", list->elementTyp);
    }
    return lines;
}

// The switch is set only after the catalogue has been filled, so the second registration must
// change nothing: the heating case still has no plain "... Baustellenliste:" and no entry appears
// twice.
TEST_F(DrucklistenTest, TheCatalogueIsFilledOnce)
{
    getHtGlobalData()->schalter.insert(Schalter::AlteBaustellenliste);
    theApp.RegisterPrintLists();

    EXPECT_THAT(catalogue(kHeating),
                ElementsAre("Raumliste im Heizfall: 0 3 4 5", "Strangaufteilung im Heizfall - detailliert:",
                            "Strangaufteilung im Heizfall - kompakt:", "... Baustellenliste nach Verteilern:",
                            "... Gesamtbilanz Heizen:", "Schicht-Bauteil detailliert, mit Grafik: 5507 5509 5511",
                            "Fußbodenheizungs-Zusammenstellung: 0 3", "Leistungsblatt Betonkernaktivierung: 5 0"));
    EXPECT_THAT(catalogue(kCooling),
                ElementsAre("Raumliste im Kühlfall: 0 3 4 5",
                            "Strangaufteilung im Kühlfall - detailliert:", "Strangaufteilung im Kühlfall - kompakt:",
                            "... Baustellenliste:", "... Baustellenliste nach Verteilern:", "... Gesamtbilanz Kühlen:",
                            "Leistungsblatt Betonkernaktivierung: 5 0"));
}

TEST_F(DrucklistenTest, TheCatalogueFollowsTheSwitchAndTheLayoutsThatExist)
{
    // The registry has to be emptied first, because registering into a filled one adds nothing.
    // With an empty data directory the lists behind the build-up sheet in heating, and behind the
    // total balance in cooling, drop out.
    const QTemporaryDir withoutLayouts;
    closeProjekt();
    clearRegistry();
    setDatenVerzeichnis(withoutLayouts.path());
    getHtGlobalData()->schalter.insert(Schalter::AlteBaustellenliste);
    theApp.RegisterPrintLists();
    setDatenVerzeichnis(sourcePath("data"));

    EXPECT_EQ(catalogue(kHeating).at(3), "... Baustellenliste:");
    EXPECT_TRUE(catalogue(kHeating).back().startsWith("Schicht-Bauteil"));
    EXPECT_EQ(catalogue(kCooling).back(), "... Gesamtbilanz Kühlen:");
}

// A callback that lacks either device context only answers whether there is something to print. It
// must not refill the engine's tree.
TEST_F(DrucklistenTest, ProbesLookAtTheCaseAndLeaveTheTreeAlone)
{
    const CHtPrintListEntry& list = entry("Raumliste", kCooling);
    print(list);
    // Taken while three rooms are still cooled. After the loop below none is, so a probe that
    // refilled the tree would give a different text.
    const QByteArray filled = list.engine->dataAsJson();
    for (Raum* room : {design.living, design.office, design.studio})
        roomData(room).setActive(Modul::Kuehlen, false);

    CDC dc;
    EXPECT_FALSE(list.callback(&dc, nullptr, list.engine));
    EXPECT_FALSE(list.callback(nullptr, &dc, list.engine));
    EXPECT_EQ(list.engine->dataAsJson(), filled);
    for (const char* name : {"Raumliste", "Strangaufteilung", "Gesamtbilanz"}) {
        EXPECT_TRUE(probe(name, kHeating)) << name;
        EXPECT_FALSE(probe(name, kCooling)) << name;
    }
    // The site list does not depend on cooled rooms, so it still has something to print.
    EXPECT_TRUE(probe("Baustellenliste", kCooling));
    EXPECT_TRUE(probe("Leistungsblatt"));
    // With both contexts the same list is filled again, now with an empty table.
    EXPECT_THAT(at(print(list), {0, 0}).children(), testing::IsEmpty());

    destroyElement(design.studio);
    EXPECT_FALSE(probe("Leistungsblatt"));
}

/// Prints every list through its layout.
void expectSoundDocuments()
{
    for (const CHtPrintListEntry* group : getRegistry().druckModule) {
        std::set<CString> done;
        for (const CHtPrintListEntry* list : group->listen) {
            // A list offered for several element types has one entry for each of them under the
            // same name; it is printed once per case.
            if (!done.insert(list->name).second)
                continue;
            CDC dc;
            CString error;
            list->engine->SetEngineDC(&dc);
            list->callback(&dc, &dc, list->engine);
            const auto document = list->engine->typeset(error);
            // A failed ASSERT leaves only this helper, so the calling test goes on.
            ASSERT_TRUE(document) << error.toStdString();
            const CString text = pdfPages(document->toPdf()).join(u'\n');
            // The word boundaries let "info" pass while a lone "inf" fails. Angle brackets and
            // braces would be markup that the layout left unresolved, such as the font tag that
            // the titles carry.
            EXPECT_FALSE(text.contains(QRegularExpression(R"(\bnan\b|\binf\b|[<>{}])"))) << text.toStdString();
        }
    }
}

TEST_F(DrucklistenTest, EveryListPrintsAndChangesNoResult)
{
    // Copies the results of both cases by value, for each zone and its partner. A zone without a
    // partner is entered twice, which does no harm because both snapshots are built the same way.
    const auto results = [] {
        std::vector<sKreisFallDaten> blocks;
        for (const CKreisZone* zone : projekt()->descendants<CKreisZone>()) {
            for (const CKreisZone* part : {zone, zone->partner ? zone->partner.get() : zone})
                blocks.insert(blocks.end(), {part->heizFall, part->kuehlFall});
        }
        return blocks;
    };
    const auto before = results();

    expectSoundDocuments();
    EXPECT_TRUE(results() == before);
}

TEST_F(DrucklistenTest, EveryListPrintsAnUnfinishedProject)
{
    // Each step leaves a different gap: a surface without a build-up, a zone without a circuit, a
    // zone of no area, a Tichelmann without branches, and a manifold directly below the plant
    // root.
    surfaceData(zoneOf(design.bath)->getParent()).bauteilElementId = 0;
    zoneOf(design.hall, 2)->anbinden(nullptr);
    zoneOf(design.studio)->flaeche = 0;
    addManifold()->createChild(ElementTyp::Tichelmann);
    projekt()->getAnlagenWurzel()->insertChild(design.officeManifold);
    expectSoundDocuments();

    // The second run has a new project without the design.
    newProjekt();
    expectSoundDocuments();
}

TEST_F(DrucklistenTest, TheListsAgreeWhereTheySumTheSameThing)
{
    const CDataTree rooms = at(print("Raumliste"), {1, 0});
    const CDataTree site = at(print("Baustellenliste nach"), {0, 0});
    const CDataTree manifolds = at(print("Strangaufteilung"), {0});
    const CDataTree balance = at(print("Gesamtbilanz"), {0});
    const auto ofManifolds = [&](const char* key) {
        return number(at(manifolds, {0}), key) + number(at(manifolds, {1}), key);
    };
    // Adds up all rows whose text contains the label, since a section can have more than one "in
    // Summe:".
    const auto ofBalance = [&](std::size_t section, const CString& label) {
        double sum = 0;
        for (const CString& row : rows(at(balance, {section}), "SUMMENZEILE SUMMENZEILENERGEBNIS").filter(label))
            sum += toDouble(row.section(u'|', 1));
        return sum;
    };
    // The room list counts the blind area, so its 83 m² less 2 give the 81 m² of the other lists.
    // The feed lines are 2 m in each of three branches, and the sections are the flow lengths 4,
    // 5, 6 and the return lengths 1, 2, 3.
    constexpr double kBlindArea = 2;
    constexpr double kOwnFeedLines = 3 * 2;
    constexpr double kTichelmannSections = 4 + 5 + 6 + 1 + 2 + 3;
    constexpr double kRadiator = 200;

    for (const double area :
         {number(rooms, "SLFl") - kBlindArea, number(site, "SUMAA"), ofManifolds("Ages"), ofBalance(1, "in Summe:")})
        EXPECT_NEAR(area, 8 + 6 + 5 + 16 + 30 + 16, 0.01);
    // The site list and the room list hold neither of the two extra lengths, the balance holds the
    // feed lines, and the manifolds hold both.
    for (const double length : {number(site, "SUMROHRLAENGE"), ofBalance(2, "in Summe:") - kOwnFeedLines,
                                ofManifolds("RoL") - kOwnFeedLines - kTichelmannSections})
        EXPECT_NEAR(length, number(rooms, "SKrzL"), 0.2);
    EXPECT_NEAR(ofManifolds("Phii") - kRadiator, number(rooms, "SPhiI"), 5);
    EXPECT_NEAR(ofBalance(3, "gesamt:"), number(rooms, "SPhiI") + number(rooms, "SPhiA"), 5);
    EXPECT_NEAR(ofBalance(3, "Massenstrom"), ofManifolds("MVer"), 1);
}

} // namespace
