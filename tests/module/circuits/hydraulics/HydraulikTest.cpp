/*
 * Compares the hydraulic and heat flow functions with values worked out by hand. The functions are
 * called directly with plain numbers, without a project or a design run, so a failure points at
 * the formula itself. Besides the regular values, the tests pin what comes back when data are
 * missing or out of range: zero, the unchanged input or at least a finite number.
 */
#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/ModulDruckverlust.h"
#include "circuits/hydraulics/Pumpe.h"
#include "circuits/hydraulics/Stuetzpunkte.h"
#include "circuits/hydraulics/Waermeabgabe.h"
#include "circuits/hydraulics/Wasser.h"
#include "koravel/elements/RaumBauteil.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Water, PropertiesFollowTheFits)
{
    EXPECT_NEAR(wasserDichte(10), 999.673, 1e-9);
    EXPECT_NEAR(wasserDichte(35), 993.868, 1e-9);
    EXPECT_NEAR(wasserViskositaet(35), 0.73797e-6, 1e-11);
    // A flow temperature of 40 °C with a spread of 10 K has a mean of 35 °C, whose density of
    // 0.993868 kg/l turns 100 kg/h into about 100.6 l/h.
    EXPECT_NEAR(berechneVolumenstromMittel(100, 40, 10), 100 / 0.993868, 1e-9);
}

TEST(PipeLoss, TurbulentFlowFollowsColebrookWhite)
{
    double velocity = 0, gradient = 0, reynolds = 0;
    // Loss and gradient show the same number because the pipe is 100 m long: 206.78 Pa/m over 100
    // m are 20678 Pa, or 206.78 mbar.
    EXPECT_NEAR(berechneRohrDruckverlust2(100, 150, 35, 12, 0.007, &velocity, &gradient, &reynolds), 206.78, 0.005);
    EXPECT_NEAR(reynolds, 6027.7, 0.05);
    EXPECT_NEAR(velocity, 0.37069, 1e-5);
    EXPECT_NEAR(gradient, 206.78, 0.005);

    // ζ ρ w² / 2 = 3 · 993.868 · 0.37069² / 2 = 204.85 Pa
    EXPECT_NEAR(berechneRohrDruckverlust(150, 12, 0.007, 35, 100, velocity, gradient, reynolds, 3), 208.83, 0.01);
    // A negative ζ adds nothing instead of lowering the loss, so the pipe friction of 206.78 mbar
    // remains.
    EXPECT_NEAR(berechneRohrDruckverlust(150, 12, 0.007, 35, 100, velocity, gradient, reynolds, -3), 206.78, 0.005);
}

// At a fifth of the mass flow above, the Reynolds number falls to about 1206, well inside the
// laminar range, where the roughness has no influence.
TEST(PipeLoss, LaminarFlowFollowsHagenPoiseuille)
{
    // 128 ν m L / (π d⁴) with 30 kg/h
    EXPECT_NEAR(berechneRohrDruckverlust2(100, 30, 35, 12, 0.007), 12.083, 0.001);
}

TEST(PipeLoss, MissingDataGiveNoLossAndAnyTemperatureAFiniteOne)
{
    // The outputs start at 1 so that the zeros expected below must have been written by the
    // function.
    double velocity = 1, gradient = 1, reynolds = 1;
    // With no roughness the pipe friction is left out, but the single resistance still counts with
    // its 204.85 Pa.
    EXPECT_NEAR(berechneRohrDruckverlust(150, 12, 0, 35, 100, velocity, gradient, reynolds, 3), 2.0485, 1e-3);
    EXPECT_EQ(reynolds, 0);
    // Without a diameter there is no velocity either, so even the part from ζ = 3 disappears.
    EXPECT_EQ(berechneRohrDruckverlust(150, 0, 0.007, 35, 100, velocity, gradient, reynolds, 3), 0);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(berechneRohrDruckverlust2(100, 0, 35, 12, 0.007), 0);

    // These temperatures reach or exceed the ends of the liquid range, where a fit used as it
    // stands could turn density or viscosity zero or negative.
    for (const double temperature : {0.0, -5.0, 600.0}) {
        const double loss = berechneRohrDruckverlust2(100, 150, temperature, 12, 0.007);
        EXPECT_TRUE(std::isfinite(loss) && loss > 0) << temperature;
    }
}

TEST(ModuleLoss, EachModelUsesItsValues)
{
    const auto loss = [](int model, std::array<double, 4> values, bool behindRegister = false) {
        // 99.3868 kg/h are 100 l/h
        return berechneModulDruckverlust({model, values, 99.3868, 35, 2000, 2, 8, behindRegister});
    };
    // (100 / 500)² = 0.04 bar, which is 40 mbar.
    EXPECT_NEAR(loss(DruckverlustModell::KvWert, {500}), 40, 1e-6);
    // 100 l/h through 0.05 l/m of pipe content flow at 0.5556 m/s, and 20 · 993.868 · 0.5556² / 2
    // = 3067.5 Pa.
    EXPECT_NEAR(loss(DruckverlustModell::ZetaWert, {20, 0.05}), 30.675, 1e-3);
    EXPECT_NEAR(loss(DruckverlustModell::Linear, {0.4, 1}), 12, 1e-6);
    // At 100 l/h the four terms give 0.1 + 0.2 + 0.3 + 0.4 = 1, and the result is ten times that,
    // as from kPa to mbar.
    EXPECT_NEAR(loss(DruckverlustModell::Polynom, {1e-3, 2e-5, 3e-7, 4e-9}), 10, 1e-6);
    EXPECT_NEAR(loss(DruckverlustModell::Register, {160, 2.9}), 1.6474, 1e-3);
    EXPECT_NEAR(loss(DruckverlustModell::Register, {160, 2.9}, true), 1.6474 + 5.1729 + 2.0642, 1e-3);
    // With all values zero, several formulas could end up dividing by zero; each model must still
    // return a finite number.
    for (int model = 1; model <= 6; ++model)
        EXPECT_TRUE(std::isfinite(loss(model, {}))) << model;
}

TEST(Pump, TheDesignSpeedGivesTheRequiredHead)
{
    // At 0.2 m³/h the non-return valve takes 0.46894 m.
    EXPECT_NEAR(berechneRueckflussverhindererVerlust(200), 46.894, 1e-3);
    // The speed is fed back into the pump curve, so the two functions must be inverse to each
    // other. The 80 mbar count as 0.8 m, to which the extra 0.1 m and the valve are added.
    EXPECT_NEAR(berechnePumpenFoerderhoehe(berechnePumpenDrehzahl(200, 80, 0.1), 200), 0.8 + 0.1 + 0.46894, 1e-5);
    EXPECT_NEAR(berechnePumpenFoerderhoehe(5000, 200), 1.41561 - 0.236188 - 0.391877, 1e-5);
}

TEST(HeatFlow, LogarithmicExcessTemperature)
{
    // 5 / ln(20 / 15) = 17.380 K, raised to the power 1.1. An exponent of 0 on the next line
    // counts as 1.
    EXPECT_NEAR(berechneLogUebertemperatur(40, 35, 20, 1.1, false), 23.124, 1e-3);
    EXPECT_NEAR(berechneLogUebertemperatur(40, 35, 20, 0, false), 17.380, 1e-3);
    EXPECT_NEAR(berechneLogUebertemperatur(16, 19, 26, 1, true), 8.411, 1e-3);
    // A return at or below room temperature, or a flow equal to the return, has no usable
    // logarithm and gives zero.
    EXPECT_EQ(berechneLogUebertemperatur(40, 20, 20, 1, false), 0);
    EXPECT_EQ(berechneLogUebertemperatur(40, 15, 20, 1, false), 0);
    EXPECT_EQ(berechneLogUebertemperatur(40, 40, 20, 1, false), 0);
}

TEST(HeatFlow, TheOtherSideGetsItsShareButNeverLessThanNothing)
{
    // 60 · 0.2 / 1.5 = 8, plus (20 - 17) / 1.5 = 2 for the colder other side. In cooling the
    // temperature difference is taken the other way round; in the third case 1.33 - 2.67 is cut
    // off at zero.
    EXPECT_DOUBLE_EQ(begrenzteDifferenz(60, 0.2, 1.5, 20, 17, false), 10);
    EXPECT_DOUBLE_EQ(begrenzteDifferenz(30, 0.2, 1.5, 26, 32, true), 8);
    EXPECT_EQ(begrenzteDifferenz(10, 0.2, 1.5, 20, 24, false), 0);
    // Without a resistance on the other side there is nothing to divide by, and the first value
    // comes back unchanged.
    EXPECT_EQ(begrenzteDifferenz(60, 0.2, 0, 20, 17, false), 60);
}

TEST(HeatFlow, FloorAndCeilingExchangeTheirCharacteristicsInCooling)
{
    using namespace RaumbauteilArt;
    // A heated floor and a cooled ceiling both differ from the 20 °C room by 9 K at 100 W/m²,
    // while the opposite pairing needs 100 / 6.5 = 15.385 K. Walls use 40 / 8 = 5 K, and a door
    // keeps the room temperature.
    const struct
    {
        int art;
        double q, heated, cooled;
    } cases[] = {{Fussboden, 100, 29.0, 4.615}, {Decke, 100, 35.385, 11.0}, {Dach, 100, 35.385, 11.0},
                 {Aussenwand, 40, 25, 15},      {Innenwand, 40, 25, 15},    {Innentuer, 40, 20, 20}};
    for (const auto& c : cases) {
        EXPECT_NEAR(berechneOberflaechentemperatur(c.q, 20, c.art, false), c.heated, 0.001) << c.art;
        EXPECT_NEAR(berechneOberflaechentemperatur(c.q, 20, c.art, true), c.cooled, 0.001) << c.art;
    }
}

TEST(SpreadInterpolation, IsCubicAndFallsBackToALineForTiedSamples)
{
    // The samples lie on x³, which a cubic through four points reproduces exactly: 1.5³ = 3.375.
    const Stuetzpunkt cubic[] = {{0, 0}, {1, 1}, {2, 8}, {3, 27}};
    EXPECT_DOUBLE_EQ(interpoliereSpreizung(cubic, 1.5), 3.375);
    // Two samples share x = -1, which would divide by zero in the cubic. The line runs from the
    // first to the last sample, with a slope of (4 - 20) / 4 = -4 and therefore 16 at x = 0.
    const Stuetzpunkt tied[] = {{-1, 20}, {-1, 15}, {1, 10}, {3, 4}};
    EXPECT_DOUBLE_EQ(interpoliereSpreizung(tied, 0), 16);
}
