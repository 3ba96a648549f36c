/*
 * Holds a tree of named nodes whose leaves store their values as text, so numbers are formatted on
 * the way in and parsed on the way out. CNode's typed getters find the leaf and leave index and
 * conversion to CLeaf; a missing leaf or unfit value yields the fallback. The setters empty the
 * leaf first, whereas AddValue on a leaf appends. Names may repeat: lookups take the first match,
 * while DeleteLeaves removes every one.
 */
#include "pendrix/Node.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The threshold is warnings, so the debug dump stays silent until the category is enabled.
Q_LOGGING_CATEGORY(nodeLog, "pendrix.node", QtWarningMsg)

constexpr QChar kSeparator = u':';
constexpr int kDecimals = 6;

} // namespace

CLeaf& CLeaf::AddValue(QString value)
{
    m_values.append(std::move(value));
    return *this;
}

CLeaf& CLeaf::AddValue(int value)
{
    return AddValue(QString::number(value));
}

CLeaf& CLeaf::AddValue(double value)
{
    // Six decimals are kept, so 0.1234567 is stored as "0.123457"; infinity and NaN are stored as
    // 0.
    return AddValue(QString::number(std::isfinite(value) ? value : 0.0, 'f', kDecimals));
}

QString CLeaf::GetText() const
{
    return m_values.join(kSeparator);
}

QString CLeaf::GetStrValue(int index, const QString& fallback) const
{
    // Positions count from 1. A single value may itself be a joined text: of "a:b:c", index 2
    // gives "b", whereas index 1 gives the whole. Index 0 or one past the end gives the fallback.
    const bool partOfOnlyValue = m_values.size() == 1 && index > 1;
    return (partOfOnlyValue ? m_values.front().split(kSeparator) : m_values).value(index - 1, fallback);
}

int CLeaf::GetIntValue(int index, int fallback) const
{
    const double value = GetDblValue(index, fallback);
    // The range is tested before the cast, which would be undefined beyond int. "3.7" gives 3 and
    // "2147483648" the fallback, as does the smallest int, whose magnitude exceeds the largest.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : fallback;
}

double CLeaf::GetDblValue(int index, double fallback) const
{
    bool isNumber = false;
    const double value = GetStrValue(index).toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : fallback;
}

CNode& CNode::AddChild(QString name)
{
    return AddChild(std::make_unique<CNode>(std::move(name)));
}

CNode& CNode::AddChild(std::unique_ptr<CNode> child)
{
    // The child must not be null. It lives behind its own pointer, so the returned reference holds
    // when more children are added.
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<CNode> CNode::TakeChild(const QString& name)
{
    const auto found = std::ranges::find(m_children, name, &CNode::GetName);
    if (found == m_children.end())
        return nullptr;
    // The child is moved out first, because erasing its entry would otherwise destroy it.
    std::unique_ptr<CNode> child = std::move(*found);
    m_children.erase(found);
    return child;
}

CNode* CNode::FindChild(const QString& name) const
{
    const auto found = std::ranges::find(m_children, name, &CNode::GetName);
    return found == m_children.end() ? nullptr : found->get();
}

void CNode::DeleteLeaves(const QString& name)
{
    std::erase_if(m_leaves, [&](const CLeaf& leaf) { return leaf.GetName() == name; });
}

const CLeaf* CNode::FindLeaf(const QString& name) const
{
    const auto found = std::ranges::find(m_leaves, name, &CLeaf::GetName);
    return found == m_leaves.end() ? nullptr : &*found;
}

CLeaf& CNode::emptyLeaf(const QString& name)
{
    const auto found = std::ranges::find(m_leaves, name, &CLeaf::GetName);
    // An existing leaf is overwritten where it stands, which keeps the order of the leaves;
    // further leaves of that name stay as they are.
    return found == m_leaves.end() ? AddLeaf(name) : *found = CLeaf(name);
}

void CNode::SetStrLeafValue(const QString& name, const QString& value)
{
    emptyLeaf(name).AddValue(value);
}

void CNode::SetIntLeafValue(const QString& name, int value)
{
    emptyLeaf(name).AddValue(value);
}

void CNode::SetDblLeafValue(const QString& name, double value)
{
    emptyLeaf(name).AddValue(value);
}

QString CNode::GetStrLeafValue(const QString& name, int index, const QString& fallback) const
{
    const CLeaf* leaf = FindLeaf(name);
    return leaf ? leaf->GetStrValue(index, fallback) : fallback;
}

int CNode::GetIntLeafValue(const QString& name, int index, int fallback) const
{
    const CLeaf* leaf = FindLeaf(name);
    return leaf ? leaf->GetIntValue(index, fallback) : fallback;
}

double CNode::GetDblLeafValue(const QString& name, int index, double fallback) const
{
    const CLeaf* leaf = FindLeaf(name);
    return leaf ? leaf->GetDblValue(index, fallback) : fallback;
}

QString CNode::ToString() const
{
    QString text;
    write(text, 0);
    return text;
}

void CNode::write(QString& text, int depth) const
{
    const QString indent = QString("  ").repeated(depth);
    text += indent + "[" + GetName() + "]\n";
    // Leaves come before children and one step deeper than their node's name: at depth 1, "[" has
    // two spaces before it and a leaf four.
    for (const CLeaf& leaf : m_leaves)
        text += indent + "  " + leaf.GetName() + "=" + leaf.GetText() + "\n";
    for (const auto& child : m_children)
        child->write(text, depth + 1);
}

void CNode::OutputDebugStringW() const
{
    // The macro evaluates its operands only when the category is enabled, so a silent call does
    // not build the text.
    qCDebug(nodeLog).noquote() << ToString();
}
