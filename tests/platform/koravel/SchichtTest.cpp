/*
 * Checks a tree of construction layers: which rows it lists, which edits it accepts, what
 * conductivity it yields and which layer lies under a point of its picture. The fixture builds a
 * floor of screed with an embedded pipe on insulation, and as gtest creates it anew for each test,
 * the tests change its layers freely. Lengths are in metres, so 0.06 stands for 60 mm.
 */
#include "koravel/Schicht.h"

#include "koravel/SchichtGrafik.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

SchichtWerte werte(int art, const CString& name, double dicke, double lambda = 0)
{
    SchichtWerte schicht;
    schicht.art = art;
    schicht.name = name;
    schicht.dicke = dicke;
    schicht.lambda = lambda;
    return schicht;
}

/// 60 mm of screed with a 20 mm pipe 10 mm above its underside, on 40 mm of insulation in case 2, option 1.
struct Schichten : testing::Test
{
    Schichten()
    {
        rohr.hoehenlage = 0.01;
        rohr.teilung = 0.1;
        rohr.versatz = 0.05;
        daemmung.daemmFall = 2;
        daemmung.daemmOption = 1;
    }

    // The order of these members matters: each reference is initialised by a call on a member
    // declared above it, the pipe by one on the screed.
    CHtSchicht aufbau;
    CHtSchicht& estrich = aufbau.addSchicht(werte(SchichtArt::Estrich, "Zement", 0.06, 1.2));
    CHtSchicht& rohr = estrich.addSchicht(werte(SchichtArt::Rohr, "Rohr", 0.02));
    CHtSchicht& daemmung = aufbau.addSchicht(werte(SchichtArt::Daemmung, "EPS", 0.04, 0.04));
};

} // namespace

TEST_F(Schichten, RowsFollowInsulationOptionAndOrder)
{
    // The insulation belongs to option 1, so option 0 leaves it out. With the last argument true
    // the outer layers come in reverse, yet the pipe still follows its screed.
    EXPECT_THAT(aufbau.getZeilen(2, 0), ElementsAre(&estrich, &rohr));
    EXPECT_THAT(aufbau.getZeilen(2, 1), ElementsAre(&estrich, &rohr, &daemmung));
    EXPECT_THAT(aufbau.getZeilen(2, 1, true), ElementsAre(&daemmung, &estrich, &rohr));
}

TEST_F(Schichten, ThicknessMustLeaveRoomForThePipe)
{
    // The pipe's underside lies at 0.01 and it is 0.02 thick, so 0.03 is the least thickness that
    // covers it.
    EXPECT_FALSE(estrich.setDicke(0.029));
    EXPECT_TRUE(estrich.setDicke(0.03));
    daemmung.dickeFest = true;
    EXPECT_FALSE(daemmung.setDicke(0.05));
    EXPECT_EQ(daemmung.dicke, 0.04);
}

TEST_F(Schichten, AlternativeTakesThePlaceAndKeepsThePipe)
{
    SchichtWerte anhydrit = werte(SchichtArt::Estrich, "Anhydrit", 0.04, 1.6);
    anhydrit.minDicke = 0.03;
    anhydrit.maxDicke = 0.05;
    estrich.alternativen = {anhydrit};

    // An unknown name yields null. For a known one the wanted 0.06 is cut to the maximum of 0.05,
    // and the former values take the alternative's slot, so the choice can be undone.
    EXPECT_EQ(estrich.waehleAlternative("Gips", 0, 0.06), nullptr);
    EXPECT_EQ(estrich.waehleAlternative("Anhydrit", 0, 0.06), &estrich);
    EXPECT_EQ(estrich.lambda, 1.6);
    EXPECT_EQ(estrich.dicke, 0.05) << "as near to the former thickness as its range allows";
    EXPECT_EQ(aufbau.findEingebettet(SchichtArt::Rohr), &rohr);
    EXPECT_EQ(estrich.alternativen.at(0).name, "Zement");
}

TEST_F(Schichten, ConductivityOfAirAndOfDividedLayers)
{
    CHtSchicht& luft = aufbau.addSchicht(werte(SchichtArt::Luft, "Luft", 0.05));
    luft.unterart = SchichtUnterart::LuftRuhend;
    // Still air has a thermal resistance that depends on the heat flow, so its conductivity is
    // thickness over resistance: 0.05 / 0.16 = 0.3125 upwards.
    EXPECT_DOUBLE_EQ(luft.getLambda(Waermestrom::Aufwaerts), 0.05 / 0.16);
    EXPECT_DOUBLE_EQ(luft.getLambda(Waermestrom::Abwaerts), 0.05 / 0.21);
    luft.unterart = SchichtUnterart::LuftSchwachBelueftet;
    EXPECT_DOUBLE_EQ(luft.getLambda(Waermestrom::Waagerecht), 0.05 / 0.09);

    daemmung.addSchicht(werte(SchichtArt::Allgemein, "Balken", 0.04, 0.13)).breite = 0.1;
    CHtSchicht& feld = daemmung.addSchicht(werte(SchichtArt::Allgemein, "Feld", 0.04));
    feld.breite = 0.4;
    feld.addSchicht(werte(SchichtArt::Allgemein, "Wolle", 0.02, 0.04));
    feld.addSchicht(werte(SchichtArt::Allgemein, "Schüttung", 0.02, 0.2));
    // Widths 0.1 and 0.4 give shares of 0.2 and 0.8. The field's two layers lie in series: 0.02 /
    // 0.04 + 0.02 / 0.2 = 0.6, hence 0.04 / 0.6 for the field.
    EXPECT_DOUBLE_EQ(daemmung.getLambda(Waermestrom::Aufwaerts), 0.2 * 0.13 + 0.8 * 0.04 / 0.6);
    EXPECT_EQ(estrich.getLambda(Waermestrom::Aufwaerts), 1.2) << "a pipe does not divide its layer";
}

TEST_F(Schichten, PictureIsToScaleInEveryOrientation)
{
    const QRectF bereich(0, 0, 400, 300);
    const auto schichtBei = [&](bool senkrecht, bool umgekehrt, QPointF punkt) {
        return findSchichtBei(erzeugeSchichtSprites(aufbau, bereich, {senkrecht, umgekehrt, 2, 2, 1}), punkt);
    };
    // 100 mm make a band of 200 pixels about the middle.
    EXPECT_EQ(schichtBei(false, false, {10, 49}), nullptr);
    EXPECT_EQ(schichtBei(false, false, {10, 169}), &estrich);
    EXPECT_EQ(schichtBei(false, false, {10, 171}), &daemmung);
    EXPECT_EQ(schichtBei(false, false, {300, 130}), &rohr);
    EXPECT_EQ(schichtBei(false, true, {10, 129}), &daemmung);
    EXPECT_EQ(schichtBei(false, true, {100, 170}), &rohr);
    EXPECT_EQ(schichtBei(true, false, {180, 100}), &rohr);
    EXPECT_EQ(schichtBei(true, false, {221, 10}), &daemmung);
}
