#pragma once

// The project file as JSON:
//
//     {"format": "solvanto", "version": 1, "hostVersion": 7001, "projekt": NODE}
//     NODE = {"name": "Raum", "records": [["ProEl", 12, 1, "Wohnen", ...], ...], "nodes": [NODE, ...]}

#include "koravel/ProNodeBase.h"

#include <QByteArray>

/// A project file that has been read and found sound.
struct CProjektInhalt
{
    CProNodeBase projekt;
    int dateiVersion = 0;
    int hoechsteId = 0;
};

QByteArray formatProjekt(const CProNodeBase& projekt);
/// Whether the nodes nest deeper than parseProjekt accepts.
bool isNestedTooDeeply(const CProNodeBase& node, int depth = 0);
/// Touches no project. On failure `error` says what is wrong.
std::optional<CProjektInhalt> parseProjekt(const QByteArray& bytes, CString& error);
