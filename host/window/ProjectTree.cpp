/*
 * Keeps a tree view in step with the open project by rebuilding its model when the structure
 * differs from the one last shown, and by merely repainting otherwise. A rebuild discards all
 * indexes, so open branches are remembered by element id, and the current element and scroll
 * position are carried across by refresh(). The m_selecting flag separates moves made by the
 * program from those of the user, which alone reach onSelected. All of this but the signal
 * handling needs an open project.
 */
#include "window/ProjectTree.h"

#include "elements/ElementNames.h"
#include "koravel/HtProjekt.h"
#include "window/ProjectTreeModel.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace {

/// Up to this size a building is shown with all its rooms at first.
constexpr std::size_t kRoomsShownAtOnce = 40;

std::vector<CProElement*> branchesOpenAtFirst()
{
    CHtProjekt& project = *getAktProjekt();
    std::vector<CProElement*> branches = project.getBauteilTabelle()->branch();
    branches.insert(branches.end(), {&project, project.getAnlagenWurzel()});
    std::vector<int> types{ElementTyp::Gebaeudeteil};
    // With 40 rooms the storeys, flats and risers are opened too; with 41 the building opens only
    // as far as its parts.
    if (project.descendants(ElementTyp::Raum).size() <= kRoomsShownAtOnce)
        types.insert(types.end(), {ElementTyp::Geschoss, ElementTyp::Wohnung, ElementTyp::Strang});
    for (const int type : types)
        std::ranges::copy(project.descendants(type), std::back_inserter(branches));
    // An element without children gets no entry in m_open, so it still counts as new, and is
    // opened, once a later rebuild finds children below it.
    std::erase_if(branches, [](const CProElement* element) { return !element->hasChildren(); });
    return branches;
}

} // namespace

ProjectTree::ProjectTree() : m_model(new ProjectTreeModel(this))
{
    setModel(m_model);
    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setUniformRowHeights(true);
    setIndentation(16);
    setIconSize({18, 18});
    setEditTriggers(NoEditTriggers);
    // Records expansion by the user and by the program alike; for rebuild() this only writes the
    // same value again.
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { m_open[m_model->elementId(index)] = true; });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { m_open[m_model->elementId(index)] = false; });
}

ProjectTree::Structure ProjectTree::presentStructure()
{
    const CHtProjekt& project = *getAktProjekt();
    return {project.getBaumStand(), project.mitWohnungen, project.mitGebaeudeteil};
}

void ProjectTree::showProject()
{
    // The ids of the former project could stand for quite different elements in the new one.
    m_open.clear();
    rebuild();
    scrollToTop();
}

void ProjectTree::refresh()
{
    if (m_structure == presentStructure()) {
        // A repaint is enough, since the model reads labels and colours from the elements whenever
        // it is asked.
        viewport()->update();
        return;
    }
    const int position = verticalScrollBar()->value();
    // Has to be fetched before the rebuild, which makes the current index invalid. It is null if
    // the element has been deleted, and then no row is made current.
    const CProElement* current = m_model->element(currentIndex());
    const QScopedValueRollback selecting(m_selecting, true);
    rebuild();
    if (current) {
        // A change elsewhere must not pull the view back to the current row.
        setAutoScroll(false);
        setCurrentIndex(indexOf(*current));
        setAutoScroll(true);
    }
    // The scroll bar gets its new range only with the layout; set earlier, the position would be
    // cut to the old range.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(position);
}

void ProjectTree::rebuild()
{
    m_structure = presentStructure();
    m_model->reload();
    // While a layout is pending, opening a branch costs no more than a note.
    scheduleDelayedItemsLayout();
    for (const CProElement* element : branchesOpenAtFirst()) {
        // A branch that the user has closed is present with false and stays closed.
        if (!m_open.contains(element->getId()))
            m_open[element->getId()] = true;
    }
    // keys() returns a copy, which matters because expand() makes the handler write to m_open
    // during the loop.
    for (const int id : m_open.keys(true)) {
        if (const CProElement* element = findElementById(id))
            expand(indexOf(*element));
    }
}

void ProjectTree::select(const CProElement& element)
{
    // Gives an element added since the last rebuild its row before the index is looked up.
    refresh();
    const QScopedValueRollback selecting(m_selecting, true);
    const QModelIndex index = indexOf(element);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // Also opens closed branches above the row, which thereby enter m_open as open.
    scrollTo(index);
}

void ProjectTree::renameCurrent()
{
    setFocus();
    edit(currentIndex());
}

QModelIndex ProjectTree::indexOf(const CProElement& element) const
{
    return m_model->indexOf(element);
}

CProElement* ProjectTree::findNext(const CProElement& start, const QString& text)
{
    // In the order of the tree, each root in front of what lies below it. The project stands for its building.
    CHtProjekt& project = *getAktProjekt();
    std::vector<CProElement*> elements{&project};
    std::ranges::copy(project.getGebaeude()->descendants(), std::back_inserter(elements));
    for (CProElement* root : {project.getAnlagenWurzel(), project.getBauteilTabelle()}) {
        elements.push_back(root);
        std::ranges::copy(root->descendants(), std::back_inserter(elements));
    }
    // Puts the start last: from A B C D with start B the order becomes C D A B. The start itself
    // is thus found only if nothing else matches; a start that is not in the list leaves the
    // search beginning at the project.
    if (const auto own = std::ranges::find(elements, &start); own != elements.end())
        std::rotate(elements.begin(), own + 1, elements.end());

    const auto found = std::ranges::find_if(elements, [&text](const CProElement* element) {
        // References repeat the name of a room.
        return !isHiddenInTree(*element) && element->verknuepfungsId == 0 &&
               elementLabel(*element).simplified().contains(text.simplified(), Qt::CaseInsensitive);
    });
    return found == elements.end() ? nullptr : *found;
}

void ProjectTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    CProElement* element = m_model->element(current);
    // The element is null when no row is current or its element is gone.
    if (!m_selecting && element && onSelected)
        onSelected(*element);
}
