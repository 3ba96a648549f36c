#pragma once

#include "pendrix/print/Band.h"
#include "pendrix/print/Layout.h"

class CDataTree;

namespace printing {

/// The text with the node's values in it; a missing one is blank. What goes beyond `maxLength` is left out.
CString fillTemplate(const Template& text, const CDataTree& node, qsizetype maxLength);

/// The bands that the blocks make of a tree, for a text area of that width. Nothing when they are out of all
/// proportion to the tree, which only a broken layout brings about.
std::optional<std::vector<Band>> compose(const std::vector<Block>& blocks, const CDataTree& tree, TextShaper& shaper,
                                         double width);

} // namespace printing
