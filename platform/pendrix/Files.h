#pragma once

#include "pendrix/Text.h"

#include <QByteArray>

#include <optional>

/// The path as this machine knows it: backslashes become slashes, and each name takes the letter case of the file or
/// folder that exists under it.
CString nativePath(const CString& path);
bool fileExists(const CString& path);

/// The file's bytes; on failure nothing, and the reason in `error`.
std::optional<QByteArray> readFile(const CString& path, CString* error = nullptr);
/// Replaces the file in one step, so that a failed or interrupted write leaves the former file whole.
bool writeFileAtomically(const CString& path, const QByteArray& bytes, CString* error = nullptr);

/// Picks the variant of a support file for a language.
namespace CLocalizer {
/// "<folder>/<language>/<file>" when that exists, otherwise the file itself; a native path in both cases.
CString GetLocalizedFileEx(const CString& path, const CString& language);
/// The same for the current language.
CString GetLocalizedFile(const CString& path);
} // namespace CLocalizer
