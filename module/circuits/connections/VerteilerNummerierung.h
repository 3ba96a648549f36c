#pragma once

/// Deletes the heating manifolds that serve nothing, but never the last one, and numbers the others and their
/// connections from 1.
void nummeriereVerteilerNeu();
