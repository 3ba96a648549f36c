/*
 * Hangs three circuits below one Tichelmann on a manifold and checks pipe sizes, pressure losses,
 * messages, storage and material list. The flow line passes the circuits in order and loses one
 * circuit's water at each, while the return line gains it, so the first flow section and the last
 * return section carry everything. Tests change fields of the circuits or the Tichelmann, run
 * calculate(), and read the results back from the same elements. The expected values are partly
 * recomputed here with the pressure loss functions and partly worked out by hand.
 */
#include "circuits/connections/Tichelmann.h"

#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/Wasser.h"
#include "koravel/ElementBefehle.h"
#include "koravel/StListeManager.h"
#include "module/support/DesignTest.h"
#include "module/support/MaterialList.h"
#include "ombrell/Katalog.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// Three equal circuits of about 115 kg/h at 35/30 °C, with sections of 4 m in the flow and 3 m in the return. At
/// 150 Pa/m the smallest pipe, 20 x 2, carries 270 kg/h, so the sections with all three flows need 26 x 3.
class TichelmannTest : public DesignTest
{
protected:
    TichelmannTest()
    {
        for (int index = 0; index < 3; ++index) {
            Raum* room = rooms.emplace_back(addRoom("Büro", 4, 2.9, 480));
            CKreisEingang* circuit = addZone(addSurface(room), tichelmann, {.spacing = 100})->getKreisEingang();
            // The fixed spread of 5 K ties the mass flow to the heat output, which keeps the three
            // circuits equal until a test changes one of them.
            circuit->heizFall.vorgegebeneSpreizung = 5;
            circuit->heizFall.spreizungFest = true;
            circuit->teilstreckeVL = 4;
            circuit->teilstreckeRL = 3;
            designRoom(room);
        }
    }

    CKreisEingang& circuit(int index) const { return *tichelmann->getAnbindungen().at(index); }

    /// The nominal widths of flow and return section of each circuit, as in "20/15 15/15".
    CString pipes() const
    {
        // Nominal 20 is the 26 x 3 pipe and 15 the 20 x 2. The usual "20/15 15/15 15/20" shows the
        // mirrored lines: the first circuit has the wide flow section, the last one the wide
        // return section. A section without a pipe appears as "-".
        QStringList widths;
        const auto width = [](const CFkhRohr* pipe) { return pipe ? CString::number(pipe->dn) : "-"; };
        for (const CKreisEingang* each : tichelmann->getAnbindungen())
            widths << width(each->rohrVL) + "/" + width(each->rohrRL);
        return widths.join(' ');
    }

    static CMatTable* pipeSystem(const CString& name)
    {
        return matRootTable("MUSTER\\Heizung.TichelmannSysteme.VERBUND.Rohr." + name);
    }

    // The manifold has to come before tichelmann, whose initialiser creates the element as a child
    // of it. Both exist by the time the constructor body adds circuits.
    CVerteilerElement* manifold = addManifold();
    CTichelmann* tichelmann = manifold->createChild<CTichelmann>();
    std::vector<Raum*> rooms;
};

TEST_F(TichelmannTest, SizesItsSectionsAndAddsUpTheWayThroughEachCircuit)
{
    circuit(0).boegenVL = 2;
    circuit(1).boegenVL = 1;
    circuit(1).boegenRL = 3;
    circuit(2).boegenRL = 1;
    EXPECT_EQ(calculate(), QStringList());
    EXPECT_EQ(pipes(), "20/15 15/15 15/20");

    const double m = circuit(0).heizFall.massenstrom;
    // The window of 100 to 130 kg/h keeps the expected widths valid: two flows are at most 260 and
    // fit the 270 of the smallest pipe, three are at least 300 and do not.
    ASSERT_NEAR(m, 115, 15);
    const auto loss = [&](int circuits, double diameter, double length, double zeta) {
        return berechneRohrDruckverlust2(length, circuits * m, 32.5, diameter, 0.007) +
               berechneEinzelwiderstand(zeta, diameter, circuits * m, 32.5);
    };
    // Each bend counts 0.5 and passing a tee another 0.5 in the flow. The first section has two
    // bends and no tee before it, 1.0; the second one bend and a tee, 1.0; the third only the tee,
    // 0.5.
    const double flow[] = {loss(3, 20, 4, 1), loss(2, 16, 4, 1), loss(1, 16, 4, 0.5)};
    // Passing a tee in the return counts 1.0, so three bends make 1.5 + 1.0 = 2.5 and one bend 0.5
    // + 1.0 = 1.5. The return line starts at the first circuit, without tee or bend.
    const double back[] = {loss(1, 16, 3, 0), loss(2, 16, 3, 2.5), loss(3, 20, 3, 1.5)};
    // Each way holds the flow sections up to the circuit, its branches, and the return sections
    // from there on. The middle circuit branches off a tee in both lines, 1.5 + 1.0 = 2.5; the
    // first does so only in the flow, the last only in the return.
    const double ways[] = {flow[0] + loss(1, 20, 0, 1.5) + back[0] + back[1] + back[2],
                           flow[0] + flow[1] + loss(1, 16, 0, 2.5) + back[1] + back[2],
                           flow[0] + flow[1] + flow[2] + loss(1, 16, 0, 1) + back[2]};
    for (int index = 0; index < 3; ++index) {
        const sAnschlussFallDaten& block = circuit(index).heizFall;
        EXPECT_NEAR(block.druckverlustSummeVL + block.druckverlustRestRL, ways[index], 1e-9) << index;
    }

    const sAnschlussFallDaten& total = tichelmann->heizFall;
    // The circuits themselves lose the same, so the longest way alone decides which one sets the
    // total.
    EXPECT_NEAR(total.druckverlustKreis, circuit(0).heizFall.druckverlustKreis + std::ranges::max(ways), 1e-9);
    EXPECT_NEAR(total.spreizung, 5, 1e-9);
    // Volume flow in m³/h over the kvs of 1.2, squared, gives bar, and the factor 1000 makes it
    // mbar. The tolerance leaves room for a result rounded to one decimal.
    EXPECT_NEAR(total.druckverlustArmatur, std::pow(3 * m / wasserDichte(32.5) / 1.2, 2) * 1000, 0.05);
    EXPECT_NEAR(tichelmann->gesamtKreislaenge, 3 * (116 + 7), 1e-9);
    // 348 m of 13 mm, 7 m of 20 mm and 14 m of 16 mm
    EXPECT_NEAR(tichelmann->wasserinhalt, 46.191 + 2.199 + 2.815, 0.001);
    EXPECT_NEAR(manifoldData(manifold).heizFall.massenstrom, 3 * m, 1e-9);
    EXPECT_EQ(tichelmann->heizFall.voreinstellungText, "6");
}

TEST_F(TichelmannTest, KeepsChosenPipesUnlessOneDimensionRunsThrough)
{
    calculate();
    // No pipe reaches 99, so the search returns the largest one, nominal 25. Only the flag set
    // next protects it: under the raised limit the other sections shrink to 15.
    circuit(1).rohrVL = tichelmann->findeRohrAbDimension(99);
    circuit(1).rohrVLGewaehlt = true;
    tichelmann->maxRWert = 1000;
    calculate();
    EXPECT_EQ(pipes(), "15/15 25/15 15/15");

    tichelmann->maxRWert = 0;
    // One dimension for the whole line overrides both the limit and the chosen pipe, and clears
    // the mark of the choice.
    tichelmann->durchgehendeDimension = true;
    tichelmann->durchgehendeDimensionId = matFindRecord("STANGE26");
    EXPECT_EQ(calculate(), QStringList());
    EXPECT_EQ(pipes(), "20/20 20/20 20/20");
    EXPECT_FALSE(circuit(1).rohrVLGewaehlt);
}

TEST_F(TichelmannTest, ReportsSectionsThatNoPipeSuitsAndCircuitsOutOfBalance)
{
    // Three flows of about 345 kg/h exceed even the largest pipe, two of about 230 do not. Hence
    // one message for each line, and the section still receives the largest pipe.
    tichelmann->maxGeschwindigkeit = 0.15; // 32 x 3 carries 285 kg/h
    EXPECT_EQ(calculate(), (QStringList{"Keine größere Rohrdimension im Vorlauf verfügbar.",
                                        "Keine größere Rohrdimension im Rücklauf verfügbar."}));
    EXPECT_EQ(circuit(0).rohrVL->dn, 25);

    tichelmann->maxGeschwindigkeit = 2;
    // Twice the spread needs less water for the same heat, so this circuit loses less pressure
    // than its neighbours and is the one reported.
    circuit(1).heizFall.vorgegebeneSpreizung = 10;
    ASSERT_EQ(calculate().size(), 1);
    EXPECT_THAT(checkMessages().front().toStdString(), HasSubstr("Der Tichelmannkreis ist nicht ausgeglichen."));
    EXPECT_EQ(projekt()->pruefliste.front().elementId, circuit(1).getId());
}

TEST_F(TichelmannTest, CoolingRunsThroughThePipesChosenForHeatingInTheFirstRun)
{
    for (Raum* room : rooms)
        switchOnCooling(room, 200);
    calculate();
    // A copy, not a reference, so that the second run can be compared with it. Had cooling been
    // worked out before heating chose the pipes, the two runs would differ.
    const sAnschlussFallDaten first = tichelmann->kuehlFall;
    EXPECT_GT(circuit(0).kuehlFall.druckverlustVL, 0);
    EXPECT_EQ(pipes(), "20/15 15/15 15/20");
    calculate();
    EXPECT_EQ(tichelmann->kuehlFall, first);

    projekt()->setModulAktiv(Modul::Kuehlen, false);
    calculate();
    EXPECT_EQ(manifoldData(manifold).kuehlFall, sVerteilerFallDaten{});
}

TEST_F(TichelmannTest, ACaseThatIsSwitchedOffDoesNotChooseThePipes)
{
    for (Raum* room : rooms) {
        switchOnCooling(room, 200);
        designRoom(room, kCooling);
    }
    // Makes sure that cooling was designed last; otherwise the widths below would prove nothing
    // about a case that is switched off.
    ASSERT_TRUE(tichelmann->istLetzterFallKuehlung());

    projekt()->setModulAktiv(Modul::Kuehlen, false);
    calculate();
    EXPECT_EQ(pipes(), "20/15 15/15 15/20");

    projekt()->setModulAktiv(Modul::Kuehlen, true);
    for (Raum* room : rooms)
        roomData(room).setActive(Modul::Kuehlen, false);
    calculate();
    EXPECT_EQ(pipes(), "20/15 15/15 15/20");
}

TEST_F(TichelmannTest, WithoutPipesOrFlowItReportsAndStaysFinite)
{
    tichelmann->ladeRohrdaten(matRootTable("MUSTER\\Heizung"));
    EXPECT_THAT(calculate(), Contains("Kein Rohr oder Dimension ausgewählt"));
    EXPECT_EQ(pipes(), "-/- -/- -/-");
    EXPECT_EQ(makeMaterialList("Tichelmann"), Quantities());

    for (Raum* room : rooms)
        roomData(room).setActive(Modul::Heizen, false);
    calculate();
    // The spread is a mean weighted by flow, so without any flow it would be 0 / 0. A NaN fails
    // this comparison.
    EXPECT_EQ(tichelmann->heizFall.spreizung, 0);
    EXPECT_EQ(manifoldData(manifold).heizFall, sVerteilerFallDaten{});
}

TEST_F(TichelmannTest, IsReadBackWithItsPipesRoomAndControl)
{
    tichelmann->maxRWert = 140;
    tichelmann->maxAbweichung = 7;
    tichelmann->versorgterRaumId = rooms[2]->getId();
    const CProElement* control = regelung()->getParent()->createChild(ElementTyp::Regelung);
    const int controlId = tichelmann->einzelraumRegelungId = control->getId();
    calculate();
    const sAnschlussFallDaten before = tichelmann->heizFall;

    saveAndReload(tichelmann, rooms[2]);
    // Checked before the next calculate(), so the widths must come from the stored data and not
    // from a new sizing.
    EXPECT_EQ(pipes(), "20/15 15/15 15/20");
    EXPECT_EQ(tichelmann->getVersorgterRaum(), rooms[2]);
    EXPECT_EQ(tichelmann->einzelraumRegelungId, controlId);
    EXPECT_EQ(tichelmann->rohrSystem, pipeSystem("STANGE"));
    EXPECT_EQ(tichelmann->maxRWert, 140);
    EXPECT_EQ(tichelmann->maxAbweichung, 7);
    calculate();
    EXPECT_EQ(tichelmann->heizFall, before);
}

TEST_F(TichelmannTest, NoSectionKeepsAPipeOfAListThatIsGone)
{
    calculate();
    CKreisEingang* moved = &circuit(2);
    ASSERT_TRUE(verschiebeElement(moved, manifold));
    EXPECT_EQ(moved->rohrVL, nullptr);

    // Loading another system drops the pipes of the two remaining circuits and the Tichelmann's
    // own pipe, and the through dimension moves to a record of the new system.
    tichelmann->ladeRohrdaten(pipeSystem("GEDAEMMT"));
    EXPECT_EQ(pipes(), "-/- -/-");
    EXPECT_EQ(tichelmann->rohrVL, nullptr);
    EXPECT_EQ(tichelmann->durchgehendeDimensionId, matFindRecord("GEDAEMMT20"));
}

TEST_F(TichelmannTest, ListsPipesAndFittings)
{
    circuit(0).boegenVL = 1;
    circuit(2).boegenVL = 2;
    calculate();
    // Each line has a tee for every circuit except the one at its end, which makes four. The two
    // 26 x 3 sections, 4 m and 3 m, give the 7 m; the other four give 14 m.
    EXPECT_EQ(makeMaterialList("Tichelmann"),
              (Quantities{{"STANGE20", 14},
                          {"STANGE26", 7},
                          {"T26x17x20", 2},
                          {"T20x17x20", 2},
                          {"BOGEN26x26", 1},
                          {"BOGEN20x17", 1}, // the end of the flow line
                          {"BOGEN20x20", 1},
                          {"KUPPLUNG20x17", 1}, // the start of the return line, which has no bend
                          {"UEBERGANG26", 2}}));

    // No calculate() follows, since it would size these sections again. The tee after the 32 pipe
    // is found only with a 26 outlet, hence the reducer to 20. Next to the section without a pipe,
    // the tee and both bends appear under general names.
    circuit(0).rohrVL = tichelmann->findeRohrAbDimension(25);
    circuit(2).rohrVL = nullptr;
    Quantities list = makeMaterialList("Tichelmann");
    EXPECT_EQ(list["T32x17x26"], 1);
    EXPECT_EQ(list["REDUZIERUNG26x20"], 1);
    EXPECT_EQ(list["T-Stück"], 1);
    EXPECT_EQ(list["Bogen 90°"], 2);

    referenceSystem()->rohrReferenz = 0;
    EXPECT_EQ(makeMaterialList("Tichelmann")["T-Stück 32.0x17.0x20.0"], 1);
}

TEST_F(TichelmannTest, IsListedBelowAManifoldStrandOrMixerAndBookedToNoLocation)
{
    manifold->zugeordneteEbeneId = geschoss()->getId();
    calculate();
    const Quantities belowManifold = makeMaterialList("Tichelmann");
    // Guards the comparisons below, which two empty lists would pass as well.
    ASSERT_EQ(belowManifold.at("STANGE20"), 14);

    CProElement* mixer = strang()->createChild(ElementTyp::Mischer);
    ASSERT_NE(mixer, nullptr);
    // The cast gives the braced list a single element type, without which the loop does not
    // compile.
    for (CProElement* parent : {static_cast<CProElement*>(manifold), strang(), mixer}) {
        ASSERT_TRUE(parent->insertChild(tichelmann));
        EXPECT_EQ(makeMaterialList("Tichelmann"), belowManifold) << parent->getTyp();
        EXPECT_EQ(listedMaterial("Tichelmann", geschoss()->getId()), Quantities()) << parent->getTyp();
    }
}

/// Three circuits of different flows, worked through by hand with the Colebrook-White friction factor solved to
/// convergence. The friction factor of the design is solved more coarsely, so losses agree to within 1 %.
TEST_F(TichelmannTest, MatchesSectionsAndBalanceWorkedOutByHand)
{
    circuit(0).heizFall.vorgegebeneSpreizung = 4;
    circuit(2).heizFall.vorgegebeneSpreizung = 8;
    circuit(0).boegenVL = 2;
    circuit(1).boegenVL = 1;
    circuit(1).boegenRL = 3;
    circuit(2).boegenRL = 1;
    const QStringList messages = calculate();

    // The circuits' own design gives these flows in kg/h and losses in mbar.
    const double flows[] = {147.329, 112.697, 59.956};
    const double circuitLosses[] = {160.556, 101.641, 21.833};
    for (int index = 0; index < 3; ++index) {
        // The hand calculation starts from these figures, so a deviation here stops the test
        // before the section values mislead.
        ASSERT_NEAR(circuit(index).heizFall.massenstrom, flows[index], 0.001) << index;
        ASSERT_NEAR(circuit(index).heizFall.druckverlustKreis, circuitLosses[index], 0.001) << index;
    }

    // At 150 Pa/m: 320 kg/h need 26 x 3 (R 68 Pa/m; 20 x 2 would give 199), 260 kg/h still pass 20 x 2 (R 138).
    EXPECT_EQ(pipes(), "20/15 15/15 15/20");
    struct Section
    {
        double flowIn, flowOut; // kg/h in the flow and in the return section
        double lossIn, lossOut; // mbar, with their bends and passages
        // For the second circuit: 3.1313 + 2.9980 for the sections and 0.3047 for its branch make
        // 6.4340. Its return holds 5.7526 + 2.6686 = 8.4212.
        double sumIn;           // mbar, flow line up to the circuit, with its branch
        double restOut;         // mbar, return line from the circuit on
    };
    // Zeta of flow sections 1.0, 1.0, 0.5; of return sections 0, 2.5, 1.5; of the branches 1.5, 2.5, 1.0.
    const Section expected[] = {{319.982, 147.329, 3.1313, 1.5451, 3.2593, 9.9663},
                                {172.653, 260.026, 2.9980, 5.7526, 6.4340, 8.4212},
                                {59.956, 319.982, 0.3453, 2.6686, 6.5091, 2.6686}};
    for (int index = 0; index < 3; ++index) {
        const sAnschlussFallDaten& block = circuit(index).heizFall;
        const Section& hand = expected[index];
        EXPECT_NEAR(block.massenstromVL, hand.flowIn, 0.001) << index;
        EXPECT_NEAR(block.massenstromRL, hand.flowOut, 0.001) << index;
        EXPECT_NEAR(block.druckverlustVL, hand.lossIn, hand.lossIn * 0.01) << index;
        EXPECT_NEAR(block.druckverlustRL, hand.lossOut, hand.lossOut * 0.01) << index;
        EXPECT_NEAR(block.druckverlustSummeVL, hand.sumIn, hand.sumIn * 0.01) << index;
        EXPECT_NEAR(block.druckverlustRestRL, hand.restOut, hand.restOut * 0.01) << index;
    }

    // Ways of 173.78, 116.50 and 31.01 mbar: the second and third are 33.0 % and 82.2 % below the first.
    const sAnschlussFallDaten& total = tichelmann->heizFall;
    // The first circuit decides: 160.556 of its own, 3.2593 in the flow line and 9.9663 in the
    // return line.
    EXPECT_NEAR(total.druckverlustKreis, 173.781, 0.2);
    EXPECT_NEAR(total.massenstrom, 319.982, 0.001);
    // Weighted by flow: (147.329 · 4 + 112.697 · 5 + 59.956 · 8) / 319.982 = 5.1017. The plain
    // mean would be 5.67.
    EXPECT_NEAR(total.spreizung, 5.1017, 0.0001);
    EXPECT_NEAR(total.geschwindigkeit, 0.2845, 0.0001);
    EXPECT_EQ(total.druckverlustArmatur, 71.9); // 321.70 l/h through kvs 1.2
    EXPECT_NEAR(tichelmann->wasserinhalt, 3 * 15.397 + 5.014, 0.001);
    EXPECT_NEAR(tichelmann->gesamtKreislaenge, 3 * 116 + 21, 1e-9);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("bei 33.0%"));
    const std::vector<CPruefMeldung>& list = projekt()->pruefliste;
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].elementId, circuit(1).getId());
    EXPECT_EQ(list[1].elementId, circuit(2).getId());
}

} // namespace
