#pragma once

#include "module/support/ProjectTest.h"
#include "ui/cad/ExampleDrawing.h"

/// A new project, connected to a copy of the example drawing.
class DrawingTest : public ProjectTest, public ExampleDrawing
{
protected:
    DrawingTest() : ExampleDrawing(user) {}
};
