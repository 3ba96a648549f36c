#pragma once

// What the user can do to the elements of the tree, whichever module they belong to. Each operation asks what it has to
// ask, marks the project modified and queues the refreshes.

#include "pendrix/Text.h"

#include <vector>

class CProElement;

/// An element that the user may create.
struct NewElement
{
    int parentId = 0;
    int type = 0;          ///< ElementTyp::Alle leaves the choice to the parent
    int componentKind = 0; ///< of a room component
    CString text;
};

/// What may be created in the selected element, beside it and further up, by the registered pairs of parent and child.
std::vector<NewElement> newElementsFor(CProElement& selected);
/// Null when nothing came of it.
CProElement* createNewElement(const NewElement& what);

bool canRename(const CProElement& element);
void renameElement(CProElement& element, const CString& name);

bool canDelete(const CProElement& element);
void deleteElement(CProElement& element);

/// `direction` is -1 for up and 1 for down, among the element's siblings.
bool canShift(const CProElement& element, int direction);
void shiftElement(CProElement& element, int direction);

bool canMove(const CProElement& element);
/// Asks for another parent.
void moveElement(CProElement& element);

bool canDuplicate(const CProElement& element);
/// Answers the copy, which follows the element's siblings.
CProElement* duplicateElement(CProElement& element);

/// Whether the element's own data take part in the design case.
bool isDesignActive(const CProElement& element, int modul);
/// Rooms, and the levels that hold them.
bool canActivate(const CProElement& element);
/// Asks whether the element and all below it are to take part in the design case.
void askActivation(CProElement& element, int modul);
/// Switches a design case for the project. A case that no room takes part in yet is switched on in all of them.
void switchDesignCase(int modul, bool on);

/// Tells the element, its data objects, the project and the views that the host's own values of it have changed.
void markChanged(CProElement& element);
