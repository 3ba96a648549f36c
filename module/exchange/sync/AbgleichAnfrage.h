#pragma once

#include <memory>

class CNode;

/// The request of the full synchronisation: every drawn element of the project, with what was changed in the project
/// since it was last exchanged.
std::unique_ptr<CNode> cadAbgleichAnfrageErstellen();
