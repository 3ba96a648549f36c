#pragma once

#include <QIcon>

class CProElement;

/// One of the program's own icons, by the name of its file in resources/icons.
QIcon hostIcon(const QString& name);

/// The icon of a kind of element: the module's image for its types, the program's for the host's.
QIcon elementTypeIcon(int type, int componentKind = 0);
QIcon elementIcon(const CProElement& element);
