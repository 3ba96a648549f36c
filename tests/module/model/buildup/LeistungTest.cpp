/*
 * Checks the heat transfer coefficients that calcLeistung returns for a spacing, a covering
 * resistance and heating or cooling. The helper kH turns a spacing into the nearest raster and
 * asks for the first option of the case Gleichartig. Expected values are fixed numbers, a
 * catalogue row, resistances added up by hand, or the same system before a change. Many checks use
 * the reciprocal of the coefficient, because resistances simply add up there. One test runs
 * through the sample systems and also compares them after saving and loading.
 */
#include "module/model/buildup/AufbauTest.h"

#include "koravel/ProjektDatei.h"
#include "model/catalogue/FkhQds.h"
#include "module/support/DesignTest.h"

using namespace testing;

namespace {

struct AufbauLeistung : AufbauTest
{
    // The spacing is not interpolated: a value between two rasters gives the result of the nearer
    // one.
    static double kH(CBauteilElementFHK* system, double abstand, double belag, bool kuehlfall = false)
    {
        return system->calcLeistung(system->findRasterZuAbstand(abstand), belag, DaemmFall::Gleichartig, 0, kuehlfall);
    }

    // Builds one system for each combination of data set, building element, group, plate and pipe
    // that the catalogue lists. Null results stay in the list, so the caller has to check for
    // them.
    static std::vector<CBauteilElementFHK*> alleMusterSysteme()
    {
        std::vector<CBauteilElementFHK*> systeme;
        for (const CFkhQds& datensatz : getSystemDatensaetze())
            for (const int art : {BauteilArt::Boden, BauteilArt::Decke, BauteilArt::Wand})
                for (const KatalogTabelle& gruppe : fillSystemBaum(art, datensatz.tabelle))
                    for (const KatalogSatz& system : getSystemplattenListe(art, gruppe.tabelle, false))
                        for (const KatalogSatz& rohr : getSystemKomponentenListe(gruppe.tabelle, system.record))
                            systeme.push_back(createSystemBauteil(gruppe.tabelle, system.record, rohr.record, art));
        return systeme;
    }

    static void expectPlausibleLeistung(CBauteilElementFHK* system, bool kuehlfall)
    {
        // Holds, for each covering, the coefficient at the next narrower spacing. The start value
        // 20 serves as an upper limit for the first raster.
        std::vector<double> enger(kBelagStuetzstellen.size(), 20.0);
        // The comparison relies on rasters in ascending order of spacing and on coverings in
        // ascending order of resistance. A wider spacing or a thicker covering may then never
        // raise the coefficient.
        for (const CFBHRasterdaten& eintrag : system->raster) {
            double duenner = enger.front();
            for (std::size_t i = 0; i < enger.size(); ++i) {
                const double wert = kH(system, eintrag.verlegeabstand, kBelagStuetzstellen[i], kuehlfall);
                EXPECT_THAT(wert, AllOf(Gt(0.5), Le(duenner + 1e-9), Le(enger[i] + 1e-9))) << eintrag.verlegeabstand;
                duenner = enger[i] = wert;
            }
        }
    }
};

} // namespace

TEST_F(AufbauLeistung, ReferenceSystemHasTheValuesOfTheStandard)
{
    CBauteilElementFHK* system = referenceSystem();
    ASSERT_TRUE(system);
    const BelagKurve bei100 = {6.4735, 4.7615, 3.7656, 3.1142};
    const BelagKurve bei200 = {4.8521, 3.7723, 3.0856, 2.6105};
    for (std::size_t i = 0; i < kBelagStuetzstellen.size(); ++i) {
        EXPECT_NEAR(kH(system, 100, kBelagStuetzstellen[i]), bei100[i], 1e-4);
        EXPECT_NEAR(kH(system, 200, kBelagStuetzstellen[i]), bei200[i], 1e-4);
    }
    // Cooling counts as heating with 0.0613 more covering. The reciprocal rises from 0.15448 to
    // 0.32111 over 0.15, a slope of 1.1109, so 0.15448 + 1.1109 * 0.0613 = 0.22257, and its
    // reciprocal is 4.4929.
    EXPECT_NEAR(kH(system, 100, 0, true), 4.4929, 1e-4);
    EXPECT_EQ(system->calcLeistung(0, 0, DaemmFall::Gleichartig, 0, false, false), 0) << "only type E has a back side";
}

TEST_F(AufbauLeistung, EverySampleSystemIsPlausibleAndSurvivesSaving)
{
    const std::vector<CBauteilElementFHK*> systeme = alleMusterSysteme();
    ASSERT_THAT(systeme, AllOf(SizeIs(Gt(10)), Each(NotNull())));

    using Stand = std::tuple<CString, std::vector<CFBHRasterdaten>, int, double, double, bool>;
    // A snapshot of values without pointers, so that it can be compared after the reload has
    // replaced the elements.
    const auto standVon = [](const CBauteilElementFHK* system) {
        return Stand(system->getBezeichnung(), system->raster, system->daemmung.getAnzahl(DaemmFall::Keiner),
                     system->getDaemmOptionWert(DaemmFall::Erdreich, 0, true), system->aufbau.ueberdeckung.widerstand,
                     system->umgekehrt);
    };
    // Keyed by id, since the pointers in the list must not be used after the reload.
    std::map<int, Stand> vorher;
    for (CBauteilElementFHK* system : systeme) {
        SCOPED_TRACE(system->getName().toStdString());
        EXPECT_EQ(findBauteilByBezeichnung(system->getBezeichnung()), system) << "designations are unique";
        EXPECT_THAT(system->raster, Not(IsEmpty()));
        expectPlausibleLeistung(system, false);
        if (system->kuehlenErlaubt)
            expectPlausibleLeistung(system, true);
        vorher[system->getId()] = standVon(system);
    }

    const QByteArray datei = writeProjekt();
    saveAndReload();
    EXPECT_TRUE(writeProjekt() == datei) << "every record comes back as it was written";
    for (const auto& [id, stand] : vorher) {
        auto* system = findElementById<CBauteilElementFHK>(id);
        ASSERT_TRUE(system);
        EXPECT_TRUE(standVon(system) == stand) << system->getName().toStdString();
        // The first comparison covers the stored curves; this call calculates them anew from the
        // stored layers, and the result must be exactly equal.
        system->loadSystemDaten();
        EXPECT_TRUE(standVon(system) == stand) << "the stored layers give the same curves";
    }
    EXPECT_FALSE(user.saw("Fehler"));
}

TEST_F(AufbauLeistung, DrySystemTakesLamellaAndCoverFromItsLayers)
{
    CBauteilElementFHK* system = schichtSystem('B', R"("ESTRICH": ["@GIPS", "", 0.025, 0.32],
        "LEITLAMELLE": ["@ALU", "", 0.0005, 200, 0, 0, 0, 0.12], "ROHR": "@R16", "SYSTEMPLATTE": ["@EPS", "", 0.03, 0.04])");
    // The pipe is sunk by its full 16 mm below the screed, so the whole 25 mm count as cover, not
    // just the 9 mm left above a pipe lying inside it.
    EXPECT_DOUBLE_EQ(system->schichtaufbau->findEingebettet(SchichtArt::Rohr)->hoehenlage, -0.016);
    EXPECT_NEAR(system->aufbau.ueberdeckung.dicke, 0.025, 1e-12);
    EXPECT_NEAR(kH(system, 125, 0), 4.81741, 1e-5);
    EXPECT_NEAR(kH(system, 125, 0.15), 2.61484, 1e-5);
}

TEST_F(AufbauLeistung, ActivatedCeilingGivesOffHeatToBothSides)
{
    CBauteilElementFHK* system = schichtSystem('E', R"("ESTRICH": ["@ZEMENT", "", 0.05, 1.0], "BILD_G00": ["-", "ohne"],
        "DAEMMUNG": ["@EPS", "", 0.03, 0.04], "BETON": ["@BETON", "", 0.2, 2.0], "ROHR": ["@R20", "", 0, 0, 0.06])",
                                               BauteilArt::Decke, "R20");
    // R_w + R_r + R_x at 150 mm; 70 mm of concrete lie below the pipe's axis, 130 mm and the floor above it.
    const double rohr = 0.0280348;
    // The pipe starts 60 mm above the underside and its axis lies 10 mm higher, hence 70 mm of
    // concrete below it.
    const double unten = 0.07 / 2;
    // Concrete above the axis, then 0.03 / 0.04 for the insulation and 0.05 / 1.0 for the screed.
    const double oben = 0.13 / 2 + 0.75 + 0.05;
    // 0.0280 + 0.0350 + 0.1667 = 0.2297, which gives 4.353.
    EXPECT_NEAR(kH(system, 150, 0), 1 / (rohr + unten + 1 / 6.0), 1e-5);
    EXPECT_NEAR(kH(system, 150, 0.1, true), 1 / (rohr + unten + 0.1 + 1 / 10.8), 1e-5);
    // The last argument asks for the back side, here the floor above. It counts the layers over
    // the pipe and ends with its own surface value.
    EXPECT_NEAR(system->calcLeistung(1, 0, DaemmFall::Gleichartig, 0, true, false), 1 / (rohr + oben + 1 / 7.0), 1e-5);
    // Unlike in a wet screed, the cover is measured from the axis of the pipe and not from its
    // edge.
    EXPECT_NEAR(system->aufbau.ueberdeckung.dicke, 0.07, 1e-12);
    EXPECT_FALSE(system->umgekehrt);
}

TEST_F(AufbauLeistung, WallsAndCeilingsAddTheirConversionResistance)
{
    CBauteilElementFHK* boden = schichtSystem('A', kNassestrich);
    const double ohne = 1 / kH(boden, 150, 0);
    // The reciprocal grows linearly with the covering, so two points give the slope that turns an
    // extra covering resistance into a change of the result.
    const double steigung = (1 / kH(boden, 150, 0.15) - ohne) / 0.15;

    for (const auto& [art, heizen, kuehlen] :
         {std::tuple{BauteilArt::Decke, 0.0613, 0.0}, {BauteilArt::Wand, 0.0324, 0.0324}}) {
        // Uses the catalogue that schichtSystem installed above, so the floor has to be created
        // first.
        CBauteilElementFHK* system = erzeuge("SET", "R16", art);
        EXPECT_NEAR(1 / kH(system, 150, 0), ohne + steigung * heizen, 1e-9);
        EXPECT_NEAR(1 / kH(system, 150, 0, true), ohne + steigung * kuehlen, 1e-9);
    }
}

TEST_F(AufbauLeistung, StudsLowerTheConductivityOfTheCover)
{
    CBauteilElementFHK* system = schichtSystem('A', R"("ESTRICH": ["@ZEMENT", "", 0.06, 1.2],
        "ROHR": ["@R16", "", 0, 0, 0.004], "NOPPENPLATTE": ["@NOPPE", "", 0.01, 0.04, 0.02, 0.06])");
    // Of the 60 mm of screed, 16 mm of pipe and the 4 mm below it do not count.
    EXPECT_NEAR(system->aufbau.ueberdeckung.dicke, 0.04, 1e-12);
    // The conductivity is mixed from two thirds screed and one third studs: 0.8 + 0.02 = 0.82
    // instead of 1.2. The resistance rises from 0.033 to 0.049.
    EXPECT_NEAR(system->aufbau.ueberdeckung.widerstand, 0.04 / (1.2 * 2 / 3 + 0.06 / 3), 1e-12);
    // Behind the pipe lie 4 mm of screed and the plate with 0.01 / 0.04 = 0.25.
    EXPECT_NEAR(system->widerstandRueck[false], 0.004 / 1.2 + 0.25, 1e-12);
}

TEST_F(AufbauLeistung, CoveringLayerReplacesTheRoomsCoveringOnlyWhileItIsThere)
{
    CBauteilElementFHK* system =
        schichtSystem('A', QByteArray(R"("BODENBELAG": ["-", "", 0.015, 0.15], )") + kNassestrich);
    const double mitParkett = kH(system, 150, 0);
    const double gekuehlt = kH(system, 150, 0, true);
    EXPECT_TRUE(system->hatSchichtaufbau());
    EXPECT_DOUBLE_EQ(system->getSchichtSummenWert(), 0.1);
    // The covering layer has 0.015 / 0.15 = 0.1 of its own, so the covering passed in is ignored:
    // 0 and 0.15 give the same result.
    EXPECT_DOUBLE_EQ(kH(system, 150, 0.15), mitParkett);

    system->schichtaufbau->removeSchicht(system->schichtaufbau->findSchicht(SchichtArt::Belag));
    // The insulation is read again before the curves are calculated; until then the system still
    // holds the values of the removed layer.
    system->leseDaemmung();
    system->loadSystemDaten();
    // The object with the layers still exists, but hatSchichtaufbau no longer reports it without a
    // covering layer.
    EXPECT_FALSE(system->hatSchichtaufbau());
    EXPECT_GT(kH(system, 150, 0), 1.5 * mitParkett);
    EXPECT_NEAR(kH(system, 150, 0.1), mitParkett, 0.02 * mitParkett);
    EXPECT_NEAR(kH(system, 150, 0.1, true), gekuehlt, 0.02 * gekuehlt) << "a floor cools less than it heats";
}

TEST_F(AufbauLeistung, CatalogueCurveIsReadAndCoolingDerivedFromIt)
{
    CBauteilElementFHK* system =
        schichtSystem('D', kNassestrich, BauteilArt::Boden, "R16", R"("Leer": {})",
                      R"([[12.49, 7, 8.1, 0, "eng", 1e-11, 1.1, 6, 4.5, 3.6, 3, 90, 91, 92, 93, 160, 161, 162, 163]])");
    const CFBHRasterdaten& eintrag = system->getRasterDaten(0);
    // 12.49 cm are 124.9 mm and are cut to 124, not rounded to 125. The factor 1e-11 is as good as
    // zero and is replaced by 1.
    EXPECT_THAT(eintrag, FieldsAre("eng", 124, 7, 8.1, 1.0, 1.1, _, _, _));
    EXPECT_DOUBLE_EQ(eintrag.getGrenzkurve15K(0.1, false), 162);
    EXPECT_DOUBLE_EQ(system->calcLeistung(0, 0.05, 0, 0, false, true, true), 4.5);
    // The catalogue has no cooling curve. From 6 at no covering to 3 at 0.15 the reciprocal rises
    // by 1/6, exactly its start value, which shortens the conversion to this formula.
    EXPECT_NEAR(kH(system, 124, 0, true), 6 / (1 + 0.0613 / 0.15), 1e-9);
    EXPECT_THAT(system->kurveAusKatalog, ElementsAre(true, false));
}

TEST_F(AufbauLeistung, UnknownConductivityOrTypeStoresNoNaN)
{
    for (const char typ : {'A', 'B', 'D', 'E'}) {
        CBauteilElementFHK* system = schichtSystem(typ, R"("BETON": ["@ZEMENT", "", 0.06], "ROHR": "@R16")");
        for (const BelagKurve& kurve : system->getRasterDaten(0).kennlinie)
            EXPECT_THAT(kurve, Each(AllOf(Ge(0), Lt(20)))) << typ;
        EXPECT_THAT(system->widerstandRueck, Each(0.0)) << typ;
    }
}
