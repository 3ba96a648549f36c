/*
 * Checks that units convert within one quantity, and that mixed quantities or an undefined input
 * give kUndefined.
 */
#include "pendrix/Units.h"

#include <gtest/gtest.h>

using namespace tavUnits;

TEST(Units, ConvertOnlyWithinOneQuantity)
{
    EXPECT_DOUBLE_EQ(unitTrans(2.5, enUnit::Millibar, enUnit::Pascal), 250);
    EXPECT_DOUBLE_EQ(unitTrans(20, enUnit::Celsius, enUnit::Kelvin), 293.15);
    EXPECT_EQ(unitTrans(1, enUnit::Meter, enUnit::Watt), kUndefined);
    EXPECT_EQ(unitTrans(kUndefined, enUnit::Millibar, enUnit::Pascal), kUndefined);
}
