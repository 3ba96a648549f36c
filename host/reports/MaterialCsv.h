#pragma once

#include <QByteArray>

#include <vector>

struct CStListeGruppe;

/// The material list as a German spreadsheet reads it: UTF-8 with a byte-order mark, semicolons and decimal commas. One
/// line for each article of a group, summed over the rooms.
QByteArray materialCsv(const std::vector<CStListeGruppe>& groups);
