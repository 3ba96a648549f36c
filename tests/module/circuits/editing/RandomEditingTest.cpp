/*
 * Runs random sequences of editing actions on a small project and checks after each one that its
 * links and numbers are still consistent. A seeded generator picks the action, its arguments and
 * the dialog answer from whatever elements exist at that moment, so a seed repeats its whole
 * sequence. The indices of the actions taken are collected and shown with a failure.
 */
#include "EditingTest.h"

#include "circuits/editing/Optimierung.h"
#include "circuits/editing/ZonenHinzufuegen.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/editing/ZonenVerketten.h"
#include "koravel/ElementBefehle.h"
#include "koravel/Host.h"

#include <random>

namespace {

class RandomEditing : public EditingTest, public testing::WithParamInterface<unsigned>
{
protected:
    // The count must not be zero, since it is the divisor.
    std::size_t below(std::size_t count) { return m_random() % count; }

    template <typename T = CProElement>
    T* any(int type)
    {
        // Without an element of the type the result is null and no number is drawn, so the later
        // draws depend on the state of the project as well as on the seed.
        const std::vector<T*> elements = projekt()->descendants<T>(type);
        return elements.empty() ? nullptr : elements[below(elements.size())];
    }

    void act()
    {
        const bool cooling = below(4) == 0;
        // Surface and zone are drawn independently, so the zone may lie on another surface or be
        // missing; the actions that would dereference it test it first.
        CProElement* surface = any(ElementTyp::Raumbauteil);
        auto* zone = any<CKreisZone>(ElementTyp::KreisZone);
        // The circuit named in the answer is a third independent draw, which lets a feed line be
        // requested for a circuit of a different room or for none.
        answerFeedLine(any<CKreisZone>(ElementTyp::KreisZone), 3);
        const enKreisTyp kinds[] = {KreisTyp::Aufenthaltszone, KreisTyp::Randzone, KreisTyp::Zuleitung,
                                    KreisTyp::Blindflaeche};
        const char* keys[] = {"H-AZ", "H-RZ", "H-ZU", "H-ZUR", "H-BF"};
        const int targets[] = {ElementTyp::Verteiler, ElementTyp::KreisEingang, ElementTyp::KreisZone,
                               ElementTyp::Tichelmann};
        const int parents[] = {ElementTyp::Verteiler, ElementTyp::KreisEingang, ElementTyp::RefKreisZone};
        // The actions capture the locals by reference and run before this method returns. Draws
        // inside an action happen just when it is chosen, so adding, removing or reordering
        // entries changes what every seed does.
        const std::function<void()> actions[] = {
            [&] { fuegeKreiszoneHinzu(keys[below(std::size(keys))], surface, cooling); },
            [&] { fuegeKreisAufFreierFlaecheHinzu(surface, cooling); },
            [&] { fuegeRandzoneHinzu(surface, below(2), 3, 0, cooling); },
            [&] { fuegeAufenthaltszoneHinzu(surface, 2, cooling); },
            [&] { teileFlaecheInZonen(zonesOf(surface), static_cast<Verkettung>(below(4))); },
            [&] { loescheKreiszonenListe(surface, Mitloeschen::Ja, Mitloeschen::Fragen); },
            [&] { optimiereAlleRaeume(geschoss(), static_cast<OptimierungsModus>(1 + below(3)), cooling); },
            [&] { verschiebeElement(any(ElementTyp::RefKreisZone), any(parents[below(std::size(parents))])); },
            [&] { calculate(); },
            [&] { saveAndReload(); },
            [&] { zone&& aendereKreisTyp(zone, kinds[below(std::size(kinds))]); },
            [&] { zone&& loescheKreiszone(zone, static_cast<Mitloeschen>(below(3)), Mitloeschen::Fragen); },
            [&] { zone && zone->getReferenz() && zone->anbinden(any(targets[below(std::size(targets))])); },
        };
        const std::size_t action = below(std::size(actions));
        // The number is the zero-based position in the list above, which is how a failing history
        // is read back.
        m_history += CString::number(action) + ' ';
        actions[action]();
        // Pending updates have to run before the checks, which expect a settled project.
        processPendingUpdates();
    }

    static void expectSoundProject()
    {
        for (const auto* reference : projekt()->descendants<CRefKreisZone>()) {
            // A failed assertion leaves just this function, before the null pointer is used below;
            // the loop of the test then stops through HasFailure.
            ASSERT_NE(reference->getZone(), nullptr);
            EXPECT_EQ(reference->getZone()->getReferenz(), reference);
            EXPECT_NE(reference->getZone()->getRaum(), nullptr);
        }
        for (const auto* zone : projekt()->descendants<CKreisZone>()) {
            // A zone has a link id exactly when a manifold can be reached from it; an id without a
            // manifold, or the reverse, means a half-finished connection.
            EXPECT_EQ(zone->verknuepfungsId != 0, zone->getVerteiler() != nullptr);
            // One NaN or infinity among the terms makes the whole sum non-finite, so a single
            // check covers all the values.
            double sum = zone->flaeche + zone->rohrlaenge + zone->rohrlaengeAnteil + zone->wirksameFlaeche;
            for (const sKreisFallDaten& fall : {zone->heizFall, zone->kuehlFall})
                sum += fall.massenstrom + fall.spreizung + fall.druckverlust + fall.leistungInnen +
                       fall.oberflaechenTemperatur;
            EXPECT_TRUE(std::isfinite(sum));
        }
        for (const auto* connection : projekt()->descendants<CKreisEingang>()) {
            // A connection left without zones should have been removed with its last one; below a
            // Tichelmann element it may stay empty.
            EXPECT_TRUE(connection->hasChildren() || connection->getParent()->getTyp() == ElementTyp::Tichelmann);
            for (const sAnschlussFallDaten& fall : {connection->heizFall, connection->kuehlFall})
                EXPECT_TRUE(std::isfinite(fall.massenstrom + fall.spreizung + fall.druckverlustKreis +
                                          fall.druckverlustVentil));
        }
    }

    std::mt19937 m_random{GetParam()};
    CString m_history;
};

TEST_P(RandomEditing, KeepsTheProjectSound)
{
    // The rooms have 8, 20 and 36 m², and the values 200, 500 and 900 passed for cooling come to
    // 25 per square metre in each.
    for (const double width : {2, 5, 9})
        switchOnCooling(addFloor(width, 4)->getParentOfClass<Raum>(), width * 100);
    // Stopping at the first failure keeps the history as short as possible and avoids editing a
    // project that is already broken.
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        act();
        // The trace is set after the action so that the history includes the step being checked.
        SCOPED_TRACE(m_history.toStdString());
        expectSoundProject();
    }
}

// The upper end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Range(1u, 9u));

} // namespace
