#pragma once

#include "pendrix/Text.h"

class MatStore;
struct MatDataSet;

/// The file that makes a folder a data set.
inline constexpr char kDataSetFile[] = "datensatz.json";

/// Reads that file of a folder, and the files it includes, into the store's tables. A damaged data set leaves
/// nothing behind: the answer is null, and `error` names the file and the place.
MatDataSet* readDataSet(MatStore& store, const CString& folder, CString& error);

/// Whether a file name from the catalogue stays below the folder it is looked up in.
bool staysInsideFolder(const CString& relativePath);
