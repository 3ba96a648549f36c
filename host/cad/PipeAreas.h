#pragma once

// The pipe areas of the drawing, and how they are connected.

#include "cad/Drawing.h"

/// Where a pipe area's system key holds its laying values, counted from 1.
inline constexpr int kPatternInSystemKey = 6;
inline constexpr int kSpacingInSystemKey = 7;

/// The pipe areas that lie in a laying area, in drawing order.
std::vector<DrawingObject*> pipeAreasIn(const CDrawing& drawing, const DrawingObject& layingArea);
/// The pipe areas that are connected directly to a manifold or to another pipe area.
std::vector<DrawingObject*> pipeAreasBehind(const CDrawing& drawing, const DrawingObject& source);

/// A null source leaves the pipe open. The outlet counts from 1; 0 stands for none.
void connectPipeArea(DrawingObject& pipeArea, const DrawingObject* source, int outlet = 0);

bool isFeedLine(const DrawingObject& pipeArea);
bool isBlindArea(const DrawingObject& pipeArea);

/// Gives the pipe area its size in m², and the pipe that fills it at its spacing.
void layPipe(DrawingObject& pipeArea, double area);
/// Lays a circuit's pipe anew when its spacing is no longer the former one. A feed line keeps its length.
void followSpacing(DrawingObject& pipeArea, double formerSpacing);
/// Its system key with the pattern and spacing that it has now.
QString currentSystemKey(const DrawingObject& pipeArea);
