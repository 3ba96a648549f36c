// The expected values were worked out separately from the formulas and tables of the standard.

#include "model/en1264/Waermeleistung.h"

#include <gtest/gtest.h>

using namespace En1264;

namespace {

// Without a sheath the outer diameter is that of the pipe itself, and the sheath's conductivity is
// 0.
Rohr rohr(double durchmesser, double wand, double lambda)
{
    return {durchmesser, wand, lambda, durchmesser, 0};
}

// The layer is given by thickness and resistance: 0.045 m at 1.2 W/(m K) make 0.0375 m² K/W.
Aufbau aufbau(const Rohr& mitRohr, double ueberdeckung, double lambda, const Lamelle& lamelle = {})
{
    return {mitRohr, {ueberdeckung, ueberdeckung / lambda}, lamelle, 0, {}};
}

const Rohr kNormrohr = rohr(0.017, 0.002, 0.35);

} // namespace

TEST(Nasssystem, MatchesTheStandardInsideAndBeyondItsTables)
{
    // K is the return value, while the two limits come back through werte. They keep a ratio of
    // 1.754, so when the 9 K limit is held at 100, the 15 K limit stands at 175.4.
    const struct
    {
        const char* fall;
        double teilung, belag, ueberdeckung, K, q9K, q15K;
    } faelle[] = {
        {"bare screed", 0.1, 0, 0.045, 6.47347, 97.666, 171.307},
        {"carpet", 0.2, 0.15, 0.045, 2.61047, 98.637, 173.009},
        {"closer than 50 mm, limit capped", 0.04, 0.1, 0.045, 4.16742, 100, 175.4},
        {"wider than 375 mm", 0.45, 0.1, 0.045, 1.80761, 87.652, 153.742},
        {"cover below s_u*", 0.15, 0.07, 0.08, 3.32873, 99.663, 174.809},
        {"cover beyond s_u*", 0.15, 0.07, 0.12, 2.92111, 100, 175.4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Kennwerte werte;
        EXPECT_NEAR(berechneNasssystem(aufbau(kNormrohr, f.ueberdeckung, 1.2), f.teilung, f.belag, werte), f.K, 1e-5);
        EXPECT_NEAR(werte.qG9K, f.q9K, 1e-3);
        EXPECT_NEAR(werte.qG15K, f.q15K, 1e-3);
    }
}

TEST(Nasssystem, CountsSheathAndMakersFactor)
{
    // The sheath widens the pipe from 17 to 21 mm, 2 mm on each side. The correction is set
    // afterwards because aufbau() leaves it empty.
    Aufbau ummantelt = aufbau({0.017, 0.002, 0.35, 0.021, 0.2}, 0.045, 1.2);
    ummantelt.korrektur = {1.02, 0.9, 2};
    Kennwerte werte;
    EXPECT_NEAR(berechneNasssystem(ummantelt, 0.15, 0.1, werte), 2.47857, 1e-5);
}

TEST(Trockensystem, MatchesTheStandardInEveryRangeOfKWL)
{
    const Rohr verbund = rohr(0.016, 0.002, 0.43);
    // Shared by the first three cases, which differ in spacing and covering. The carpet lowers K
    // but leaves aWL at 0.98790, so aWL must not depend on the covering.
    const Aufbau gipsfaser = aufbau(verbund, 0.025, 0.32, {0.0005, 0.12, 200});
    const struct
    {
        const char* fall;
        Aufbau aufbau;
        double teilung, belag, aWL, K, q9K;
    } faelle[] = {
        {"K_WL 0.86", gipsfaser, 0.125, 0, 0.98790, 4.81741, 95.455},
        {"carpet", gipsfaser, 0.125, 0.15, 0.98790, 2.61484, 96.635},
        {"lamella half as wide as the spacing", gipsfaser, 0.25, 0.1, 0.88600, 2.42006, 87.765},
        {"K_WL 1.8, limit not capped", aufbau(verbund, 0.03, 1.2, {0.001, 0.2, 200}), 0.15, 0.05, 1.03558, 4.93839,
         101.318},
        {"wider than 450 mm", aufbau(verbund, 0.03, 1.2, {0.0005, 0.2, 50}), 0.5, 0, 0.50052, 1.22834, 9.566},
        {"pipe thinner than the tables", aufbau(rohr(0.012, 0.0015, 0.41), 0.025, 0.32, {0.0002, 0.1, 50}), 0.15, 0,
         0.60246, 2.86475, 81.020},
    };
    // K, aWL and the limit are checked side by side, so a failure shows whether the error lies in
    // the lamella or further on.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Kennwerte werte;
        EXPECT_NEAR(berechneTrockensystem(f.aufbau, f.teilung, f.belag, werte), f.K, 1e-5);
        EXPECT_NEAR(werte.aWL, f.aWL, 1e-5);
        EXPECT_NEAR(werte.qG9K, f.q9K, 1e-3);
    }
}

TEST(Betonkern, AddsTheResistancesOfWaterWallAndConcrete)
{
    Aufbau kern;
    kern.rohr = rohr(0.02, 0.002, 0.35);
    kern.lambdaBeton = 2;
    EXPECT_NEAR(berechneRW(kern.rohr, 0.15), 0.0024274, 1e-7);
    EXPECT_NEAR(berechneRR(kern.rohr, 0.15), 0.0152205, 1e-7);
    EXPECT_NEAR(berechneRX(kern.rohr, 0.15, 2), 0.0103869, 1e-7);
    // The three resistances above add up to 0.0280348; with the 0.2 passed in, the sum is
    // 0.2280348, and K is its reciprocal.
    EXPECT_NEAR(berechneBetonkern(kern, 0.15, 0.2), 1 / 0.2280348, 1e-5);
}

TEST(Waermeleistung, MissingDataGiveZeroAndNeverNaN)
{
    // Comparing with 0 also catches NaN, which equals nothing. The calls leave out cover, pipe or
    // spacing, values that stand in denominators.
    Kennwerte werte;
    EXPECT_EQ(berechneNasssystem({kNormrohr, {}, {}, 0, {}}, 0.1, 0, werte), 0) << "no cover";
    EXPECT_EQ(werte.qG9K, 0);
    EXPECT_EQ(berechneNasssystem(aufbau({}, 0.045, 1.2), 0.1, 0, werte), 0) << "no pipe";
    EXPECT_EQ(berechneTrockensystem({}, 0, 0, werte), 0);
    EXPECT_EQ(berechneBetonkern({}, 0, 0), 0);
    EXPECT_EQ(kennwertBeiWiderstand(0, 0, 0.1), 0);
}
