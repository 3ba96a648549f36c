#pragma once

// The drawing as a JSON file; docs/drawing.md describes it.

#include "cad/Drawing.h"

#include <QByteArray>

#include <optional>

/// Nothing for a damaged file or a newer format; `error` then says why.
std::optional<CDrawing> readDrawing(const QByteArray& bytes, QString& error);
QByteArray writeDrawing(const CDrawing& drawing);
