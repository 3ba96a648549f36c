/*
 * Offers the project's elements as a tree of nodes that hold ids and are filled one level at a
 * time, when a view or indexOf() first asks for their children. Each index carries a pointer to
 * its node, so a filled list of children must stay untouched until reload() replaces the whole
 * tree within a model reset. Elements are looked up by id on each access, and a deleted one simply
 * yields no data.
 */
#include "window/ProjectTreeModel.h"

#include "elements/ElementCommands.h"
#include "elements/ElementNames.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "window/Icons.h"
#include "window/Widgets.h"

#include <QApplication>
#include <QPalette>
#include <QTextDocument>

#include <algorithm>

ProjectTreeModel::ProjectTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    reload();
}

void ProjectTreeModel::reload()
{
    beginResetModel();
    // The root has no element of its own; marked as filled, it is never looked up by its id 0.
    // Without a project it stays empty.
    m_root = std::make_unique<Node>(Node{.filled = true});
    if (CHtProjekt* project = getAktProjekt()) {
        for (const CProElement* root :
             {static_cast<CProElement*>(project), project->getAnlagenWurzel(), project->getBauteilTabelle()})
            m_root->children.push_back({root->getId(), m_root.get()});
    }
    endResetModel();
}

std::vector<ProjectTreeModel::Node>& ProjectTreeModel::Node::filledChildren()
{
    // The flag is set before filling, so this happens once. If the element is gone by then, the
    // node remains empty until the next reload.
    if (!std::exchange(filled, true)) {
        if (const CProElement* element = findElementById(id))
            addChildrenOf(element == getAktProjekt() ? *getAktProjekt()->getGebaeude() : *element);
    }
    return children;
}

void ProjectTreeModel::Node::addChildrenOf(const CProElement& element)
{
    for (const CProElement* child : element.children()) {
        // A hidden element gets no row, but its children move up to this node, however many hidden
        // levels lie between.
        if (isHiddenInTree(*child))
            addChildrenOf(*child);
        else
            children.push_back({child->getId(), this});
    }
}

ProjectTreeModel::Node& ProjectTreeModel::nodeOf(const QModelIndex& index) const
{
    // The pointer is taken as it is, so an index from before a reload must not be passed in.
    return index.isValid() ? *static_cast<Node*>(index.internalPointer()) : *m_root;
}

int ProjectTreeModel::elementId(const QModelIndex& index) const
{
    return nodeOf(index).id;
}

CProElement* ProjectTreeModel::element(const QModelIndex& index) const
{
    return index.isValid() ? findElementById(elementId(index)) : nullptr;
}

QModelIndex ProjectTreeModel::indexOf(const CProElement& element) const
{
    // Climbs to the top first, then fills each level on the way down, so this also works for
    // branches that were never opened.
    const CProElement* above = parentInTree(element);
    const QModelIndex parent = above ? indexOf(*above) : QModelIndex();
    const std::vector<Node>& siblings = nodeOf(parent).filledChildren();
    const auto found = std::ranges::find(siblings, element.getId(), &Node::id);
    // If the id is not found, the row equals the number of siblings, say 3 for rows 0 to 2, and
    // index() answers with an invalid index.
    return index(static_cast<int>(found - siblings.begin()), 0, parent);
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() calls rowCount(), which fills the node; only then may children be accessed
    // directly.
    return hasIndex(row, column, parent) ? createIndex(row, column, &nodeOf(parent).children[row]) : QModelIndex();
}

QModelIndex ProjectTreeModel::parent(const QModelIndex& child) const
{
    Node* parent = nodeOf(child).parent;
    if (!parent || parent == m_root.get())
        return {};
    // The row follows from the node's position in its siblings' vector, which is why nodes must
    // lie in one block and not move.
    return createIndex(static_cast<int>(parent - parent->parent->children.data()), 0, parent);
}

int ProjectTreeModel::rowCount(const QModelIndex& parent) const
{
    return static_cast<int>(nodeOf(parent).filledChildren().size());
}

QVariant ProjectTreeModel::data(const QModelIndex& index, int role) const
{
    const CProElement* shown = element(index);
    if (!shown)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return elementLabel(*shown);
    case Qt::ToolTipRole:
        // Escapes the label, as a tooltip that looks like markup would be rendered as rich text.
        return Qt::convertFromPlainText(elementLabel(*shown));
    case Qt::EditRole:
        // The editor starts with the bare name, not with the label that the row displays.
        return shown->getName();
    case Qt::DecorationRole:
        return elementIcon(*shown);
    case Qt::FontRole:
        // Only the top rows, which have no parent, are bold.
        return index.parent().isValid() ? QVariant() : boldFont(QApplication::font());
    case Qt::ForegroundRole:
        // Rooms that are not active in the design of the current module appear greyed.
        if (shown->getTyp() == ElementTyp::Raum && !isDesignActive(*shown, getAktModulId()))
            return QApplication::palette().placeholderText();
        return {};
    default:
        return {};
    }
}

bool ProjectTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CProElement* renamed = element(index);
    if (!renamed || role != Qt::EditRole)
        return false;
    // The scope object has to live until the renaming is done, so it needs a name and stands
    // before the call.
    const CCommandScope command;
    renameElement(*renamed, value.toString());
    return true;
}

Qt::ItemFlags ProjectTreeModel::flags(const QModelIndex& index) const
{
    const CProElement* shown = element(index);
    return QAbstractItemModel::flags(index) | (shown && canRename(*shown) ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
