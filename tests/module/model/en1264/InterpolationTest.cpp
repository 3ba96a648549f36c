/*
 * Checks the ways of reading between tabulated points: straight lines, cubic splines over one or
 * two axes, and the cubic through the four covering values. They differ outside their range: the
 * polygon gives 0, while the tables and the covering curve stay at their edge value.
 */
#include "model/en1264/Interpolation.h"
#include "model/en1264/Koeffizienten.h"

#include <gtest/gtest.h>

TEST(Spline, PolygonIsStraightBetweenItsPointsAndZeroOutside)
{
    CSpline kurve;
    kurve.add(1, 10);
    kurve.setMode(CSpline::Polygon);
    EXPECT_EQ(kurve.getValue(1), 0) << "one point is no curve";

    kurve.add(3, 20);
    kurve.add(5, 20);
    // The first pair sets the type for all: x is a double, y an int, so expected values must be
    // whole.
    for (const auto& [x, y] : {std::pair{0.99, 0}, {1, 10}, {2, 15}, {4, 20}, {5, 20}, {5.01, 0}})
        EXPECT_EQ(kurve.getValue(x), y) << x;
}

TEST(Spline, CubicHasNoCurvatureAtItsEnds)
{
    // Through (0,0), (1,1), (2,0) the middle second derivative is -3: y(0.5) = 0.5 + 0.375 * 3 / 6.
    CSpline kurve;
    fuelleKurve(kurve, std::array{0.0, 1.0, 2.0}, std::array{0.0, 1.0, 0.0});
    kurve.setMode(CSpline::Cubic);
    EXPECT_DOUBLE_EQ(kurve.getValue(0.5), 0.6875);

    EXPECT_NEAR(En1264::Nass::getFaktorAT(0.075), 1.1705, 1e-9);
}

TEST(Tabelle, TwoAxesGiveTheSplineThroughTheRowSplines)
{
    const std::array x = {0.0, 1.0, 3.0, 4.0};
    const std::array y = {10.0, 20.0, 25.0, 50.0};
    const std::array werte = {1.0, 4.0, 2.0, 8.0, 5.0, 7.0, 1.0, 3.0, 9.0, 2.0, 6.0, 4.0, 0.0, 5.0, 8.0, 1.0};
    const Tabelle2D tabelle(x, y, werte);

    for (const auto& [beiX, beiY] : {std::pair{0.0, 10.0}, {0.4, 13.0}, {2.2, 22.0}, {3.9, 41.0}, {4.0, 50.0}}) {
        std::array<double, 4> spalte{};
        // The values lie row by row, one row of four x values for each y.
        for (std::size_t i = 0; i < y.size(); ++i)
            spalte[i] = interpoliereTabelle1D({x, std::span(werte).subspan(i * x.size(), x.size())}, beiX).wert;

        const Tabellenwert gelesen = interpoliereTabelle2D(tabelle, beiX, beiY);
        EXPECT_NEAR(gelesen.wert, interpoliereTabelle1D({y, spalte}, beiY).wert, 1e-12);
        EXPECT_FALSE(gelesen.begrenzt);
    }

    // Outside the axes the nearest edge is read: y = 99 becomes 50, and x = 3 in that row gives 8.
    EXPECT_EQ(interpoliereTabelle2D(tabelle, -1, 10).wert, 1.0);
    EXPECT_TRUE(interpoliereTabelle2D(tabelle, -1, 10).begrenzt);
    EXPECT_EQ(interpoliereTabelle2D(tabelle, 3, 99).wert, 8.0);
    EXPECT_TRUE(interpoliereTabelle2D(tabelle, 3, 99).begrenzt);
}

TEST(BelagKurve, IsTheCubicThroughItsValuesWithinItsRange)
{
    // The values of (20 R)³ + 1.
    const BelagKurve kurve = {1, 2, 9, 28};
    EXPECT_NEAR(lagrangeRLambda(0.075, kurve), 4.375, 1e-12);
    // Continuing the cubic would give -7 here and 65 at 0.2.
    EXPECT_DOUBLE_EQ(lagrangeRLambda(-0.1, kurve), 1);
    EXPECT_DOUBLE_EQ(lagrangeRLambda(0.2, kurve), 28);
}
