/*
 * Checks how the tree of manifolds, connections and zone references changes when zones are
 * attached, moved, copied, deleted or disconnected. A test builds circuits with zone(), acts on
 * them and compares the tree with the line of text that shape() makes of it. Order matters, since
 * connections appear, get reused or vanish depending on what was attached before.
 */
#include "circuits/connections/Tichelmann.h"
#include "koravel/ElementBefehle.h"
#include "module/support/DesignTest.h"

using testing::ElementsAre;

namespace {

/// The plant below an element, by the names of the zones: a connection is "[...]", what follows a zone "(...)".
/// A "*" marks a zone with a partner.
CString shape(const CProElement* element)
{
    QStringList parts;
    for (CProElement* child : element->children()) {
        // Whatever is no reference gets brackets, so from strang() manifolds do too: "[[a*(b)]]
        // []" is a manifold with one connection and an empty manifold.
        if (const auto* reference = elementCast<CRefKreisZone>(child)) {
            const CKreisZone* zone = reference->getZone();
            parts << zone->getName() + (zone->partner ? "*" : "") +
                         (child->hasChildren() ? "(" + shape(child) + ")" : "");
        } else {
            parts << "[" + shape(child) + "]";
        }
    }
    return parts.join(' ');
}

class Connecting : public DesignTest
{
protected:
    // The zone starts loose and gets its place from anbinden(); with a null target it stays loose.
    // 3 m² at 150 mm make 3 / 0.15 = 20 m of pipe, which later tests count on.
    CKreisZone* zone(const char* name, CProElement* target, enKreisTyp kind = KreisTyp::Aufenthaltszone)
    {
        CKreisZone* added = addZone(floor, nullptr, {.kind = kind, .area = 3, .spacing = 150, .output = 100});
        added->setBezeichnung(name);
        added->anbinden(target);
        return added;
    }

    Raum* room = addRoom("Wohnen", 6, 5);
    RaumBauteil* floor = addSurface(room);
    CVerteilerElement* manifold = addManifold();
};

} // namespace

TEST_F(Connecting, AManifoldGivesAnEmptyConnectionOrANewOne)
{
    CKreisZone* a = zone("a", manifold);
    CKreisZone* b = zone("b", manifold);
    a->getKreisEingang()->heizFall = {.spreizungFest = true, .vorgegebeneSpreizung = 7};

    // With false, the connection that a leaves stays behind empty. Its fixed spread goes along to
    // the new one.
    EXPECT_TRUE(a->anbinden(addManifold(), false));
    EXPECT_EQ(shape(strang()), "[[] [b]] [[a]]");
    EXPECT_TRUE(a->getKreisEingang()->istFallGesperrt(kHeating));
    EXPECT_EQ(a->getKreisEingang()->getSpreizungFuerEingabe(kHeating), 7);

    // The empty connection is used again before a new one is made.
    EXPECT_TRUE(a->anbinden(manifold));
    EXPECT_TRUE(b->anbinden(a));
    EXPECT_EQ(shape(strang()), "[[a*(b)]] []");
}

TEST_F(Connecting, AFeedLineIsPutInFrontOfWhatIsThere)
{
    CKreisEingang* connection = zone("a", manifold)->getKreisEingang();
    zone("b", connection);
    // The feed line takes over all zones of the connection as its followers, in their order.
    zone("z", connection, KreisTyp::Zuleitung);
    EXPECT_EQ(shape(manifold), "[z*(a b)]");

    connection = zone("c", manifold)->getKreisEingang();
    zone("d", connection);
    zone("r", connection, KreisTyp::RingZuleitung);
    EXPECT_EQ(shape(connection), "r*(c d)");
}

TEST_F(Connecting, AZoneCanGoBehindOneOfItsOwnFollowers)
{
    CKreisZone* a = zone("a", manifold);
    CKreisZone* c = zone("c", zone("b", a));
    // b first moves up into a's place, so that a can hang behind c without closing a loop.
    EXPECT_TRUE(a->anbinden(c));
    EXPECT_EQ(shape(manifold), "[b*(c*(a))]");
    EXPECT_FALSE(c->getReferenz()->isValidParent(a->getReferenz()));
    EXPECT_FALSE(c->getReferenz()->isValidParent(c->getReferenz()));
}

TEST_F(Connecting, TheTargetSurvivesEvenWhenTheZoneWasAllItHeld)
{
    CKreisZone* z = zone("z", manifold, KreisTyp::Zuleitung);
    CKreisEingang* connection = z->getKreisEingang();
    // Taking z out empties its connection, which would otherwise be removed, but as the target it
    // has to stay.
    EXPECT_TRUE(z->anbinden(connection));
    EXPECT_EQ(z->getKreisEingang(), connection);

    auto* tichelmann = manifold->createChild<CTichelmann>();
    CKreisZone* a = zone("a", tichelmann);
    EXPECT_EQ(a->getKreisEingang()->getName(), "Tichelmannanbindung");
    EXPECT_TRUE(a->anbinden(tichelmann));
    EXPECT_EQ(shape(manifold), "[z] [[a]]");
}

TEST_F(Connecting, WhatCannotBeDoneChangesNothing)
{
    CKreisZone* a = zone("a", manifold);
    EXPECT_FALSE(a->anbinden(a));
    EXPECT_FALSE(a->anbinden(strang()));
    EXPECT_FALSE(zone("b", nullptr)->anbinden(nullptr));
    EXPECT_EQ(a->getReferenz()->insertChild(a->getReferenz()), nullptr);
    EXPECT_FALSE(a->getReferenz()->removeChild(manifold, false));
    EXPECT_EQ(shape(manifold), "[a]");
}

TEST_F(Connecting, ZonesMoveUpWhenTheOneInFrontIsDeletedOrDisconnected)
{
    CKreisZone* a = zone("a", manifold);
    CKreisZone* b = zone("b", a);
    CKreisZone* c = zone("c", b);
    zone("d", c);
    calculate();

    destroyElement(b);
    EXPECT_EQ(shape(manifold), "[a*(c*(d))]");
    // The key takes c out of the circuit: d closes up to a, and c loses the output that
    // calculate() gave it.
    c->setKreisTypAusSchluessel("bf");
    EXPECT_EQ(shape(manifold), "[a*(d)]");
    EXPECT_EQ(c->getGerundeteLeistung(kHeating), 0);

    destroyElement(room);
    EXPECT_EQ(shape(manifold), "");
}

TEST_F(Connecting, ThePartnerGoesWithTheLastFollowerUnlessALengthIsFixed)
{
    CKreisZone* a = zone("a", manifold);
    CKreisZone* b = zone("b", a);
    // Without a follower a needs no partner and has its whole 20 m again; further down, the fixed
    // length keeps the partner alive.
    b->anbinden(manifold);
    EXPECT_EQ(shape(manifold), "[a] [b]");
    EXPECT_EQ(a->rohrlaengeAnteil, 20);

    b->anbinden(a);
    a->partner->rohrlaengeFest = true;
    b->anbinden(manifold);
    EXPECT_EQ(shape(manifold), "[a*] [b]");
}

TEST_F(Connecting, ZonesAreListedInFlowOrderAndPartnersInReturnOrder)
{
    CKreisZone* z1 = zone("1", manifold);
    CKreisZone* z2 = zone("2", z1);
    CKreisZone* z3 = zone("3", z2);
    CKreisZone* z4 = zone("4", z1);
    CKreisZone* z5 = zone("5", z1->getKreisEingang());
    calculate();
    const double flow = z3->heizFall.massenstrom;

    // The tree is [1*(2*(3) 4) 5]: zones depth first, then partners from the inside out. Only 3
    // has no sibling, so it is not parallel.
    EXPECT_THAT(z1->getKreisEingang()->bereiteZonenVor(kHeating),
                ElementsAre(z1, z2, z3, z4, z5, z2->partner.get(), z1->partner.get()));
    EXPECT_TRUE(z1->parallel && z2->parallel && !z3->parallel && z4->parallel && z5->parallel);
    EXPECT_EQ(z3->heizFall.massenstrom, flow) << "listing loses no result";
    // z1 and its three followers at 20 m each; z5 stands beside it and does not count.
    EXPECT_EQ(z1->getReferenz()->getRohrlaenge(), 80);

    // z2 gets the water after z1, 3 K cooler in heating and 3 K warmer in cooling: 35 - 3 and 16 +
    // 3.
    z1->heizFall.spreizung = z1->kuehlFall.spreizung = 3;
    EXPECT_EQ(z2->getVorlaufTemperatur(kHeating), 32);
    EXPECT_EQ(z2->getVorlaufTemperatur(kCooling), 19);
}

TEST_F(Connecting, NumbersFollowThePlaceInThePlant)
{
    // Takes the first connection, so that single is 01 in its room but 1.1-02 in the plant.
    addHeatedRoom("Bad", 2, 2, 200, manifold);
    CKreisZone* single = zone("single", manifold);
    CKreisZone* head = zone("head", manifold, KreisTyp::Randzone);
    CKreisZone* tail = zone("tail", head);
    CKreisZone* ring = zone("ring", manifold, KreisTyp::RingZuleitung);
    zone("first", ring);
    CKreisZone* second = zone("second", ring);
    auto* tichelmann = manifold->createChild<CTichelmann>();
    zone("branch", tichelmann);
    CKreisZone* branch = zone("branch", tichelmann);

    // The ring line takes two connections, 4+5, and its zones add their place on it. Head and tail
    // share connection 03 and differ only in the circuit number.
    const struct
    {
        const CKreisZone* zone;
        const char *inRoom, *circuit, *inPlant;
    } cases[] = {{single, "1/01", "01", "1.1-02"},
                 {head, "1/02", "02.1", "1.1-03"},
                 {head->partner.get(), "1/02", "02.1", "1.1-03"},
                 {tail, "1/03", "02.2", "1.1-03"},
                 {ring, "1/04", "03", "1.1-4+5"},
                 {second, "1/06", "03.2", "1.1-4+5-2"},
                 {branch, "1/08", "04", "1.1-06.02"},
                 {zone("loose", nullptr), "1/09", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.zone->getKreisNummer(), c.inRoom);
        EXPECT_EQ(c.zone->getKreisNummerAmVerteiler(true), c.circuit) << c.inRoom;
        EXPECT_EQ(c.zone->getAnschlussNummerText(true, true, true, true), c.inPlant) << c.inRoom;
    }
    EXPECT_EQ(second->getAnschlussNummerText(false, false, false, true), "-2");

    EXPECT_LT(single->getSortierSchluessel(), tail->getSortierSchluessel());
    EXPECT_LT(tail->getSortierSchluessel(), ring->getSortierSchluessel());
    // Attached anew, it goes behind the circuits made since.
    single->anbinden(manifold);
    EXPECT_GT(single->getSortierSchluessel(), branch->getSortierSchluessel());
}

TEST_F(Connecting, ACopiedRoomGetsCopiesOfItsCircuits)
{
    CKreisZone* a = zone("a", manifold);
    zone("b", a);
    CKreisEingang* connection = a->getKreisEingang();
    connection->anbindelaenge = 4;
    connection->versorgterRaumId = room->getId();
    // z feeds the connection from another room, so the copy of the first room has only a and b.
    addZone(addSurface(addRoom("Flur")), connection, {.kind = KreisTyp::Zuleitung})->setBezeichnung("z");

    const CProElement* copy = kopiereElement(room, wohnung());
    EXPECT_EQ(shape(strang()), "[[z*(a*(b))] [a*(b)]]");
    const CKreisEingang* copied = copy->findNextElement<CKreisZone>()->getKreisEingang();
    EXPECT_EQ(copied->anbindelaenge, 4);
    EXPECT_EQ(copied->versorgterRaumId, copy->getId());
}

TEST_F(Connecting, ACopiedStoreyGetsItsOwnManifoldsAndAMovedRoomFollows)
{
    CVerteilerElement* second = addManifold();
    manifold->zugeordneteEbeneId = second->zugeordneteEbeneId = geschoss()->getId();
    geschoss()->setBezeichnung("EG");
    zone("a", second);

    CProElement* storey = kopiereElement(geschoss(), geschoss()->getParent());
    EXPECT_EQ(shape(strang()), "[] [[a]] [] [[a]]");
    const auto* last = elementCast<CVerteilerElement>(strang()->getChild(3));
    EXPECT_EQ(last->zugeordneteEbeneId, storey->getId());
    EXPECT_EQ(last->getName(), "Verteiler (EG)");

    // a follows its room to the copied storey, onto the manifold that already holds the copied a.
    verschiebeElement(room, storey->getChild(0));
    EXPECT_EQ(shape(strang()), "[] [] [] [[a] [a]]");
}

TEST_F(Connecting, AReferenceMovedOntoAManifoldGetsAConnection)
{
    CKreisZone* b = zone("b", zone("a", manifold));
    // The move puts a connection in between, and a loses its partner with its last follower.
    EXPECT_TRUE(verschiebeElement(b->getReferenz(), manifold));
    EXPECT_EQ(shape(manifold), "[a] [b]");
}
