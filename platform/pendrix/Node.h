#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// What the nodes and leaves of a data tree have in common.
class CTreeItem
{
public:
    const QString& GetName() const { return m_name; }
    void SetName(QString name) { m_name = std::move(name); }

protected:
    explicit CTreeItem(QString name) : m_name(std::move(name)) {}

private:
    QString m_name;
};

/// A named sequence of values, counted from 1.
///
/// A value may itself hold colons and comes back whole as it was added. A leaf whose only value is such a compound
/// text (a system key) also answers the parts of that text from index 2 on.
class CLeaf : public CTreeItem
{
public:
    explicit CLeaf(QString name) : CTreeItem(std::move(name)) {}

    CLeaf& AddValue(QString value);
    CLeaf& AddValue(int value);
    /// Written with six decimals.
    CLeaf& AddValue(double value);

    const QStringList& GetValues() const { return m_values; }
    /// All values, separated by colons.
    QString GetText() const;

    /// The fallback stands for a missing value and, in the numeric forms, for one that is no finite number.
    QString GetStrValue(int index = 1, const QString& fallback = {}) const;
    int GetIntValue(int index = 1, int fallback = 0) const;
    double GetDblValue(int index = 1, double fallback = 0) const;

private:
    QStringList m_values;
};

/// A node of a data tree. Leaves and children keep their order, and names may repeat.
class CNode : public CTreeItem
{
public:
    explicit CNode(QString name = {}) : CTreeItem(std::move(name)) {}

    CNode& AddChild(QString name);
    CNode& AddChild(std::unique_ptr<CNode> child);
    /// Takes the first child of that name out of the tree; null when there is none.
    std::unique_ptr<CNode> TakeChild(const QString& name);
    CNode* FindChild(const QString& name) const;
    const std::vector<std::unique_ptr<CNode>>& GetChildren() const { return m_children; }

    /// Appends a leaf with the given texts, whole numbers and doubles. The reference lasts until the next leaf is
    /// added.
    template <typename... Values>
    CLeaf& AddLeaf(QString name, const Values&... values)
    {
        CLeaf& leaf = m_leaves.emplace_back(std::move(name));
        (leaf.AddValue(values), ...);
        return leaf;
    }
    void DeleteLeaves(const QString& name);
    const CLeaf* FindLeaf(const QString& name) const;
    const std::vector<CLeaf>& GetLeaves() const { return m_leaves; }

    /// Makes the value the only one of the first leaf of that name, which is added when missing.
    void SetStrLeafValue(const QString& name, const QString& value);
    void SetIntLeafValue(const QString& name, int value);
    void SetDblLeafValue(const QString& name, double value);

    QString GetStrLeafValue(const QString& name, int index = 1, const QString& fallback = {}) const;
    int GetIntLeafValue(const QString& name, int index = 1, int fallback = 0) const;
    double GetDblLeafValue(const QString& name, int index = 1, double fallback = 0) const;

    /// The tree as indented text, one line for each node and leaf.
    QString ToString() const;
    /// Writes the tree to the logging category "pendrix.node", which is silent unless switched on.
    void OutputDebugStringW() const;

private:
    CLeaf& emptyLeaf(const QString& name);
    void write(QString& text, int depth) const;

    std::vector<CLeaf> m_leaves;
    std::vector<std::unique_ptr<CNode>> m_children;
};
