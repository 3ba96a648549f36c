/*
 * Turns the blocks of a layout and a data tree into a flat list of bands. compose() sets a budget
 * from the size of the tree, and a Composer walks the blocks recursively, following their paths
 * down the tree, testing filters and appending bands. Spaces and page breaks are held back until
 * the next band takes them over. Bands refer to their heads by index into the same vector, so
 * bands can be removed only from its end. Once the budget is below zero, the whole result is
 * dropped.
 */
#include "pendrix/print/Composer.h"

#include "pendrix/DataTree.h"
#include "pendrix/print/Picture.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace printing {
namespace {

// What a layout may make of a tree, counted in characters.
constexpr qsizetype kBaseBudget = 20'000;
constexpr qsizetype kBudgetPerNode = 1'000;
constexpr qsizetype kBudgetPerCharacter = 4;
constexpr qsizetype kCostOfBand = 30;

// Sums up the whole subtree; keys do not count. A node with values of 10 and 15 characters and one
// child without values gives 1000 + 4 * 25 + 1000 = 2100.
qsizetype budgetFor(const CDataTree& node)
{
    qsizetype budget = kBudgetPerNode;
    for (const auto& value : node.values())
        budget += kBudgetPerCharacter * value.second.size();
    for (const CDataTree& child : node.children())
        budget += budgetFor(child);
    return budget;
}

// An empty path looks in `start` itself. Once a step finds no child, the node stays null for the
// remaining steps.
const CString* findValue(const Reference& reference, const CDataTree& start)
{
    const CDataTree* node = &start;
    for (const int position : reference.path)
        node = node ? node->child(static_cast<std::size_t>(position)) : nullptr;
    return node ? node->find(reference.key) : nullptr;
}

CString valueOf(const Reference& reference, const CDataTree& node)
{
    const CString* value = findValue(reference, node);
    return value ? *value : CString();
}

// Without `equals` the key must exist, even if its value is empty. With it, a missing value is
// compared as blank text.
bool anyHolds(const std::vector<Condition>& conditions, const CDataTree& node)
{
    return std::ranges::any_of(conditions, [&](const Condition& condition) {
        return condition.equals ? valueOf(condition.value, node) == *condition.equals
                                : findValue(condition.value, node) != nullptr;
    });
}

bool passes(const Filter& filter, const CDataTree& node)
{
    // An empty `ifAny` sets no condition, but anyHolds() is false for it, hence the extra test. A
    // match in `unlessAny` wins over one in `ifAny`.
    return (filter.ifAny.empty() || anyHolds(filter.ifAny, node)) && !anyHolds(filter.unlessAny, node);
}

/// The columns of the table being set; outside a table, one across the page.
struct Grid
{
    std::vector<double> edges;
    std::vector<Align> aligns;
};

// There is one edge more than there are columns, so the last column has a right edge too. Widths
// of 1 and 3 on 1600 dots give the edges 0, 400 and 1600.
Grid makeGrid(const std::vector<Column>& columns, double width)
{
    double total = 0;
    for (const Column& column : columns)
        total += column.width;
    Grid grid{{0}, {}};
    for (const Column& column : columns) {
        grid.edges.push_back(grid.edges.back() + width * column.width / total);
        grid.aligns.push_back(column.align);
    }
    return grid;
}

class Composer
{
public:
    Composer(TextShaper& shaper, double width, qsizetype budget)
        : m_shaper(shaper), m_width(width), m_grid(makeGrid({Column()}, width)), m_budget(budget)
    {}

    void addBlocks(const std::vector<Block>& blocks, const CDataTree& node)
    {
        for (const Block& block : blocks)
            addAt(block, node, block.at);
    }

    // Moves the bands out, so it can be called only on a Composer that is given up. A budget of
    // exactly 0 is still enough.
    std::optional<std::vector<Band>> result() &&
    {
        return m_budget < 0 ? std::nullopt : std::optional(std::move(m_bands));
    }

private:
    // The cost is taken off even when it is too high. The budget therefore stays negative, and
    // every later call fails and ends the walk.
    bool spend(qsizetype cost) { return (m_budget -= cost) >= 0; }

    // Takes one step of the path per call. The path {2, kEveryChild} sets the block once for each
    // child of child 2; a position without a child sets nothing.
    void addAt(const Block& block, const CDataTree& node, std::span<const int> path)
    {
        // Each visit costs something, so that a walk that makes no bands comes to an end as well.
        if (!spend(1))
            return;
        if (path.empty()) {
            // The filter looks at the node at the end of the path, not at those passed on the way.
            if (passes(block.filter, node))
                addBlock(block, node);
        } else if (path.front() == kEveryChild) {
            for (const CDataTree& child : node.children())
                addAt(block, child, path.subspan(1));
        } else if (const CDataTree* child = node.child(static_cast<std::size_t>(path.front()))) {
            addAt(block, *child, path.subspan(1));
        }
    }

    void addBlock(const Block& block, const CDataTree& node)
    {
        switch (block.kind) {
        case Block::Kind::Group:
            return addGroup(block, node);
        case Block::Kind::Table:
            return addTable(block, node);
        case Block::Kind::Row:
            return addRow(block, node);
        case Block::Kind::Picture:
            return addPicture(block, node);
        case Block::Kind::Space:
            // Successive spaces add up until append() uses them.
            m_space += block.height * kDotsPerMm;
            return;
        case Block::Kind::NewPage:
            m_startsPage = true;
            return;
        }
    }

    void addTable(const Block& table, const CDataTree& node)
    {
        // Head and body are set on the table's columns; the outer grid comes back when this
        // returns.
        const QScopedValueRollback grid(m_grid, makeGrid(table.columns, m_width));
        addGroup(table, node);
    }

    /// A group without rows leaves its head out too.
    void addGroup(const Block& group, const CDataTree& node)
    {
        const std::size_t headBegin = m_bands.size();
        addBlocks(group.head, node);
        const std::size_t headEnd = m_bands.size();
        addBlocks(group.body, node);
        if (m_bands.size() == headEnd)
            return m_bands.resize(headBegin);

        // At least one band exists from here on, so this index is valid even for a group without a
        // head. An outer group that begins with the same band finishes later and overwrites this
        // with its own end, which is never smaller.
        if (group.keep)
            m_bands[headBegin].keepEnd = m_bands.size();
        for (std::size_t index = headBegin; index < m_bands.size(); ++index) {
            Band& band = m_bands[index];
            // Keeps a head from standing alone at the foot of a page.
            band.keepWithNext |= index < headEnd;
            // Inner groups are finished first, so their rows already have the nearest head. The
            // rows of an inner head have none yet and get this one, which makes the chain that
            // repeatHeads() follows outwards.
            if (index >= headEnd && band.headBegin == band.headEnd) {
                band.headBegin = headBegin;
                band.headEnd = headEnd;
            }
        }
    }

    void addRow(const Block& row, const CDataTree& node)
    {
        Band band = makeRow(m_shaper, *row.style);
        band.keepWithNext |= row.keep;
        std::size_t column = 0;
        for (const Cell& cell : row.cells) {
            // The budget is not negative here, as the last spend() succeeded, so it can serve as
            // the maximum length.
            const CString text = passes(cell.filter, node) ? fillTemplate(cell.text, node, m_budget) : CString();
            // The number of pieces is charged too, so a template full of blank values is not free.
            if (!spend(text.size() + std::ssize(cell.text)))
                return;
            // A cell of span 2 in column 1 reaches from edge 1 to edge 3. The spans must not add
            // up to more than the grid has columns; readRow() rejects such a row.
            const std::size_t next = column + static_cast<std::size_t>(cell.span);
            band.addText(m_shaper, text, m_grid.edges[column], m_grid.edges[next] - m_grid.edges[column],
                         cell.align.value_or(m_grid.aligns[column]), cell.bold);
            column = next;
        }
        // Pagination looks only ahead, so the wish is noted on the band before, while that is
        // still the last one.
        if (row.style->keepWithPrevious && !m_bands.empty())
            m_bands.back().keepWithNext = true;
        append(std::move(band));
    }

    void addPicture(const Block& block, const CDataTree& node)
    {
        const CString text = valueOf(block.picture, node);
        // Failed pictures are remembered as well, so the same text is converted only once.
        if (!m_pictures.contains(text))
            m_pictures.insert(text, pictureFromText(text));
        const QImage picture = m_pictures.value(text);
        if (!picture.isNull()) {
            // Small pictures are enlarged too: 400 by 200 pixels in a box of 1600 by 300 dots
            // become 600 by 300.
            const QSizeF size = QSizeF(picture.size()).scaled(m_width, block.height * kDotsPerMm, Qt::KeepAspectRatio);
            append({.picture = picture, .pictureSize = size});
        }
    }

    void append(Band band)
    {
        // Both are reset as they are taken, so only one band gets them.
        band.spaceAbove += std::exchange(m_space, 0);
        band.startsPage = std::exchange(m_startsPage, false);
        if (spend(kCostOfBand + band.lineCount))
            m_bands.push_back(std::move(band));
    }

    TextShaper& m_shaper;
    const double m_width;
    Grid m_grid;
    qsizetype m_budget;
    std::vector<Band> m_bands;
    QHash<CString, QImage> m_pictures;

    // What the next band takes over
    double m_space = 0;
    bool m_startsPage = false;
};

} // namespace

// The length is checked after each piece, so the text outgrows the limit by one piece at most
// before it is cut.
CString fillTemplate(const Template& text, const CDataTree& node, qsizetype maxLength)
{
    CString filled;
    for (const auto& piece : text) {
        const auto* literal = std::get_if<CString>(&piece);
        filled += literal ? *literal : valueOf(std::get<Reference>(piece), node);
        if (filled.size() > maxLength)
            return filled.left(maxLength);
    }
    return filled;
}

std::optional<std::vector<Band>> compose(const std::vector<Block>& blocks, const CDataTree& tree, TextShaper& shaper,
                                         double width)
{
    Composer composer(shaper, width, kBaseBudget + budgetFor(tree));
    composer.addBlocks(blocks, tree);
    return std::move(composer).result();
}

} // namespace printing
