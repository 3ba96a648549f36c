#pragma once

#include "pendrix/Text.h"

#include <QImage>

namespace printing {

/// The picture in a value that is the "data:" URL of a PNG file, without its white margins. Null for any other text:
/// a value never names a file.
QImage pictureFromText(const CString& text);

} // namespace printing
