#pragma once

#include "pendrix/print/Band.h"

namespace printing {

using Page = std::vector<Slice>;

/// Breaks the bands into pages whose text runs from `top` to `bottom`. There is always at least one.
std::vector<Page> paginate(const std::vector<Band>& bands, double top, double bottom);

} // namespace printing
