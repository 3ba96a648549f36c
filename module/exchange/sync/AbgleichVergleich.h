#pragma once

class CNode;

/// Compares the drawing's answer with the project and removes what the drawing no longer has. When manifolds or
/// circuit zones come or go, the user is asked first; false, with nothing removed, when they refuse.
bool cadAbgleichVergleichen(const CNode& antwort);
