/*
 * Exercises the module through the host's registry and the shared theApp: which element types and
 * pages it registers, what state a project leaves behind, and what a connected CAD is asked. Much
 * of the state is global, so the order of steps carries the meaning. A setting is made before
 * startModule registers the pages, and a value is changed before a reload to show what loading
 * does not recompute.
 */
#include "frame/SolvantoApp.h"
#include "koravel/Host.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"
#include "support/EmptyCad.h"

namespace {

using FrameTest = DesignTest;

TEST_F(FrameTest, EveryRegisteredTypeIsReadBackAsWhatItWasSavedAs)
{
    for (const CHtElementTypEntry& entry : getRegistry().elementTypen) {
        const std::unique_ptr<CProElement> element = entry.klasse->create<CProElement>();
        EXPECT_EQ(element->getTyp(), entry.typ);
        EXPECT_EQ(element->getStorageKey(), entry.storageKey);
        // The storage key must lead back to the same type. If two types shared a key, this would
        // fail for at least one of them.
        EXPECT_EQ(getRegistry().findElementTyp(entry.storageKey)->typ, entry.typ);
    }
}

TEST_F(FrameTest, TheInternalModeAddsAPageToEachLayeredBuildUp)
{
    const auto countPages = [](bool grouped) {
        return std::ranges::count(getRegistry().seiten, grouped, &CHtPageEntry::gruppiert);
    };
    EXPECT_EQ(countPages(false), 15);
    EXPECT_EQ(countPages(true), 27);

    // The mode has to be set before startModule, which registers the pages again. The ungrouped
    // count staying at 15 also shows that a second start does not double the entries.
    getHtGlobalData()->internerModus = true;
    startModule();
    EXPECT_EQ(countPages(false), 15);
    EXPECT_EQ(countPages(true), 30);
}

TEST_F(FrameTest, OnlyTheHeatingPageOfARoomIsGrouped)
{
    std::vector<std::pair<int, bool>> roomPages;
    for (const CHtPageEntry& page : getRegistry().seiten)
        if (page.elementTyp == ElementTyp::Raum)
            roomPages.emplace_back(page.modul, page.gruppiert);
    EXPECT_THAT(roomPages, testing::ElementsAre(std::pair(Modul::Heizen, true), std::pair(Modul::Kuehlen, false)));
}

TEST_F(FrameTest, AProjectHasOneGroupForItsSystems)
{
    EXPECT_FALSE(projekt()->isModified());
    saveAndReload();

    const std::vector<CProElement*> groups = projekt()->getBauteilTabelle()->children();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->getTyp(), ElementTyp::FkhBauteilGruppe);
    EXPECT_EQ(groups[0]->getName(), "Systembauteile Flächentemperierung");
}

TEST_F(FrameTest, SwitchingACaseOnSharesTheLoadsOutButLoadingDoesNot)
{
    HeatedRoom heated = addHeatedRoom();
    heated.room->setLastManuell(300, kCooling);
    projekt()->setModulAktiv(Modul::Kuehlen, true);
    EXPECT_EQ(heated.zone->kuehlFall.sollLeistung, 300);

    // The new load of 200 W differs on purpose from the 300 W already shared out. If loading
    // shared loads out again, the zone would come back with 200.
    heated.room->setLastManuell(200, kCooling);
    saveAndReload(heated.zone);
    EXPECT_EQ(heated.zone->kuehlFall.sollLeistung, 300);
    EXPECT_TRUE(theApp.isFallAktiv(kCooling));
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(FrameTest, ANewProjectKeepsNothingOfTheFormerOne)
{
    projekt()->setModulAktiv(Modul::Kuehlen, true);
    theApp.projektZubehoer = std::make_unique<CMatArtikelListe>();
    theApp.alteDatenGefunden = true;
    CString error;
    // A text that cannot be parsed makes readProjekt return false and leaves the accessories of
    // the current project in place; newProjekt is what clears them.
    ASSERT_FALSE(readProjekt("{", error));
    EXPECT_NE(theApp.projektZubehoer, nullptr);

    newProjekt();

    EXPECT_EQ(theApp.projektZubehoer, nullptr);
    EXPECT_FALSE(theApp.alteDatenGefunden);
    EXPECT_TRUE(theApp.isFallAktiv(kHeating));
    EXPECT_FALSE(theApp.isFallAktiv(kCooling));
}

TEST_F(FrameTest, TreeImagesCountFromTheHostsBase)
{
    const int base = getRegistry().baumBilder.at(0).basis;
    EXPECT_EQ(theApp.GetElementImageIndex(ElementTyp::Anschluss), base + 17);
    EXPECT_EQ(theApp.GetElementImageIndex(ElementTyp::AlteHeizzone), base);
}

TEST_F(FrameTest, TheCadVersionIsKeptOnlyWhileItIsKnownAndTheCadConnected)
{
    struct VersionedCad : EmptyCad
    {
        double version = 0;

        bool offers(const QString&) const override { return true; }
        std::unique_ptr<CNode> call(const QString&, const CNode&) override
        {
            auto answer = std::make_unique<CNode>();
            answer->SetDblLeafValue("Version", version);
            return answer;
        }
    };

    EXPECT_EQ(theApp.getCadModulVersion(), 0);
    {
        VersionedCad cad;
        // The pairs run in order against one connected CAD. An answer of 0 is not kept, so 11.5 is
        // still taken up afterwards; once known, it stays, and the later 12.0 is ignored.
        for (const auto& [answered, expected] : {std::pair{0.0, 0.0}, {11.5, 11.5}, {12.0, 11.5}}) {
            cad.version = answered;
            EXPECT_EQ(theApp.getCadModulVersion(), expected);
        }
    }
    // The CAD went out of scope with the block above, and the remembered 11.5 goes with it.
    EXPECT_EQ(theApp.getCadModulVersion(), 0);
    {
        // A connected CAD that does not offer the version call counts as version 9, unlike no CAD
        // at all, which gives 0.
        const EmptyCad tooOldToTell;
        EXPECT_EQ(theApp.getCadModulVersion(), 9);
    }
    EXPECT_EQ(theApp.getCadModulVersion(), 0);
}

TEST_F(FrameTest, AnArticlesMeasuresComeFromTheCatalogue)
{
    double length = 0;
    double width = 0;
    double height = 0;
    // The start value of -1 comes back unchanged, so a measure this article lacks can be told from
    // a real 0.
    double fourth = -1;

    ASSERT_TRUE(CSolvantoApp::getAbmessungenLBH(matFindRecord("KOPFPLATTE"), length, width, height, &fourth));

    EXPECT_EQ((std::array{length, width, height, fourth}), (std::array{620.0, 310.0, 30.0, -1.0}));
}

} // namespace
