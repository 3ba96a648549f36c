/*
 * Checks what a manifold sums up from its circuits and radiators, how it presets their valves and
 * which cabinet set it works with. Many tests write results into the connections by hand and then
 * run a single phase, so the expected settings can be worked out on paper. The set decides how a
 * valve is treated: by a table of kv values, as a flow regulator or not at all. The last test does
 * the summing for a mixer.
 */
#include "koravel/elements/HeizkoerperElement.h"
#include "koravel/elements/MischerElement.h"
#include "koravel/elements/StrangElement.h"
#include "model/ElexFKHKessel.h"
#include "model/ElexFKHStrang.h"
#include "model/ElexMischer.h"
#include "module/support/DesignTest.h"
#include "ombrell/Katalog.h"
#include "support/TestKatalog.h"

namespace {

class VerteilerTest : public DesignTest
{
protected:
    /// A connection with results as a design might leave them. Its water has 1 kg/l, to a part in a million.
    static CKreisEingang* addResult(CProElement* target, double massFlow, double circuitLoss, double openValve = 0)
    {
        // At 1 kg/l the mass flow in kg/h converts directly: 60 kg/h is 1.0 l/min for the setting
        // and 0.06 m³/h for the kv value.
        auto* connection = target->createChild<CKreisEingang>();
        connection->heizFall.massenstrom = massFlow;
        connection->heizFall.vorlaufTemperatur = 7.493;
        connection->heizFall.druckverlustKreis = circuitLoss;
        connection->heizFall.druckverlustArmatur = openValve;
        return connection;
    }

    // Runs the checking phase alone, started at the root of the plant so that it reaches the
    // manifolds of the strand together. The list is cleared first, as messages of an earlier run
    // would otherwise show up in the next comparison.
    static void preset()
    {
        projekt()->pruefliste.clear();
        projekt()->getAnlagenWurzel()->getElex(CElexFKHKessel::kStorageKey)->calculate(Phase::Pruefen);
    }

    CElexVerteiler& data() const { return manifoldData(manifold); }

    CVerteilerElement* manifold = addManifold(40, 16);
};

TEST_F(VerteilerTest, SumsItsCircuitsAndRadiators)
{
    CKreisEingang* circuit = addResult(manifold, 100, 0);
    circuit->heizFall.leistung = 500;
    circuit->heizFall.leistungNachUnten = 80;
    circuit->heizFall.spreizung = 5;
    circuit->kuehlFall.massenstrom = 70;
    circuit->kuehlFall.spreizung = 3;
    circuit->gesamtKreislaenge = 90;
    circuit->wasserinhalt = 12;
    auto* radiators = manifold->createChild<CHeizkoerperElement>();
    radiators->anzahl = 2;
    radiators->leistung = 300;
    radiators->massenstrom = 25;
    radiators->ruecklauftemperatur = 29;
    radiators->anbindelaenge = 8;
    radiators->wasserinhalt = 4;

    // The radiators count twice: 500 + 2 × 300 = 1100, with the 80 downwards 1180, and 100 + 2 ×
    // 25 = 150 for the flow. The spread is weighted by flow, the radiators having 40 - 29 = 11:
    // (100 × 5 + 50 × 11) / 150 = 7. In cooling only the circuit counts.
    data().calculate(Phase::Summieren);
    EXPECT_EQ(data().heizFall, (sVerteilerFallDaten{1180, 1100, 150, 0, 7}));
    EXPECT_EQ(data().kuehlFall, (sVerteilerFallDaten{0, 0, 70, 0, 3}));
    EXPECT_EQ(data().rohrlaenge, 106);
    EXPECT_EQ(manifold->getWert(WertId::Wasserinhalt), 20);
}

TEST_F(VerteilerTest, PresetsEachValveForTheWorstCircuitOfManifoldOrStrand)
{
    chooseCabinetSet(manifold, "UNTERPUTZ");
    // The circuit with the highest loss sets the measure and stays fully open at 6. The throttled
    // one has to make up 100 - 60 = 40 mbar in its valve, which is the 0.04 bar under the root.
    // The open valve of the worst circuit adds 10, hence a pressure difference of 110.
    CKreisEingang* worst = addResult(manifold, 120, 100);
    CKreisEingang* throttled = addResult(manifold, 60, 60); // kv = 0.06 / √0.04 = 0.3
    CKreisEingang* idle = addResult(manifold, 0, 20);
    // This is the only circuit with a cooling flow, so nothing throttles it there. Its combined
    // setting follows cooling, with 90 / 60 = 1.5 l/min.
    throttled->kuehlFall.massenstrom = 90;
    throttled->kuehlFall.vorlaufTemperatur = 16;
    preset();

    EXPECT_EQ(worst->heizFall.voreinstellungText, "6");
    EXPECT_DOUBLE_EQ(worst->heizFall.druckverlustVentil, 10);
    EXPECT_EQ(throttled->heizFall.voreinstellungText, "2,5");
    EXPECT_DOUBLE_EQ(throttled->heizFall.druckverlustVentil, 40);
    EXPECT_EQ(throttled->heizFall.durchflussText, "1.0");
    EXPECT_EQ(throttled->voreinstellungText + " " + throttled->durchflussText, "6 1.5") << "cooling needs more";
    EXPECT_EQ(worst->voreinstellungText + " " + worst->durchflussText, "6 2.0");
    EXPECT_EQ(idle->voreinstellungText + idle->durchflussText, "");
    EXPECT_DOUBLE_EQ(data().heizFall.druckdifferenz, 110);

    // The worse circuit sits at another manifold and has no effect while each manifold is balanced
    // by itself. Balanced over the strand, the valve has to make up 300 + 10 - 60 = 250 mbar.
    addResult(addManifold(), 100, 300, 10);
    preset();
    EXPECT_EQ(throttled->heizFall.voreinstellungText, "2,5");
    CElexFKHStrang::von(strang())->abgleichProVerteiler = false;
    preset();
    EXPECT_EQ(throttled->heizFall.voreinstellungText, "1,5"); // kv = 0.06 / √0.25 = 0.12
    EXPECT_DOUBLE_EQ(data().heizFall.druckdifferenz, 310);

    chooseCabinetSet(manifold, "PUMPE");
    preset();
    EXPECT_EQ(throttled->voreinstellungText + throttled->heizFall.durchflussText, "");
    EXPECT_EQ(data().heizFall.druckdifferenz, 0);
}

TEST_F(VerteilerTest, SetsRegulatorsWithinTheirRange)
{
    // The flow meter shows kg/h / 60 even outside its range and only adds a warning. The automatic
    // regulator is set in steps of 10 and stops at 300. Its loss follows the actual flow and not
    // the rounded setting: 124.9 and 125.1 get different settings, but their losses differ by just
    // 0.04. The 5 added is the open valve's loss from addResult().
    const struct
    {
        const char* set;
        double flow;
        const char* setting;
        double valveLoss;
        const char* warning;
    } cases[] = {
        {"DURCHFLUSS", 90, "1.5", 5, ""},
        {"DURCHFLUSS", 24, "0.4", 5, "Einstellwert für Ventil liegt unterhalb des Messbereichs (min.: 0.5 l/min)."},
        {"DURCHFLUSS", 330, "5.5", 5, "Einstellwert für Ventil liegt oberhalb des Messbereichs (max.: 5.0 l/min)."},
        {"AUTOMATIK", 124.9, "120", 159.98 + 5, ""},
        {"AUTOMATIK", 125.1, "130", 160.02 + 5, ""},
        {"AUTOMATIK", 340, "300", 210 + 5,
         "Theoretischer Einstellwert des Reglers (340 l/h) liegt oberhalb des Regelbereichs (max.: 300 l/h)."},
    };
    sAnschlussFallDaten& block = addResult(manifold, 0, 50, 5)->heizFall;
    for (const auto& [set, flow, setting, valveLoss, warning] : cases) {
        chooseCabinetSet(manifold, set);
        block.massenstrom = flow;
        preset();
        EXPECT_EQ(block.durchflussText, setting);
        EXPECT_NEAR(block.druckverlustVentil, valveLoss, 0.001) << set << ' ' << flow;
        EXPECT_EQ(checkMessages().join(' '), warning);
    }

    // Without any settings the loss of the open valve is what remains.
    data().kvTabelle.einstellungen.clear();
    preset();
    EXPECT_EQ(block.druckverlustVentil, 5);
}

TEST_F(VerteilerTest, PresetsARingForHalfItsFlow)
{
    chooseCabinetSet(manifold, "DURCHFLUSS");
    CKreisZone* ring = addZone(addSurface(addRoom("Flur")), manifold, {.kind = KreisTyp::RingZuleitung, .area = 1});
    sAnschlussFallDaten& block = ring->getKreisEingang()->heizFall;
    // Half of 240 kg/h is 120, which reads as 2.0 l/min.
    block.massenstrom = 240;
    preset();
    EXPECT_EQ(block.durchflussText, "2.0");
}

TEST_F(VerteilerTest, TakesItsCabinetSetFromTheSystemAndChecksItsOutlets)
{
    referenceSystem();
    EXPECT_EQ(data().getMaterial(false).m_quellSatz, nullptr);
    EXPECT_EQ(matGetLinkKey(data().getMaterial(true).m_quellSatz), "UNTERPUTZ");

    chooseCabinetSet(manifold, "FEIN");
    manifold->createChild<CHeizkoerperElement>();
    matListExpand(data().material, 1);
    data().ladeKvTabelle();
    EXPECT_EQ(data().kvTabelle.kvs, 0.8) << "the module's own table overrules the set's";
    EXPECT_EQ(matGetLinkKey(data().getMaterial(true).m_quellSatz), "FEIN");

    chooseCabinetSet(manifold, "PUMPE");
    // Together with the radiator added above this makes 9 outlets. The excess is reported, yet the
    // pump modules are still listed for all 9.
    manifold->createChild<CHeizkoerperElement>()->anzahl = 8;
    EXPECT_EQ(calculate(),
              QStringList{"Die maximale Anzahl von 8 Anschlüssen am Verteiler ist mit 9 Anschlüssen überschritten"});
    EXPECT_EQ(data().material.find(matFindRecord("MODULPUMPE"))->menge, 9);
}

TEST_F(VerteilerTest, SumsAndChecksItsOutletsOnlyWhileACaseIsOn)
{
    chooseCabinetSet(manifold, "PUMPE");
    auto* radiators = manifold->createChild<CHeizkoerperElement>();
    radiators->anzahl = 9;
    radiators->leistung = 300;
    radiators->massenstrom = 25;
    ASSERT_FALSE(projekt()->isModulAktiv(Modul::Kuehlen));

    projekt()->setModulAktiv(Modul::Heizen, false);
    EXPECT_EQ(calculate(), QStringList{});
    EXPECT_EQ(data().heizFall, sVerteilerFallDaten{});

    // With cooling as the only active case the heating sums are filled as well, so one active case
    // is enough for both the sums and the check.
    projekt()->setModulAktiv(Modul::Kuehlen, true);
    EXPECT_EQ(calculate(),
              QStringList{"Die maximale Anzahl von 8 Anschlüssen am Verteiler ist mit 9 Anschlüssen überschritten"});
    EXPECT_EQ(data().heizFall.leistungGesamt, 9 * 300);
    EXPECT_EQ(data().heizFall.massenstrom, 9 * 25);
}

TEST_F(VerteilerTest, ReportsAValveTableThatTheCatalogueLacks)
{
    // T names no valve table and still gets one with a single setting, as ANDERE has beside its
    // kvs. S names FEHLT, which does not exist. T is loaded first so that the empty table at the
    // end proves that the failed search discards the earlier settings.
    const TestKatalog catalogue(R"("HKV_KVTabelle": {"saetze": {"ANDERE": [["kvs", 1], ["1", 0.5]]}},
        "VerteilerSchrankSets": {"tabellen": {"S": {"eintrag": ["Satz", 0, "@FEHLT"]}, "T": {"eintrag": ["Satz"]}}})");
    data().material.m_quellSatz = catalogue["VerteilerSchrankSets.T"];
    data().ladeKvTabelle();
    EXPECT_EQ(data().kvTabelle.einstellungen.size(), 1);

    data().material.m_quellSatz = catalogue["VerteilerSchrankSets.S"];
    data().ladeKvTabelle();
    EXPECT_TRUE(user.saw("Kann KV-Wert Tabelle in QDS nicht finden!"));
    EXPECT_TRUE(data().kvTabelle.einstellungen.empty());
}

TEST_F(VerteilerTest, IsReadBackAndDistrustsTheStoredNumberOfSettings)
{
    saveAndReload(manifold);
    EXPECT_FALSE(data().kvTabelle.geladen);

    chooseCabinetSet(manifold, "AUTOMATIK");
    CElexFKHStrang::von(strang())->abgleichProVerteiler = false;
    saveAndReload(manifold);
    EXPECT_EQ(data().ventilModus, VentilModus::Durchflussregler);
    EXPECT_EQ(data().kvTabelle.obereGrenze, 300);
    EXPECT_EQ(data().kvTabelle.einstellungen.size(), 7);
    EXPECT_FALSE(CElexFKHStrang::von(strang())->abgleichProVerteiler);

    // The attribute announces 2e9 settings but carries one pair. Reading must go by the values
    // present and not by the announced number.
    EXPECT_TRUE(data().readAttribute({"KvTab", {1.0, 0.0, 0.0, 2e9, 0.5, CString("1")}}));
    EXPECT_EQ(data().kvTabelle.einstellungen.size(), 1);
}

TEST_F(VerteilerTest, TakesOverCabinetSetAndFlowTemperatureOfTheOlderFormat)
{
    CMatArtikelListe articles = referenceSystem()->getVerteilerSchrankSets();
    manifold->unclaimed.write("Mat")(articles);
    dynamic_cast<CStrangElement*>(strang())->alteVorlaufTemperatur.assign("47,5");
    // Takes the articles from the manifold's unclaimed data, which must be empty afterwards, and
    // the flow temperature from the strand, where 47,5 replaces the fixture's 40.
    data().uebernehmeAltenArtikel();
    EXPECT_EQ(data().material, articles);
    EXPECT_TRUE(manifold->unclaimed.attribute.empty());
    EXPECT_EQ(manifold->getVorlaufTemperaturHeizen(), 47.5);
}

TEST_F(VerteilerTest, MixerCountsWholeRadiatorsAndSumsItsConnections)
{
    auto* mixer = strang()->createChild<CMischerElement>();
    mixer->setVorlaufTemperatur(35, kHeating);
    // Each 2.7 is cut to 2 before adding, which gives 4; adding first would give 5.4. With the one
    // connection the mixer has 5 circuits.
    for (int index = 0; index < 2; ++index)
        mixer->createChild<CHeizkoerperElement>()->anzahl = 2.7;
    CKreisEingang* connection = addHeatedRoom().connection;
    mixer->insertChild(connection);
    calculate();

    const CElexMischer& totals = *CElexMischer::von(mixer);
    EXPECT_EQ(totals.anzahlHeizkoerper, 4);
    EXPECT_EQ(totals.anzahlKreise, 5);
    EXPECT_EQ(totals.flaeche, 12);
    EXPECT_NEAR(totals.leistungInnen[kHeating], 480, 2);
    EXPECT_EQ(totals.leistungGesamt[kHeating], connection->heizFall.leistung + connection->heizFall.leistungNachUnten);
}

} // namespace
