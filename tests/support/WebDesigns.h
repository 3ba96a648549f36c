#pragma once

#include "pendrix/Text.h"

#include <QJsonArray>
#include <QJsonObject>

/// A web design on the reference system of the sample catalogue, with these rooms in one flat of one storey.
QJsonObject webDesign(const QJsonArray& rooms = {});
/// A plain living room of 4 m × 5 m and 900 W, with the given members replaced; a null removes a member.
QJsonObject webRoom(const QJsonObject& changes = {});

/// A block of flats: ten rooms a flat, ten flats a storey. Sizes and loads vary, but are the same on every call.
QJsonObject generatedWebDesign(int roomCount);

/// Writes the design as `name` into the folder and answers the file's path.
CString writeWebDesign(const QJsonObject& design, const CString& folder, const CString& name = "design.webpro");
