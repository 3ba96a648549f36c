/*
 * Pins down how a data tree node stores and returns its values: texts with colons, unreadable
 * numbers, and names that occur more than once.
 */
#include "pendrix/Node.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

TEST(DataTree, TextsWithColonsComeBackWholeAndKeysAlsoByPart)
{
    CNode node;
    node.AddLeaf("roomName", "Bad: Eltern");
    node.AddLeaf("systemKey", "MUSTER:NASS:2:PLATTE");
    node.AddLeaf("plate", "MUSTER:NASS", 7, 1.5);

    EXPECT_EQ(node.GetStrLeafValue("roomName"), "Bad: Eltern");
    EXPECT_EQ(node.GetStrLeafValue("systemKey"), "MUSTER:NASS:2:PLATTE");
    // Parts count from 1, so the third part of MUSTER:NASS:2:PLATTE is 2; a part beyond the last
    // gives the fallback.
    EXPECT_EQ(node.GetIntLeafValue("systemKey", 3), 2);
    EXPECT_EQ(node.GetStrLeafValue("systemKey", 5, "none"), "none");
    // With several values in a leaf, the colon inside the first does not shift the others: 7 stays
    // part 2.
    EXPECT_EQ(node.GetStrLeafValue("plate"), "MUSTER:NASS");
    EXPECT_EQ(node.GetIntLeafValue("plate", 2), 7);
    EXPECT_EQ(node.GetStrLeafValue("plate", 3), "1.500000");
}

TEST(DataTree, WhatIsNoNumberReadsAsTheFallback)
{
    for (const char* text : {"", "viel", "nan", "inf", "1e999"}) {
        CNode node;
        node.AddLeaf("area", text);
        EXPECT_EQ(node.GetDblLeafValue("area", 1, -1), -1) << text;
        EXPECT_EQ(node.GetIntLeafValue("area", 1, -1), -1) << text;
    }
    CNode node;
    // This is a valid double but far outside the range of int, so the integer reading falls back
    // instead of overflowing.
    node.AddLeaf("floorNr", 1e18);
    EXPECT_EQ(node.GetIntLeafValue("floorNr", 1, -1), -1);
}

TEST(DataTree, NamesRepeatWhenAddedButNotWhenSet)
{
    CNode node("EED");
    node.AddLeaf("1071", 1, 2);
    node.AddLeaf("1071", 3);
    // Setting changes the first leaf of that name, replacing both of its values, and leaves the
    // second alone.
    node.SetIntLeafValue("1071", 4);
    node.AddChild("a").SetStrLeafValue("x", "y");
    node.AddChild("b");

    // Taking a child also removes it from the node, which is why b is absent from the text below.
    EXPECT_EQ(node.TakeChild("b")->GetName(), "b");
    EXPECT_EQ(node.ToString(), "[EED]\n  1071=4\n  1071=3\n  [a]\n    x=y\n");
}
