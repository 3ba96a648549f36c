#pragma once

#include "pendrix/Text.h"

/// The text of each page as poppler reads it, row by row, with single blanks between the words of a row.
QStringList pdfPages(const QByteArray& pdf);
