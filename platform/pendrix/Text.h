#pragma once

#include <QString>
#include <QStringList>

#include <optional>

using CString = QString;

/// The number a text begins with (after blanks; decimal point only), or 0. Never NaN or infinite.
double toDouble(QStringView text);
/// The whole number a text begins with (after blanks), or 0; saturates.
int toInt(QStringView text);
/// A typed number: the whole text, with a decimal comma or point. Nothing when it is no finite number.
std::optional<double> parseNumber(QStringView text);
/// Cuts off the fraction; saturates at the limits of int, and gives 0 for NaN.
int truncateToInt(double value);

namespace tavStrUtil {

/// The field with this number, counted from 1, or the empty text.
CString GetSubStr(const CString& text, int number, QChar separator);
/// The text before the first separator, or all of it.
CString SubStrLeftFromFirstOccurence(const CString& text, QChar separator);
/// Keeps only digits and points.
CString removeAllNonNumeric(const CString& text);
/// Reads a text file in UTF-8, in UTF-16 with a byte-order mark, or else in the western 8-bit code page.
bool readStringBufferFromFile(CString& text, const CString& path);

} // namespace tavStrUtil
