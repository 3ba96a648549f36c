/*
 * Checks the texts for a surface: the letter and wording of what it borders on, and the name made
 * from its size.
 */
#include "circuits/zones/RaumbauteilTexte.h"
#include "module/support/DesignTest.h"

using SurfaceTexts = DesignTest;

TEST_F(SurfaceTexts, NeighboursFallIntoFiveClasses)
{
    CString letters;
    // Letters stand in code order from -1: 0 gives a, 2 gives e, 15 gives n.
    for (int neighbour = -1; neighbour <= 22; ++neighbour)
        letters += CBauteilElementFHK::formatDaemmFallKuerzel(getNachbarKlasse(neighbour), -1, false);
    EXPECT_EQ(letters, "gauegguuuuuuuuuuneeeuggg");

    EXPECT_EQ(getNachbarText("e2"), "grenzt an Erdreich");
    EXPECT_EQ(getNachbarText("x") + getNachbarText(""), "");
}

TEST_F(SurfaceTexts, ASurfaceIsNamedAfterItsMeasuresOrItsArea)
{
    RaumBauteil* floor = addSurface(addRoom("Wohnen", 4, 3));
    setzeGroessenName(floor);
    EXPECT_EQ(floor->getName(), "(4.00 x 3.00)");
    surfaceData(floor).setFlaeche(9.5);
    EXPECT_EQ(floor->getName(), "(9.50 m²)");
}
