#pragma once

// The inputs that the fuzzer starts from, made of the examples, the sample data and the tests' designs.

#include "pendrix/Json.h"

#include <QByteArrayList>

QByteArrayList webDesignSeeds();
/// Replaces the open project.
QByteArrayList projectSeeds();
QByteArrayList catalogueSeeds();
QByteArrayList layoutSeeds();
QByteArrayList drawingSeeds();

/// The JSON files of the sample catalogue, as in "MUSTER/artikel.json".
QStringList catalogueFiles();

/// Without blanks, and with the members in their order.
QByteArray compactJson(const json::Value& value);
