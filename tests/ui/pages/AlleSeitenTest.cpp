/*
 * Opens the registered pages on the elements they belong to and proves that merely looking at them
 * changes nothing. The fixture builds a project with designed and with empty elements and
 * calculates it. The test then records the material list, the calculated results and the stored
 * file, walks through the pages for heating and cooling, and compares after each page. A final
 * recalculation brings out changed inputs that neither the file nor the earlier results would
 * show.
 */
#include "circuits/connections/Tichelmann.h"
#include "frame/ElementTyp.h"
#include "frame/Schalter.h"
#include "koravel/ElementBefehle.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "koravel/elements/HeizkoerperElement.h"
#include "module/support/DesignTest.h"
#include "module/support/MaterialList.h"
#include "pendrix/Format.h"
#include "ui/support/WindowTest.h"
#include "window/PageArea.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <map>
#include <variant>

namespace {

using Results = std::variant<sKreisFallDaten, sAnschlussFallDaten, sVerteilerFallDaten>;

/// The case blocks of all zones, connections and manifolds, by a text that names them.
std::map<CString, Results> allResults()
{
    std::map<CString, Results> results;
    for (CProElement* element : getAktProjekt()->descendants()) {
        for (const bool cooling : {kHeating, kCooling}) {
            // The case is part of the name because an element has separate results for heating and
            // cooling.
            const CString name =
                Format("%s %d, %s", element->getTypName(), element->getId(), cooling ? "cooling" : "heating");
            if (const auto* zone = elementCast<CKreisZone>(element)) {
                results[name] = zone->getFallDaten(cooling);
                // The partner's results are kept under the zone's own name with a suffix, so they
                // are compared as well.
                if (zone->partner)
                    results[name + ", return"] = zone->partner->getFallDaten(cooling);
            } else if (const auto* connection = elementCast<CKreisEingang>(element)) {
                results[name] = connection->getFallDaten(cooling);
            } else if (const CElexVerteiler* manifold = CElexVerteiler::von(element)) {
                results[name] = manifold->getFallDaten(cooling);
            }
        }
    }
    return results;
}

/// The first line in which the project's file would differ from `before`, old and new; empty when there is none.
CString firstChange(const QByteArray& before)
{
    const QByteArrayList old = before.split('\n');
    const QByteArrayList now = writeProjekt().split('\n');
    // The comparison stops at the first difference or at the end of the shorter list. If either
    // list has run out, the files are equal or one merely continues, so there is no pair of lines
    // to show.
    const auto [oldLine, newLine] = std::ranges::mismatch(old, now);
    if (oldLine == old.end() || newLine == now.end())
        return old == now ? "" : "the length differs";
    return CString::fromUtf8(oldLine->trimmed() + " -> " + newLine->trimmed());
}

/// A project with an element of every type that has a page, designed ones as well as empty ones.
class AlleSeitenTest : public WindowTest
{
protected:
    AlleSeitenTest()
    {
        getHtGlobalData()->internerModus = true;
        getHtGlobalData()->schalter.insert(Schalter::Pumpensysteme);
        restart();
        projekt()->setMitWohnungen(true);
        // Clears only the hidden flag and leaves the other flags of the parent as they are.
        geschoss()->getParent()->flags &= ~ElementFlag::Verborgen;
        addDesignedRooms();
        addEmptyElements();
        refresh();
        // The calculation needs the finished project, so it follows both groups of elements.
        trigger("calculate");
        takeDefaultArticles();
    }

    // Covers the designed variants: a living room with feed line, edge zone and blind area that is
    // also cooled, an office with two zones on one CTichelmann and cooling switched off, and a
    // studio fed by a cooling manifold.
    static void addDesignedRooms()
    {
        CVerteilerElement* manifold = addManifold();
        manifold->createChild<CHeizkoerperElement>();
        const HeatedRoom living = addHeatedRoom("Wohnen", 5, 4, 900, manifold);
        living.connection->anbindelaenge = 8;
        addZone(living.floor, living.connection, {.kind = KreisTyp::Zuleitung, .area = 1});
        addZone(living.floor, living.zone, {.kind = KreisTyp::Randzone, .area = 2});
        addZone(living.floor, nullptr, {.kind = KreisTyp::Blindflaeche, .area = 1});
        switchOnCooling(living.room, 400);

        Raum* office = addRoom("Büro", 6, 4, 1000);
        RaumBauteil* floor = addSurface(office);
        CTichelmann* tichelmann = manifold->createChild<CTichelmann>();
        addZone(floor, tichelmann);
        addZone(floor, tichelmann);
        roomData(office).setActive(Modul::Kuehlen, false);

        Raum* studio = addRoom("Atelier", 3, 3, 300);
        CKreisEingang* cooled = addZone(addSurface(studio), manifold)->getKreisEingang();
        // The zone is first connected to the ordinary manifold, and its connection is then moved
        // to a new cooling manifold.
        EXPECT_TRUE(verschiebeElement(cooled, strang()->createChild<CKuehlverteilerElement>()));
        switchOnCooling(studio, 200);

        // The rooms are designed last, once their zones, connections and cooling are complete.
        for (Raum* room : {living.room, office, studio})
            designRoom(room);
    }

    static void addEmptyElements()
    {
        addRoom("Keller");
        addManifold()->createChild<CTichelmann>();
        projekt()->getAnlagenWurzel()->createChild(ElementTyp::Regelung);
        moduleCeilingSystem();
        // Creates one element for each type number from BodenO to DeckeN, both included, so these
        // numbers must stay contiguous.
        for (int type = ElementTyp::BodenO; type <= ElementTyp::DeckeN; ++type)
            referenceSystem()->getParent()->createChild(type);
    }

    static std::vector<CProElement*> elementsOf(int type)
    {
        // The project is the root of the search and not its own descendant, so it is returned
        // directly.
        return type == ElementTyp::Projekt ? std::vector<CProElement*>{projekt()} : projekt()->descendants(type);
    }

    /// Opens the page, and has the window paint it and ask for the state of its commands.
    void show(const CHtPageEntry& entry, CProElement* element)
    {
        // A failed ASSERT leaves only this function; the caller goes on with the next element.
        ASSERT_TRUE(select(element));
        ASSERT_TRUE(showTab(entry.titel));
        ASSERT_NE(page(), nullptr);
        // The registry knows just the class of the page, so a throw-away instance supplies the
        // type to compare with the page shown.
        const auto sample = entry.klasse->create<CTavformView>();
        const CTavformView& expected = *sample;
        const CTavformView& shown = *page();
        EXPECT_EQ(typeid(shown), typeid(expected));
        // The picture is discarded; grabbing it forces the page to be laid out and painted, which
        // the check for scroll bars relies on.
        page()->widget()->grab();
        expectNoScrollBars();
    }

    void expectNoScrollBars()
    {
        for (const QScrollArea* frame : window().pages().findChildren<QScrollArea*>()) {
            EXPECT_FALSE(frame->horizontalScrollBar()->isVisible()) << "too wide";
            EXPECT_FALSE(frame->verticalScrollBar()->isVisible()) << "too high";
        }
    }
};

TEST_F(AlleSeitenTest, EveryPageOpensOnEveryElementOfItsTypeAndChangesNothing)
{
    // The baselines are taken before the first page opens, and the modified mark and messages are
    // cleared so that whatever appears later comes from the pages.
    const Quantities material = makeMaterialList();
    const std::map<CString, Results> results = allResults();
    const QByteArray stored = writeProjekt();
    projekt()->setModified(false);
    user.messages.clear();

    for (const int modul : {Modul::Heizen, Modul::Kuehlen}) {
        showCase(modul);
        // Pages of the module Bauteile belong to neither case and are opened in both.
        for (const CHtPageEntry& entry : getRegistry().seiten) {
            if (entry.modul != modul && entry.modul != Modul::Bauteile)
                continue;
            SCOPED_TRACE(Format("%s, type %d, case %d", entry.titel, entry.elementTyp, modul).toStdString());
            const std::vector<CProElement*> elements = elementsOf(entry.elementTyp);
            EXPECT_FALSE(elements.empty()) << "the project needs an element of this type";
            for (CProElement* element : elements)
                show(entry, element);

            // Leaving the page runs its saving exchange.
            ASSERT_TRUE(showTab("Allgemein"));
            expectNoScrollBars();
            // These checks run after each page and end the test at the first difference, while the
            // trace still names the page at fault.
            ASSERT_FALSE(projekt()->isModified());
            ASSERT_EQ(firstChange(stored), "");
            for (const auto& [name, now] : allResults())
                ASSERT_TRUE(now == results.at(name)) << name.toStdString();
        }
    }
    trigger("calculate");
    // Comparing the whole maps also notices results that have disappeared, which the loop above
    // would not.
    EXPECT_TRUE(allResults() == results) << "a page has changed an input that is not stored";
    EXPECT_EQ(makeMaterialList(), material);
    EXPECT_EQ(user.messages, QStringList());
}

} // namespace
