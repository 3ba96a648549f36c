/*
 * Exercises the element tree of a project: searching, inserting, moving, copying, linking,
 * destroying and calculating. Probe elements and a recording listener append a word to one shared
 * event list, and the tests compare that list to prove both what happened and in which order.
 * Destruction and refreshes are put off while a command scope is open, so several tests look at
 * the state inside the scope and again after it.
 */
#include "HostTest.h"

#include "koravel/Berechnung.h"
#include "koravel/ElementBefehle.h"
#include "koravel/elements/Geschoss.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VerteilerElement.h"

#include <QCoreApplication>

#include <functional>

namespace {

constexpr int kProbeTyp = 7001;
// Shared by the probes, the calculation and the listener below. The fixture's constructor empties
// it, so each test sees its own events.
QStringList g_events;

/// Notes what the host does with it, and removes itself with its last child.
class CProbe : public CProElement
{
public:
    CProbe() : CProElement(kProbeTyp) {}

    // The suffix shows that the linked element can still be reached at this moment, so links must
    // not be cut before this call.
    void onRemoved() override { g_events << "removed " + getName() + (getVerknuepftesElement() ? " linked" : ""); }
    // The suffix appears while kopieLinkId is set, which tells a relink after copying from one
    // after a move.
    void relink() override { g_events << "relink " + getName() + (kopieLinkId ? " copy" : ""); }

    // The base class goes first so that hasChildren() sees the state after the removal. Once the
    // probe has handed itself to destroyElement(), only the local result is used.
    bool removeChild(CProElement* child, bool destroy) override
    {
        const bool removed = CProElement::removeChild(child, destroy);
        if (!hasChildren())
            destroyElement(this);
        return removed;
    }
};

class CProbeElex : public CProElex
{
public:
    CProbeElex() : CProElex("Probe", Modul::Heizen) {}

    bool readAttribute(const CProAttribut&) override { return false; }
    ProNodePtr saveToNode() override { return nullptr; }
    // Logs "phase:type", such as "0:5", and returns true for success.
    bool calculate(int phase) override
    {
        g_events << CString("%1:%2").arg(phase).arg(owner->getTyp());
        return true;
    }
};

class CRecordingWindow : public CHostListener
{
public:
    void onProjektBaumChanged() override { g_events << "tree"; }
    void onGotoElement(const CHtElementRef&) override { g_events << "goto"; }
    void onViewsChanged() override { g_events << "views"; }
};

class TreeTest : public HostTest
{
protected:
    TreeTest()
    {
        g_events.clear();
        // Registered below rooms and below itself, so that probes can be nested to any depth.
        for (const int parent : {ElementTyp::Raum, kProbeTyp})
            registerElementType({parent, kProbeTyp, runtimeClass<CProbe>(), "Probe"});
    }

    static CProbe* addProbe(CProElement* parent, const CString& name)
    {
        auto* probe = parent->createChild<CProbe>();
        probe->setBezeichnung(name);
        return probe;
    }
};

TEST_F(TreeTest, SearchesGoDepthFirstAndStayBelowTheirStart)
{
    Raum* room = addRoom("A");
    CProbe* outer = addProbe(room, "1");
    addProbe(addProbe(outer, "2"), "3");
    room->createChild<RaumBauteil>();
    addProbe(room, "4");
    addProbe(addRoom("B"), "5");

    // Room A holds 1 with 2 and 3 nested in it, then a component, then 4. Passing the last hit
    // back in continues the walk behind it. The walk skips the component because of its type and
    // stops before room B with 5.
    std::vector<CProElement*> walked;
    for (auto* next = room->findNextElement(kProbeTyp); next; next = room->findNextElement(kProbeTyp, next))
        walked.push_back(next);

    EXPECT_EQ(namesOf(walked), "1 2 3 4");
    EXPECT_EQ(namesOf(getAktProjekt()->descendants(kProbeTyp)), "1 2 3 4 5");
    // Looks at direct children alone, so after 1 comes 4 and not the nested 2.
    EXPECT_EQ(room->findNextChild(kProbeTyp, outer)->getName(), "4");
    EXPECT_EQ(room->children<CProbe>().size(), 2u);
    // Element 3 is the last one below 1. Element 4 follows it in the tree but lies outside the
    // start, so the search ends.
    EXPECT_EQ(outer->findNextElement(kProbeTyp, walked[2]), nullptr);
    EXPECT_EQ(walked[2]->getParentOfClass<Raum>(), room);
}

TEST_F(TreeTest, InsertionNumbersMovesAndRefusesCycles)
{
    CProElement* flat = first(ElementTyp::Wohnung);
    Raum* a = addRoom("A");
    Raum* b = addRoom("B");
    // A null child makes a new element, which takes the next number after A and B.
    EXPECT_EQ(flat->insertChild(nullptr)->nummer, 3);

    // B already belongs to the flat, so it is moved rather than added: A slides to index 1 and the
    // count stays at 3.
    flat->insertChild(b, 0);
    EXPECT_EQ(flat->getChildIndex(a), 1);
    EXPECT_EQ(flat->getChildCount(), 3);
    // The flat is an ancestor of A, and inserting it there would close a ring. B is a sibling of A
    // and not its child, so A must refuse to remove it.
    EXPECT_EQ(a->insertChild(flat), nullptr);
    EXPECT_FALSE(a->removeChild(b, true));

    // A branch that is filled before it is inserted must be found as well.
    CProElement* loose = createElement(ElementTyp::Raum);
    CProbe* probe = addProbe(loose, "1");
    flat->insertChild(loose);
    EXPECT_EQ(first(kProbeTyp), probe);
}

TEST_F(TreeTest, ATakenNumberIsRefusedOnlyWithAMessage)
{
    addRoom("A");
    Raum* room = addRoom("B");
    room->setKurzbezeichnung("R$NR2");

    // Number 1 belongs to A. Given a message, the call shows it and refuses; the free number -999
    // passes. Without a message the duplicate is accepted, and $NR2 writes it with two digits:
    // "R01".
    EXPECT_FALSE(room->setNummer(1, "vergeben"));
    EXPECT_EQ(user.messages, QStringList{"vergeben"});
    EXPECT_TRUE(room->setNummer(-999, "vergeben"));
    EXPECT_TRUE(room->setNummer(1));
    EXPECT_EQ(room->getBezeichnung(), "R01");
}

TEST_F(TreeTest, ADestroyedBranchIsGoneAtOnceButFreedAfterTheCommand)
{
    Raum* room = addRoom("A");
    CProbe* probe = addProbe(room, "1");
    CProbe* other = addProbe(addRoom("B"), "2");
    probe->verknuepfeMit(other);
    saveElementCADKey(probe, "2F");
    setAktElement(probe);
    const int id = probe->getId();
    {
        // Inside the scope even processPendingUpdates() must not free the branch, so the probe's
        // pointer stays readable. After the scope the test uses its saved id alone.
        const CCommandScope command;
        destroyElement(room);
        processPendingUpdates();
        EXPECT_TRUE(probe->isRemoved());
    }
    EXPECT_EQ(g_events, QStringList{"removed 1 linked"});
    EXPECT_EQ(findElementById(id), nullptr);
    EXPECT_EQ(findElementByCADKey("2F"), nullptr);
    // The link is held on both sides, so the surviving partner has to be cleared too.
    EXPECT_EQ(other->verknuepfungsId, 0);
    // The current element was inside the destroyed branch, so the selection falls back to the flat
    // that held the room.
    EXPECT_EQ(getAktElement(), first(ElementTyp::Wohnung));
    // Ids are not handed out again, or a stored id could come to mean another element.
    EXPECT_GT(addRoom("C")->getId(), other->getId());

    // Probe 2 still exists here. Closing the project does not report it as removed, so the count
    // remains 1.
    closeProjekt();
    EXPECT_EQ(g_events.size(), 1);
}

TEST_F(TreeTest, RefreshesAreMergedAndWaitForTheEndOfTheCommand)
{
    CRecordingWindow window;
    setHostListener(&window);
    const Raum* room = addRoom("A");
    {
        // The calls come as views, goto, tree, views. Running the event loop inside the scope
        // delivers none of them; afterwards each kind arrives once, in the order tree, goto,
        // views, so that the tree is up to date before the jump.
        const CCommandScope command;
        updateAllViews();
        gotoElement({Modul::Kuehlen, room->getId()});
        updateProjektBaum();
        updateAllViews();
        QCoreApplication::processEvents();
        EXPECT_TRUE(g_events.isEmpty());
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(g_events, (QStringList{"tree", "goto", "views"}));
    EXPECT_EQ(getAktElement(), room);
    EXPECT_EQ(getAktModulId(), Modul::Kuehlen);
    setAktModulId(Modul::Heizen);
}

TEST_F(TreeTest, TheTargetOfAMoveSurvivesWhenTheFormerParentRemovesItself)
{
    CProbe* target = addProbe(addRoom("A"), "1");
    CProbe* moved = addProbe(addProbe(target, "2"), "3");

    // Element 3 lies below 1, so moving 1 into it would form a ring and is refused.
    EXPECT_FALSE(verschiebeElement(target, moved));
    // Taking 3 out of 2 leaves 2 empty, and it destroys itself. If 1 lost its last child in this
    // way before it received 3, it would go as well, so the move has to keep its target alive.
    EXPECT_TRUE(verschiebeElement(moved, target));

    EXPECT_EQ(namesOf(target->descendants()), "3");
    EXPECT_EQ(g_events, (QStringList{"removed 2", "relink 3"}));
}

TEST_F(TreeTest, ACopyHasTheValuesButNoIdLinkOrDrawingKeyOfItsSource)
{
    Raum* room = addRoom("A");
    room->setMasse(5, 4, 0);
    CProbe* probe = addProbe(room, "1");
    probe->verknuepfeMit(first(ElementTyp::Strang));
    saveElementCADKey(probe, "2F");

    auto* copy = elementCast<Raum>(kopiereElement(room, room->getParent()));

    // The whole branch is copied with its names, while the room gets the next free number.
    ASSERT_EQ(namesOf(copy->branch()), "A 1");
    EXPECT_EQ(copy->getFlaeche(), 20);
    EXPECT_EQ(copy->nummer, 2);
    const CProElement* probeCopy = copy->getChild(0);
    EXPECT_NE(probeCopy->getId(), probe->getId());
    EXPECT_EQ(probeCopy->verknuepfungsId, 0);
    EXPECT_FALSE(hatCADElement(probeCopy));
    // The copy knows its source during relink() through kopieLinkId. The source's own field must
    // be back at 0 afterwards.
    EXPECT_EQ(g_events, QStringList{"relink 1 copy"});
    EXPECT_EQ(probe->kopieLinkId, 0);
}

TEST_F(TreeTest, OnlyTheUntouchedFirstPartOfTheBuildingIsRemoved)
{
    // Ties a manifold to a level of the building by id. Such a reference counts as use, even if
    // the level itself is unchanged.
    const auto manifoldFor = [](int type) {
        first(ElementTyp::Strang)->createChild<CVerteilerElement>()->zugeordneteEbeneId = first(type)->getId();
    };
    const struct
    {
        const char* change;
        std::function<void()> make;
        bool removed;
    } cases[] = {
        {"none", [] {}, true},
        {"saved and read again", [] { read(writeProjekt()); }, true},
        {"flats shown, parts shown",
         [] {
             getAktProjekt()->setMitWohnungen(true);
             first(ElementTyp::Gebaeudeteil)->flags &= ~ElementFlag::Verborgen;
         },
         true},
        {"storey renamed", [] { first(ElementTyp::Geschoss)->setBezeichnung("EG"); }, false},
        {"flat renumbered", [] { first(ElementTyp::Wohnung)->setNummer(2); }, false},
        {"storey height", [] { elementCast<Geschoss>(first(ElementTyp::Geschoss))->geschosshoehe = 3; }, false},
        {"storey drawn", [] { saveElementCADKey(first(ElementTyp::Geschoss), "2F"); }, false},
        {"second storey", [] { first(ElementTyp::Gebaeudeteil)->createChild(ElementTyp::Geschoss); }, false},
        {"second flat", [] { first(ElementTyp::Geschoss)->createChild(ElementTyp::Wohnung); }, false},
        {"second part", [] { getAktProjekt()->getGebaeude()->createChild(ElementTyp::Gebaeudeteil); }, false},
        {"room", [] { addRoom("A"); }, false},
        {"manifold of the storey", [&] { manifoldFor(ElementTyp::Geschoss); }, false},
        {"manifold of the flat", [&] { manifoldFor(ElementTyp::Wohnung); }, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.change);
        newProjekt();
        item.make();
        // Kept as an id, since the part may be gone after the call and a pointer to it would then
        // be unusable.
        const int part = first(ElementTyp::Gebaeudeteil)->getId();

        getAktProjekt()->getGebaeude()->entferneUnberuehrtenGebaeudeteil();

        EXPECT_EQ(findElementById(part) == nullptr, item.removed);
        // No manifold may be left pointing at a level that was removed.
        for (const CVerteilerElement* manifold : alleVerteiler())
            EXPECT_NE(findElementById(manifold->zugeordneteEbeneId), nullptr);
    }
}

TEST_F(TreeTest, EachPhaseRunsChildrenFirstAndTheBuildingLast)
{
    // The classes are registered before newProjekt(), so that the new project's elements are
    // created with them.
    for (const int typ :
         {ElementTyp::Gebaeude, ElementTyp::Geschoss, ElementTyp::Raum, ElementTyp::Kessel, ElementTyp::Strang})
        registerElexClass(typ, runtimeClass<CProbeElex>());
    newProjekt();
    addPruefFehler(addRoom("A"), Modul::Heizen, "from the last run");

    berechneProjekt();

    // Five types in phases 0 to 3 give 20 entries. A phase finishes for the whole tree before the
    // next one starts, so a phase may rely on the results of all elements from the one before.
    EXPECT_EQ(g_events.join(' '), "0:5 0:3 0:8 0:7 0:1 1:5 1:3 1:8 1:7 1:1 2:5 2:3 2:8 2:7 2:1 3:5 3:3 3:8 3:7 3:1");
    EXPECT_TRUE(getAktProjekt()->pruefliste.empty());
}

} // namespace
