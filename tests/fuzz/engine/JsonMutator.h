#pragma once

#include <QByteArray>

#include <optional>

/// Changes a few values of a JSON text so that it stays JSON: extreme numbers, texts from elsewhere in the file, and
/// members or items that are dropped, doubled, moved or taken from `donor`. Nothing when the text is no JSON.
std::optional<QByteArray> mutateJson(const QByteArray& text, const QByteArray& donor, unsigned seed);
