#pragma once

/// A table of the catalogue: record → rows → cells, plus named sub-tables. Data sets, system groups and article sets
/// are tables too. The catalogue owns them, and a pointer stays valid for the life of the process.
class CMatTable;

/// A global key: the same record indexes many tables. 0 is "none". Projects store the key, never the number.
using MatRecord = int;
