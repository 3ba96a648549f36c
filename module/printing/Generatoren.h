#pragma once

// The generators of the print lists; Druckliste.h says how they are called, docs/layouts.md what reads their trees.

class CDC;
class CPrintEngine;

/// The marked rooms with their surfaces and zones. The compilation is the same tree in another layout.
bool buildRaumliste(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall, bool zusammenstellung);
/// The manifolds with their connections, in detail also with their zones, and the sizing of Tichelmann lines.
bool buildStrangaufteilung(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall, bool detailliert);
/// One row for each zone that holds pipe, room by room.
bool buildBaustellenliste(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall);
/// The same rows, manifold by manifold.
bool buildBaustellenlisteNachVerteilern(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall);
/// Counts, areas, pipe lengths and results of the whole project.
bool buildGesamtbilanz(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall);

// These two are callbacks themselves, and answer a print call with whether they have filled their tree.

/// The marked layered build-up with its layers and its picture.
bool buildSchichtBauteilDetail(CDC* dc, void* printContext, CPrintEngine* engine);
/// Both cases of the marked rooms with concrete core activation.
bool buildLeistungsblatt(CDC* dc, void* printContext, CPrintEngine* engine);
