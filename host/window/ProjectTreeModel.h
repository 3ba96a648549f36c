#pragma once

#include <QAbstractItemModel>

#include <memory>
#include <vector>

class CProElement;

/// The building, the plant and the component table of the open project. The model keeps ids, never elements, and only
/// of the branches that were asked for; so it may lag behind the project without harm, and costs what is on the screen.
class ProjectTreeModel : public QAbstractItemModel
{
public:
    explicit ProjectTreeModel(QObject* parent);

    /// Takes the project's present structure.
    void reload();

    /// Null when the element is gone.
    CProElement* element(const QModelIndex& index) const;
    int elementId(const QModelIndex& index) const;
    /// Invalid for an element that is not shown.
    QModelIndex indexOf(const CProElement& element) const;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node
    {
        int id = 0;
        Node* parent = nullptr;
        bool filled = false;
        std::vector<Node> children;

        std::vector<Node>& filledChildren();
        void addChildrenOf(const CProElement& element);
    };

    Node& nodeOf(const QModelIndex& index) const;

    std::unique_ptr<Node> m_root;
};
