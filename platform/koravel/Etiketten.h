#pragma once

#include "pendrix/Text.h"

#include <vector>

/// The lines of each label that the data objects of the plant offer, in tree order.
std::vector<QStringList> sammleEtiketten();

/// Calculates, asks for a PDF file and writes those labels into it, for A4 sheets of 3 × 7 adhesive labels.
void erstelleEtiketten(int modul);
