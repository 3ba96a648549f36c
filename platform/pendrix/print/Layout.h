#pragma once

// A layout file as it was read; docs/layouts.md describes the format.

#include "pendrix/Text.h"
#include "pendrix/print/Style.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace printing {

/// The positions of the children that lead down from a node. There is no way up, so that no layout can visit a node
/// more often than it has blocks.
using Path = std::vector<int>;
inline constexpr int kEveryChild = -1;

/// A value of the current node, or of one below it.
struct Reference
{
    Path path;
    std::string key;
};

/// A text with values in it.
using Template = std::vector<std::variant<CString, Reference>>;

struct Condition
{
    Reference value;
    std::optional<CString> equals; ///< without it, the key only has to be there
};

/// Lets a block or a cell be set for some nodes only.
struct Filter
{
    std::vector<Condition> ifAny;
    std::vector<Condition> unlessAny;
};

struct Column
{
    double width = 1; ///< relative to the other columns
    Align align = Align::Left;
};

struct Cell
{
    Template text;
    int span = 1;
    std::optional<Align> align; ///< without it, that of its first column
    std::optional<bool> bold;   ///< without it, as the row's style says
    Filter filter;
};

struct Block
{
    enum class Kind { Group, Table, Row, Picture, Space, NewPage };

    Kind kind = Kind::Group;
    Path at; ///< The block is set once for each node that this leads to.
    Filter filter;
    bool keep = false; ///< A row stays with the next one; the rows of a group stay together.

    std::vector<Block> body;     ///< Group, Table
    std::vector<Block> head;     ///< Group, Table
    std::vector<Column> columns; ///< Table

    std::vector<Cell> cells; ///< Row
    const Style* style = &rowStyles().front();

    Reference picture;
    double height = 0; ///< mm; Picture, Space
};

struct Layout
{
    Template title;
    std::optional<Template> subtitle;
    bool landscape = false;
    double fontSize = 9; ///< pt
    std::vector<Block> body;
};

/// On failure nothing, and the place and the reason in `error`.
std::optional<Layout> parseLayout(const QByteArray& bytes, CString& error);

} // namespace printing
