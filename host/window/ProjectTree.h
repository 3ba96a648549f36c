#pragma once

#include <QHash>
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <tuple>

class CProElement;
class ProjectTreeModel;

/// The tree of the open project. Open branches and the scroll position outlast changes of the project.
class ProjectTree : public QTreeView
{
public:
    ProjectTree();

    /// The user has moved to another element.
    std::function<void(CProElement&)> onSelected;

    /// Starts afresh for another project, with its upper levels open.
    void showProject();
    /// Follows the project's changes.
    void refresh();
    /// Makes the element current and visible, without a call of `onSelected`.
    void select(const CProElement& element);
    void renameCurrent();

    QModelIndex indexOf(const CProElement& element) const;
    /// The next element after `start`, in tree order and round the end, whose label holds the text; or null.
    static CProElement* findNext(const CProElement& start, const QString& text);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    /// Changes whenever the rows of the tree do.
    using Structure = std::tuple<std::uint64_t, int, int>;
    static Structure presentStructure();

    void rebuild();

    ProjectTreeModel* m_model;
    Structure m_structure;
    QHash<int, bool> m_open; ///< by element id
    bool m_selecting = false;
};
