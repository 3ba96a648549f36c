/*
 * Pins the edges of the number helpers: exact limits, NaN, infinity and halves.
 */
#include "frame/Numeric.h"

#include <gtest/gtest.h>

TEST(Numeric, TolerancesAreStrictAndRefuseNaN)
{
    EXPECT_TRUE(isNearlyZero(1e-11));
    EXPECT_FALSE(isNearlyZero(1e-10));
    EXPECT_FALSE(isNearlyZero(NAN));
    EXPECT_FALSE(isNearlyEqual(INFINITY, INFINITY));
    EXPECT_FALSE(isValueSet(NAN));
}

TEST(Numeric, HalvesRoundUpwards)
{
    // Halves go towards positive infinity, not away from zero.
    EXPECT_EQ(roundToDecimals(-2.5, 0), -2.0);
    EXPECT_EQ(roundToDecimals(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(roundToDecimals(234.5, -1), 230.0);
}
