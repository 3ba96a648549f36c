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
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { m_openIds.insert(m_model->elementId(index)); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { m_openIds.remove(m_model->elementId(index)); });
}

ProjectTree::Structure ProjectTree::presentStructure()
{
    const CHtProjekt& project = *getAktProjekt();
    return {project.getBaumStand(), project.mitWohnungen, project.mitGebaeudeteil};
}

void ProjectTree::showProject()
{
    const CHtProjekt& project = *getAktProjekt();
    m_openIds = {project.getId(), project.getAnlagenWurzel()->getId(), project.getBauteilTabelle()->getId()};
    std::vector<int> openTypes{ElementTyp::Gebaeudeteil};
    if (project.descendants(ElementTyp::Raum).size() <= kRoomsShownAtOnce)
        openTypes.insert(openTypes.end(), {ElementTyp::Geschoss, ElementTyp::Wohnung, ElementTyp::Strang});
    for (const int type : openTypes) {
        for (const CProElement* element : project.descendants(type))
            m_openIds.insert(element->getId());
    }
    rebuild();
    scrollToTop();
}

void ProjectTree::refresh()
{
    if (m_structure == presentStructure()) {
        viewport()->update();
        return;
    }
    const int position = verticalScrollBar()->value();
    const CProElement* current = m_model->element(currentIndex());
    const QScopedValueRollback selecting(m_selecting, true);
    rebuild();
    if (current) {
        // A change elsewhere must not pull the view back to the current row.
        setAutoScroll(false);
        setCurrentIndex(indexOf(*current));
        setAutoScroll(true);
    }
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(position);
}

void ProjectTree::rebuild()
{
    m_structure = presentStructure();
    m_model->reload();
    // While a layout is pending, opening a branch costs no more than a note.
    scheduleDelayedItemsLayout();
    for (const int id : QSet<int>(m_openIds)) {
        if (const CProElement* element = findElementById(id))
            expand(indexOf(*element));
    }
}

void ProjectTree::select(const CProElement& element)
{
    refresh();
    const QScopedValueRollback selecting(m_selecting, true);
    const QModelIndex index = indexOf(element);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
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
    const CHtProjekt& project = *getAktProjekt();
    std::vector<CProElement*> elements = project.getGebaeude()->descendants();
    for (const CProElement* root : {project.getAnlagenWurzel(), project.getBauteilTabelle()})
        std::ranges::copy(root->descendants(), std::back_inserter(elements));
    if (const auto own = std::ranges::find(elements, &start); own != elements.end())
        std::rotate(elements.begin(), own + 1, elements.end());

    const auto found = std::ranges::find_if(elements, [&text](const CProElement* element) {
        // Zones repeat the name of their room.
        return !isHiddenInTree(*element) && element->verknuepfungsId == 0 &&
               elementLabel(*element).simplified().contains(text.simplified(), Qt::CaseInsensitive);
    });
    return found == elements.end() ? nullptr : *found;
}

void ProjectTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    CProElement* element = m_model->element(current);
    if (!m_selecting && element && onSelected)
        onSelected(*element);
}
